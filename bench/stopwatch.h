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

// The processor time of the calling thread alone: on a machine whose cores are shared, a stretch
// that is put aside for another program's turn counts only the time it ran, so the figures of a
// subject and its yardstick compare what each computed, not whose turn came.
class ThreadTimeStopwatch {
 public:
  double Seconds() const { return Now() - start_; }

 private:
  static double Now() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
  }
  double start_ = Now();
};

}  // namespace tembrix
