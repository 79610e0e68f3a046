// Times a stretch of a benchmark's iteration: for benchmarks that time their yardstick in the
// same iterations as what they measure, so that both see the same load of the machine.
#pragma once

#include <time.h>

#include <chrono>

namespace tembrix {

class Stopwatch {
 public:
  double Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Processor time by `kClock`: on a machine whose cores are shared, a stretch that is put aside for
// another program's turn counts only the time it ran, so the figures of a subject and its
// yardstick compare what each computed, not whose turn came.
template <clockid_t kClock>
class ProcessorTimeStopwatch {
 public:
  double Seconds() const { return Now() - start_; }

 private:
  static double Now() {
    timespec now{};
    clock_gettime(kClock, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
  }
  double start_ = Now();
};

// The calling thread's alone.
using ThreadTimeStopwatch = ProcessorTimeStopwatch<CLOCK_THREAD_CPUTIME_ID>;
// Every thread's of the program, for work that runs beside the calling thread too.
using ProcessTimeStopwatch = ProcessorTimeStopwatch<CLOCK_PROCESS_CPUTIME_ID>;

}  // namespace tembrix
