// The processing steps treat X, Y and Z alike and apart. A step over a long record runs two
// components at a time, one on the calling thread and one beside it: each component's arithmetic
// stays what it is, so every result is the same to the bit, and the user waits for two components
// instead of three.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "data/vibration_funct.h"

namespace tembrix {

inline constexpr int kLaneCount = 2;

// Calls task(component, lane) for each component 1 to 3. `lane` (0 or 1) names the work arrays
// the task may use, as no two tasks run with the same lane at once. `lanes` is how many tasks may
// run at once (1 or 2): as many as the step has work arrays for. Transforms shorter than 2^17
// values gain less than a thread costs, and their steps run on the calling thread alone, as do
// all steps on a machine that gives the program one core. A task allocates no memory of its own:
// the caller sizes what the tasks write, and the transform tables of `transformLength` are made
// before the lanes start, so that the memory is the calling thread's, which the rest of the
// program shares. What a task throws is thrown here, after both lanes have ended.
void ForEachComponent(int transformLength, int lanes,
                      const std::function<void(int component, int lane)>& task);

// The work arrays of the two lanes, StepScratch's two, each sized to hold elements 0..padded.
std::array<TSingleDynArray*, kLaneCount> LaneWorkArrays(int padded);

// While one lives, the steps on this thread run their components one after the other: the
// yardstick that the results of two lanes are compared with.
class OneLaneOnly {
 public:
  OneLaneOnly();
  ~OneLaneOnly();
  OneLaneOnly(const OneLaneOnly&) = delete;
  OneLaneOnly& operator=(const OneLaneOnly&) = delete;

 private:
  bool before_;
};

// While one lives, the long steps on this thread run the side lane also on a machine that gives
// the program one core: the lane tests and the thread sanitizer see both lanes on any machine.
class SideLaneAlways {
 public:
  SideLaneAlways();
  ~SideLaneAlways();
  SideLaneAlways(const SideLaneAlways&) = delete;
  SideLaneAlways& operator=(const SideLaneAlways&) = delete;

 private:
  bool before_;
};

// How many tasks the side lanes of all steps have run since the program started.
int64_t SideLaneTasks();

// True while this thread runs a task in one of two lanes: what it allocates then breaks the promise
// above.
bool InsideLane();

}  // namespace tembrix
