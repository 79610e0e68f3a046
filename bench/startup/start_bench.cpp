// The program's start to the first paint of its main window, beside a minimal Qt Widgets program's
// start to its first paint, both started as processes in the same iterations so that both see the
// same load. Target: xMinimalQt, the program's time over the minimal program's, at most 2.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/scratch_folder.h"

extern char** environ;

namespace {

using tembrix::ScratchFolder;

double MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

// A program folder of its own, so that no settings of the machine's user take part. With records,
// it is also the project folder that the settings name, holding that many SEG-2 names for the
// file list to show; without, there is no settings file, as at the very first start.
class ProgramHome {
 public:
  explicit ProgramHome(int records) : folder_("tembrix_bench_start_" + std::to_string(records)) {
    if (records == 0) return;
    std::ofstream(folder_.Path() / "vibration_monitoring.fil")
        << "[global settings]\r\nproject directory=" << Path() << "\r\n";
    for (int i = 0; i < records; ++i) {
      std::ofstream(folder_.Path() / ("Event_" + std::to_string(i) + ".seg2"));
    }
  }

  std::string Path() const { return folder_.Directory(); }

 private:
  ScratchFolder folder_;
};

// Starts `program` and returns the seconds from the start to the first paint it reports; a
// negative value when it reported none.
double SecondsToFirstPaint(const char* program, const std::vector<std::string>& environment) {
  int output[2];
  if (pipe(output) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  std::vector<char*> envp;
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(program), nullptr};
  pid_t child = 0;
  const double start = MonotonicSeconds();
  const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  std::string text;
  char buffer[64];
  for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(output[0]);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) return -1;
  return std::strtoll(text.c_str(), nullptr, 10) * 1e-9 - start;
}

// The environment of this run with the program's folder set and the offscreen platform unless
// the run names another.
std::vector<std::string> ChildEnvironment(const ProgramHome& home) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (std::string(*entry).starts_with("TEMBRIX_HOME=")) continue;
    environment.emplace_back(*entry);
  }
  environment.push_back("TEMBRIX_HOME=" + home.Path());
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) environment.push_back("QT_QPA_PLATFORM=offscreen");
  return environment;
}

void BM_StartToFirstPaint(benchmark::State& state) {
  const ProgramHome home(static_cast<int>(state.range(0)));
  const std::vector<std::string> environment = ChildEnvironment(home);
  // The first start of each also reads the libraries from disk; later starts find them cached,
  // as a user's second start of the day does.
  SecondsToFirstPaint(TEMBRIX_START_PROGRAM, environment);
  SecondsToFirstPaint(TEMBRIX_MINIMAL_PROGRAM, environment);
  double programSeconds = 0.0;
  double minimalSeconds = 0.0;
  for (auto _ : state) {
    const double program = SecondsToFirstPaint(TEMBRIX_START_PROGRAM, environment);
    const double minimal = SecondsToFirstPaint(TEMBRIX_MINIMAL_PROGRAM, environment);
    if (program < 0 || minimal < 0) {
      state.SkipWithError("a program ended without painting its window");
      break;
    }
    state.SetIterationTime(program);
    programSeconds += program;
    minimalSeconds += minimal;
  }
  state.counters["minimal_ms"] =
      benchmark::Counter(minimalSeconds * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["xMinimalQt"] = programSeconds / minimalSeconds;
}

// The first start, and a start with the settings naming a project folder of a monitoring
// season's records.
BENCHMARK(BM_StartToFirstPaint)
    ->Arg(0)
    ->Arg(2000)
    ->MinTime(2.0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
