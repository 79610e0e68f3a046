// Listing a project folder of 2000 and of 20000 records in the main window's file list, beside
// iterating the same folder and sorting the names with the standard library. Targets, in the same
// run: BM_FillFileList/20000 at most twice BM_ListAndSortFolder/20000, and at most 11 times
// BM_FillFileList/2000; BM_FillFileListShown/20000, the list as the user sees it in the shown
// window, at most twice listing and sorting the folder timed in the same iterations (xListAndSort).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_windows.h"
#include "bench/scratch_folder.h"
#include "bench/stopwatch.h"
#include "processing/file_matching.h"

namespace tembrix {
namespace {

// A folder of `count` empty records named as monitors name them, in upper and lower case, created
// in shuffled order so that the folder's own order is no sorted one. Removed when the run ends.
class RecordFolder {
 public:
  RecordFolder(int count, const std::string& extension)
      : folder_("tembrix_bench_list_" + std::to_string(count)) {
    std::vector<int> numbers(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) numbers[static_cast<size_t>(i)] = i;
    std::shuffle(numbers.begin(), numbers.end(), std::mt19937(7));
    char name[64];
    for (const int i : numbers) {
      std::snprintf(name, sizeof name, "%s_%05d.%s2", i % 3 == 0 ? "Event" : "EVENT", i,
                    extension.c_str());
      std::ofstream(folder_.Path() / name);
    }
  }

  std::string Directory() const { return folder_.Directory(); }

 private:
  ScratchFolder folder_;
};

// The extension of the format chosen at start, as the file list takes it from its caption.
std::string ListedExtension() {
  const TRadioGroup& formats = *Windows().DataFormat;
  return FileListExtension(formats.Items()[std::max(formats.ItemIndex(), 0)]);
}

const RecordFolder& FolderOf(int count) {
  static std::map<int, std::unique_ptr<RecordFolder>> folders;
  std::unique_ptr<RecordFolder>& folder = folders[count];
  if (!folder) folder = std::make_unique<RecordFolder>(count, ListedExtension());
  return *folder;
}

void BM_FillFileList(benchmark::State& state) {
  TVibration_Monitoring_Form& form = Windows();
  const int count = static_cast<int>(state.range(0));
  const std::string directory = FolderOf(count).Directory();
  const std::string extension = ListedExtension();
  for (auto _ : state) form.FillFileList(directory, extension);
  if (form.ListBox1->Items().Count() != count) state.SkipWithError("the list misses records");
  state.SetItemsProcessed(state.iterations() * count);
}

// The yardstick: the folder's names as the standard library lists and sorts them.
void ListAndSort(const std::filesystem::path& directory, std::vector<std::string>& names) {
  names.clear();
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  benchmark::DoNotOptimize(names.data());
}

void BM_ListAndSortFolder(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::filesystem::path directory = FolderOf(count).Directory();
  std::vector<std::string> names;
  for (auto _ : state) ListAndSort(directory, names);
  state.SetItemsProcessed(state.iterations() * count);
}

// Counts the paints of a widget, so that a figure that painted nothing is told apart.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// The list refilled in the shown main window, until the event loop has laid it out and painted
// it, which is when the user sees the names.
void BM_FillFileListShown(benchmark::State& state) {
  TVibration_Monitoring_Form& form = Windows();
  const int count = static_cast<int>(state.range(0));
  const std::string directory = FolderOf(count).Directory();
  const std::string extension = ListedExtension();
  form.show();
  QApplication::processEvents();
  PaintCounter counter;
  form.ListBox1->viewport()->installEventFilter(&counter);
  std::vector<std::string> names;
  double listSeconds = 0.0;
  double yardstickSeconds = 0.0;
  for (auto _ : state) {
    const Stopwatch listTime;
    form.FillFileList(directory, extension);
    QApplication::processEvents();
    // The platform paints a window at its next frame; the paint is the list's, the wait is not.
    form.ListBox1->viewport()->repaint();
    const double seconds = listTime.Seconds();
    state.SetIterationTime(seconds);
    listSeconds += seconds;
    const Stopwatch yardstickTime;
    ListAndSort(directory, names);
    yardstickSeconds += yardstickTime.Seconds();
  }
  form.ListBox1->viewport()->removeEventFilter(&counter);
  form.hide();
  if (counter.paints < state.iterations()) state.SkipWithError("the list was not painted");
  if (form.ListBox1->Items().Count() != count) state.SkipWithError("the list misses records");
  state.counters["xListAndSort"] = listSeconds / yardstickSeconds;
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_FillFileList)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListAndSortFolder)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillFileListShown)
    ->Arg(20000)
    ->MinTime(2.0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tembrix
