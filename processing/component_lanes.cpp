#include "processing/component_lanes.h"

#include <sched.h>

#include <atomic>
#include <cstdint>
#include <exception>
#include <system_error>
#include <thread>
#include <utility>

#include "data/fft.h"
#include "processing/component_traces.h"

namespace tembrix {
namespace {

// A transform pair of 2^17 values takes about half a millisecond, several times what starting
// and ending a thread costs.
constexpr int kSideLaneLength = 1 << 17;

bool& OneLaneAsked() {
  thread_local bool asked = false;
  return asked;
}

bool& SideLaneForced() {
  thread_local bool forced = false;
  return forced;
}

std::atomic<int64_t> sideLaneTasks{0};

bool& LaneTaskRunning() {
  thread_local bool running = false;
  return running;
}

// The cores this program may run on, which a machine's other programs or the user can restrict
// to fewer than it has.
int OwnCores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
  return CPU_COUNT(&cores);
}

bool SideLaneHelps(int transformLength, int lanes) {
  return lanes >= 2 && transformLength >= kSideLaneLength && !OneLaneAsked() &&
         (SideLaneForced() || OwnCores() >= 2);
}

}  // namespace

void ForEachComponent(int transformLength, int lanes,
                      const std::function<void(int component, int lane)>& task) {
  if (!SideLaneHelps(transformLength, lanes)) {
    for (int component = 1; component <= kComponentCount; ++component) task(component, 0);
    return;
  }
  // The transforms' tables are made here, before the lanes start: no lane allocates them.
  PrepareTransforms(transformLength);
  // Each lane takes the next component not yet taken: the third goes to the lane done first.
  std::atomic<int> next{1};
  const auto runLane = [&](int lane, std::exception_ptr& failure) {
    try {
      LaneTaskRunning() = true;
      for (int component = next++; component <= kComponentCount; component = next++) {
        task(component, lane);
        if (lane == 1) ++sideLaneTasks;
      }
    } catch (...) {
      failure = std::current_exception();
      next = kComponentCount + 1;  // the other lane takes no further component
    }
    LaneTaskRunning() = false;
  };
  std::exception_ptr sideFailure;
  std::exception_ptr ownFailure;
  std::jthread side;
  try {
    side = std::jthread([&] { runLane(1, sideFailure); });
  } catch (const std::system_error&) {
    // Without a thread to spare, the calling thread takes every component.
  }
  runLane(0, ownFailure);
  if (side.joinable()) side.join();
  if (ownFailure) std::rethrow_exception(ownFailure);
  if (sideFailure) std::rethrow_exception(sideFailure);
}

std::array<TSingleDynArray*, kLaneCount> LaneWorkArrays(int padded) {
  TransformScratch& scratch = StepScratch();
  const std::array<TSingleDynArray*, kLaneCount> arrays = {&scratch.work, &scratch.input};
  for (TSingleDynArray* array : arrays) array->resize(static_cast<size_t>(padded) + 1);
  return arrays;
}

OneLaneOnly::OneLaneOnly() : before_(std::exchange(OneLaneAsked(), true)) {}

OneLaneOnly::~OneLaneOnly() { OneLaneAsked() = before_; }

SideLaneAlways::SideLaneAlways() : before_(std::exchange(SideLaneForced(), true)) {}

SideLaneAlways::~SideLaneAlways() { SideLaneForced() = before_; }

int64_t SideLaneTasks() { return sideLaneTasks.load(); }

bool InsideLane() { return LaneTaskRunning(); }

}  // namespace tembrix
