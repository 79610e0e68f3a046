#include "processing/component_lanes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include "processing/component_transforms.h"
#include "processing/kb_rms.h"
#include "processing/peak_wave_values.h"
#include "processing/processing_steps.h"
#include "tests/processing/lane_allocations.h"
#include "tests/processing/test_record.h"

namespace tembrix {
namespace {

using testing::Cosine;
using testing::CurrentMeasurementTest;
using testing::LaneAllocations;
using testing::SetRecord;

// Long enough that the steps run their components two at a time: its transforms of 2^18 values lie
// well above the shortest that does.
constexpr int kLongRecord = 150000;
constexpr float kDt = 1.0f;
// Dimensions as the display options count them.
constexpr int kVelocity = 1;
constexpr int kAcceleration = 2;

std::vector<uint32_t> Bits(const TSingleDynArray& values) {
  std::vector<uint32_t> bits;
  for (float v : values) bits.push_back(std::bit_cast<uint32_t>(v));
  return bits;
}

template <size_t N>
std::vector<uint64_t> Bits(const std::array<double, N>& values) {
  std::vector<uint64_t> bits;
  for (double v : values) bits.push_back(std::bit_cast<uint64_t>(v));
  return bits;
}

// Every array and value the steps that run in lanes leave, after a run with every option.
struct StepResults {
  std::vector<std::vector<uint32_t>> arrays;
  std::vector<std::vector<uint64_t>> values;
  bool operator==(const StepResults&) const = default;
};

StepResults RunEveryStep() {
  SetRecord(kLongRecord, kDt, [](int c, int i) {
    return Cosine(i, kDt, 3.0 * c) + 0.4f * Cosine(i, kDt, 50.0, 1.0, 0.2 * c) +
           0.2f * Cosine(i, kDt, 17.0 + c, 1.0, c) + 0.05f * c;
  });
  ComputeDataRange(DataKind::kWave, false);
  RemoveOffset();
  ApplyNotchFilter(true);
  ConvertBetweenDimensions(kAcceleration, kVelocity, 10);
  ApplyBandpass(1.0f, 100.0f, BandpassTaper::kCosine);
  StepResults results;
  std::array<double, 10> ownBands = ComputeBandMaxima(nullptr);
  {
    const auto transforms = ComponentTransforms::OfCurrentMeasurement();
    ComputeAllSpectra({}, &transforms);
    ComputeCurrentKBValues(KBOptions{}, &transforms);
    results.values.push_back(Bits(ComputeBandMaxima(&transforms)));
  }
  ComputeAllSpectra({true, FrequencySpectrumArt::kPower}, nullptr);
  results.values.push_back(Bits(ownBands));
  results.values.push_back(Bits(KBFMaxima));
  for (const TSingleDynArray* array :
       {&XTrace.TraceDataSingle, &YTrace.TraceDataSingle, &ZTrace.TraceDataSingle,
        &XFrequencyValues, &YFrequencyValues, &ZFrequencyValues}) {
    results.arrays.push_back(Bits(*array));
  }
  results.values.push_back({std::bit_cast<uint32_t>(FrequencyIncrement),
                            static_cast<uint64_t>(PaddedLength),
                            static_cast<uint64_t>(NumberOfSpectrumValues)});
  return results;
}

class ComponentLanesTest : public CurrentMeasurementTest {};

TEST_F(ComponentLanesTest, TwoLanesLeaveWhatOneLaneLeavesToTheBit) {
  std::optional<StepResults> oneLane;
  {
    const OneLaneOnly serial;
    const int64_t sideTasks = SideLaneTasks();
    oneLane = RunEveryStep();
    ASSERT_EQ(SideLaneTasks(), sideTasks) << "one lane ran the side lane's tasks";
  }
  // Also on a machine of one core: two lanes must have run, or the comparison proves nothing.
  const SideLaneAlways bothLanes;
  const int64_t sideTasks = SideLaneTasks();
  const StepResults twoLanes = RunEveryStep();
  ASSERT_GT(SideLaneTasks(), sideTasks) << "the side lane ran no task";
  ASSERT_EQ(twoLanes.arrays.size(), oneLane->arrays.size());
  for (size_t a = 0; a < twoLanes.arrays.size(); ++a) {
    EXPECT_EQ(twoLanes.arrays[a], oneLane->arrays[a]) << "array " << a;
  }
  EXPECT_EQ(twoLanes.values, oneLane->values);
}

// Run alone, as the test runner runs each test in a program of its own, the steps meet every
// transform length for the first time here: a table that a lane built for itself would count.
TEST_F(ComponentLanesTest, NoLaneAllocatesNotEvenTheTablesOfItsTransforms) {
  const SideLaneAlways bothLanes;
  const int64_t countedBefore = LaneAllocations();
  ForEachComponent(1 << 20, kLaneCount, [](int, int) { std::vector<float> own(16); });
  ASSERT_EQ(LaneAllocations(), countedBefore + 3) << "a task's allocation went uncounted";

  const int64_t sideTasks = SideLaneTasks();
  const int64_t allocations = LaneAllocations();
  RunEveryStep();
  ASSERT_GT(SideLaneTasks(), sideTasks) << "the side lane ran no task";
  EXPECT_EQ(LaneAllocations(), allocations);
}

TEST(ComponentLanes, ALongStepRunsTwoComponentsAtOnceInLanesOfTheirOwn) {
  const SideLaneAlways bothLanes;
  // Each task waits for a second one to start beside it; run one after the other, the first
  // would wait in vain.
  std::mutex mutex;
  std::condition_variable started;
  std::array<int, 4> lanes{-1, -1, -1, -1};
  std::array<bool, kLaneCount> laneBusy{};
  bool laneShared = false;
  int startedTasks = 0;
  int running = 0;
  int mostAtOnce = 0;
  ForEachComponent(1 << 20, kLaneCount, [&](int component, int lane) {
    std::unique_lock lock(mutex);
    lanes[component] = lane;
    laneShared = laneShared || laneBusy[static_cast<size_t>(lane)];
    laneBusy[static_cast<size_t>(lane)] = true;
    ++startedTasks;
    mostAtOnce = std::max(mostAtOnce, ++running);
    started.notify_all();
    started.wait_for(lock, std::chrono::seconds(10), [&] { return startedTasks >= 2; });
    --running;
    laneBusy[static_cast<size_t>(lane)] = false;
  });
  EXPECT_EQ(mostAtOnce, 2);
  EXPECT_FALSE(laneShared);
  for (int component = 1; component <= 3; ++component) {
    EXPECT_TRUE(lanes[component] == 0 || lanes[component] == 1) << component;
  }
}

TEST(ComponentLanes, WhatATaskThrowsIsThrownWhenBothLanesHaveEnded) {
  struct Case {
    int transformLength;
    int lanes;
  };
  for (const Case c : {Case{1 << 20, kLaneCount}, Case{1 << 20, 1}, Case{1024, kLaneCount}}) {
    SCOPED_TRACE(c.transformLength);
    SCOPED_TRACE(c.lanes);
    std::atomic<int> ran{0};
    EXPECT_THROW(ForEachComponent(c.transformLength, c.lanes,
                                  [&](int component, int) {
                                    ++ran;
                                    if (component == 2) throw std::runtime_error("no memory");
                                  }),
                 std::runtime_error);
    EXPECT_GE(ran.load(), 2);
  }
}

}  // namespace
}  // namespace tembrix
