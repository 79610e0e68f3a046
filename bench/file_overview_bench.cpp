// The file overview against loading and processing the same files one by one without drawing.
// BM_FileOverview200 and BM_LoadAndProcessEach200: a folder of 200 records of 3 x 10,000 samples;
// target, in the same run: BM_FileOverview200 costs at most 1.3 times BM_LoadAndProcessEach200.
// BM_FileOverviewOfManyFiles/N: folders of N small records (3 x 256 samples), the overview timed
// and the one-by-one loads of the same files timed in the same iterations, so that both see the
// same load of the machine. Targets: xLoadAndProcess (the overview over the one-by-one sum) at
// most 1.3 at N = 20,000, and usPerFile the same from N = 500 to N = 20,000 (linear growth).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <string>

#include "bench/bench_windows.h"
#include "bench/scratch_folder.h"
#include "bench/stopwatch.h"
#include "data/file_helpers.h"
#include "data/load_dispatcher.h"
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
constexpr int kSmallSamples = 256;

// One SEG-2 record of three tones, their amplitude set by the file's number `f`.
std::string Seg2Record(int f, int samples) {
  Seg2FileSpec file;
  file.strings = {"ACQUISITION_DATE 07/JAN/2013", "ACQUISITION_TIME 10:00:00"};
  for (int c = 1; c <= 3; ++c) {
    std::vector<double> values(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i) {
      values[static_cast<size_t>(i)] =
          (1.0 + 0.01 * (f % 100)) * std::sin(2 * std::numbers::pi * (5.0 * c) * i / 1000.0);
    }
    Seg2TraceSpec trace = Seg2IntegerTrace(values, {"SAMPLE_INTERVAL 0.001"});
    trace.formatCode = 4;
    file.traces.push_back(trace);
  }
  return Seg2Bytes(file);
}

// kFiles SEG-2 records of three tones each, in a folder that lives for the whole run.
const QTemporaryDir& ProjectFolder() {
  static const QTemporaryDir* folder = [] {
    auto* dir = new QTemporaryDir;
    for (int f = 0; f < kFiles; ++f) {
      const std::string name = "rec" + std::to_string(1000 + f) + ".seg2";
      std::ofstream(dir->filePath(QString::fromStdString(name)).toStdString(), std::ios::binary)
          << Seg2Record(f, kSamples);
    }
    return dir;
  }();
  return *folder;
}

void OpenFolder(TVibration_Monitoring_Form& form, const std::string& folder) {
  form.FolderTree1->SetDirectory(folder);
  form.FolderTree1DblClick(nullptr);
}

void BM_LoadAndProcessEach200(benchmark::State& state) {
  TVibration_Monitoring_Form& form = Windows();
  OpenFolder(form, ProjectFolder().path().toStdString());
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
  OpenFolder(form, ProjectFolder().path().toStdString());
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

constexpr int kFolderSizes[] = {500, 2000, 5000, 20000};

// A folder of `count` small records, one of kFolderSizes. All of them are made at the first call,
// before the folder tree lists their parent: it learns of later folders only from the event loop.
const ScratchFolder& SmallRecordFolder(int count) {
  static const std::map<int, std::unique_ptr<ScratchFolder>> folders = [] {
    std::map<int, std::unique_ptr<ScratchFolder>> made;
    for (const int size : kFolderSizes) {
      auto folder =
          std::make_unique<ScratchFolder>("tembrix_bench_overview_" + std::to_string(size));
      for (int f = 0; f < size; ++f) {
        const std::string name = "rec" + std::to_string(100000 + f) + ".seg2";
        std::ofstream(folder->Path() / name, std::ios::binary) << Seg2Record(f, kSmallSamples);
      }
      made[size] = std::move(folder);
    }
    return made;
  }();
  return *folders.at(count);
}

// Loads and processes every listed file as the overview's yardstick does, with the load options
// taken once from the window: the loads outside the window.
bool LoadAndProcessEach(const TVibration_Monitoring_Form& form) {
  const LoadOptions options = form.CurrentLoadOptions();
  for (const std::string& name : form.ListBox1->Items().ToVector()) {
    if (!LoadMeasurementFile(JoinPath(options.folder, name), true, options, FileChoice::kGivenFile)
             .loaded) {
      return false;
    }
    ComputeDataRange(DataKind::kWave, false);
    ComputeVectorSum();
    ComputeAllSpectra({});
  }
  return true;
}

void BM_FileOverviewOfManyFiles(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  TVibration_Monitoring_Form& form = Windows();
  OpenFolder(form, SmallRecordFolder(count).Directory());
  if (form.ListBox1->Items().Count() != count) state.SkipWithError("the folder was not listed");
  MessageRecorder messages;
  double overviewSeconds = 0;
  double eachSeconds = 0;
  for (auto _ : state) {
    form.ListBox1->SetItemIndex(0);
    const Stopwatch overview;
    form.BuildFilesOverview();
    const double seconds = overview.Seconds();
    overviewSeconds += seconds;
    state.SetIterationTime(seconds);
    const Stopwatch each;
    if (!LoadAndProcessEach(form)) state.SkipWithError("a record did not load");
    eachSeconds += each.Seconds();
  }
  if (form.FilesOverviewList->RowCount() != count || !messages.Entries().empty()) {
    state.SkipWithError("the overview did not tabulate every file");
  }
  const double files = static_cast<double>(state.iterations()) * count;
  state.counters["usPerFile"] = overviewSeconds / files * 1e6;
  state.counters["xLoadAndProcess"] = overviewSeconds / eachSeconds;
}
BENCHMARK(BM_FileOverviewOfManyFiles)
    ->Apply([](benchmark::internal::Benchmark* benchmark) {
      for (const int size : kFolderSizes) benchmark->Arg(size);
    })
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
