// Times a stretch of a benchmark's iteration: for benchmarks that time their yardstick in the
// same iterations as what they measure, so that both see the same load of the machine.
#pragma once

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

}  // namespace tembrix
