// The report page of a record of 3 x 1,000,000 samples printed to PDF from the shown report
// window, as a user prints it. Targets, in the same run:
// BM_ReportPdf3x1M costs at most BM_Pipeline3x1M, and its counter pdf_bytes stays below 2 MB. The
// cost is the processor time on every core (the column "CPU"), as the processing of a long record
// runs on two.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#include "analysis/vibration_report_form.h"
#include "bench/bench_windows.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "tests/fixtures/seg2_builder.h"
#include "vcl/core/message_sink.h"
#include "vcl/printer.h"

namespace {

using namespace tembrix;

constexpr int kSamples = 1000000;

// One SEG-2 record of three tones with noise-like detail, in a folder that lives for the run.
const QTemporaryDir& RecordFolder() {
  static const QTemporaryDir* folder = [] {
    auto* dir = new QTemporaryDir;
    Seg2FileSpec file;
    file.strings = {"ACQUISITION_DATE 07/JAN/2013", "ACQUISITION_TIME 10:00:00"};
    for (int c = 1; c <= 3; ++c) {
      std::vector<double> samples(kSamples);
      for (int i = 0; i < kSamples; ++i) {
        const double t = i / 1000.0;
        samples[i] = std::sin(2 * std::numbers::pi * (5.0 * c) * t) +
                     0.3 * std::sin(2 * std::numbers::pi * 173.0 * t + c);
      }
      Seg2TraceSpec trace = Seg2IntegerTrace(samples, {"SAMPLE_INTERVAL 0.001"});
      trace.formatCode = 4;
      file.traces.push_back(trace);
    }
    std::ofstream(dir->filePath("long.seg2").toStdString(), std::ios::binary) << Seg2Bytes(file);
    return dir;
  }();
  return *folder;
}

void BM_ReportPdf3x1M(benchmark::State& state) {
  TVibration_Monitoring_Form& form = Windows();
  MessageRecorder messages;
  form.FolderTree1->SetDirectory(RecordFolder().path().toStdString());
  form.FolderTree1DblClick(nullptr);
  form.ListBox1->SetItemIndex(0);
  if (!form.ReadAndShowAllData(form.LoadButton, true)) state.SkipWithError("load failed");
  // The page a user prints: the report window opened by its button and shown, then "print act".
  // Without the window on screen its charts would have no size and the page no curves.
  form.Report->SetDown(true);
  form.ReportClick(form.Report);
  QApplication::processEvents();
  if (!vibration_report_form->isVisible()) state.SkipWithError("the report window is not shown");
  const std::string pdf = RecordFolder().filePath("report.pdf").toStdString();
  PrintEveryJobToPdf(pdf);
  for (auto _ : state) {
    vibration_report_form->PrintButtonClick(vibration_report_form->PrintButton);
  }
  PrintEveryJobToPdf("");
  state.counters["pdf_bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
  form.Report->SetDown(false);
  vibration_report_form->Close();
}
BENCHMARK(BM_ReportPdf3x1M)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
