// The file overview of a folder of 200 records of 3 x 10,000 samples, against loading and
// processing the same files one by one without drawing. Target, in the same run:
// BM_FileOverview200 costs at most 1.3 times BM_LoadAndProcessEach200.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <numbers>
#include <string>

#include "bench/bench_windows.h"
#include "data/file_helpers.h"
#include "data/vibration_funct.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "processing/processing_steps.h"
#include "processing/result_values.h"
#include "tests/fixtures/seg2_builder.h"
#include "vcl/core/message_sink.h"

namespace {

using namespace tembrix;

constexpr int kFiles = 200;
constexpr int kSamples = 10000;

// kFiles SEG-2 records of three tones each, in a folder that lives for the whole run.
const QTemporaryDir& ProjectFolder() {
  static const QTemporaryDir* folder = [] {
    auto* dir = new QTemporaryDir;
    for (int f = 0; f < kFiles; ++f) {
      Seg2FileSpec file;
      file.strings = {"ACQUISITION_DATE 07/JAN/2013", "ACQUISITION_TIME 10:00:00"};
      for (int c = 1; c <= 3; ++c) {
        std::vector<double> samples(kSamples);
        for (int i = 0; i < kSamples; ++i) {
          samples[i] = (1.0 + 0.01 * f) * std::sin(2 * std::numbers::pi * (5.0 * c) * i / 1000.0);
        }
        Seg2TraceSpec trace = Seg2IntegerTrace(samples, {"SAMPLE_INTERVAL 0.001"});
        trace.formatCode = 4;
        file.traces.push_back(trace);
      }
      const std::string name = "rec" + std::to_string(1000 + f) + ".seg2";
      std::ofstream(dir->filePath(QString::fromStdString(name)).toStdString(), std::ios::binary)
          << Seg2Bytes(file);
    }
    return dir;
  }();
  return *folder;
}

void OpenFolder(TVibration_Monitoring_Form& form) {
  form.FolderTree1->SetDirectory(ProjectFolder().path().toStdString());
  form.FolderTree1DblClick(nullptr);
}

void BM_LoadAndProcessEach200(benchmark::State& state) {
  TVibration_Monitoring_Form& form = Windows();
  OpenFolder(form);
  const std::string folder = form.FolderTree1->Directory();
  const std::vector<std::string> names = form.ListBox1->Items().ToVector();
  for (auto _ : state) {
    for (const std::string& name : names) {
      if (!form.LoadMeasurementFile(JoinPath(folder, name), true))
        state.SkipWithError("load failed");
      ComputeDataRange(DataKind::kWave, false);
      ComputeVectorSum();
      ComputeAllSpectra({});
    }
  }
}
BENCHMARK(BM_LoadAndProcessEach200)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_FileOverview200(benchmark::State& state) {
  TVibration_Monitoring_Form& form = Windows();
  OpenFolder(form);
  MessageRecorder messages;
  for (auto _ : state) {
    form.ListBox1->SetItemIndex(0);
    form.BuildFilesOverview();
  }
  if (form.FilesOverviewList->RowCount() != kFiles || !messages.Entries().empty()) {
    state.SkipWithError("the overview did not tabulate every file");
  }
}
BENCHMARK(BM_FileOverview200)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
