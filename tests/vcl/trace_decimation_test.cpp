#include "vcl/core/trace_decimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>

namespace tembrix {
namespace {

std::vector<TracePoint> Decimated(const std::vector<float>& values, double pixelsPerSample,
                                  bool monotone = false) {
  std::vector<TracePoint> points;
  const TraceMapping mapping{
      [](int64_t i) { return static_cast<double>(i); },
      [=](int64_t i) { return 0.5 + static_cast<double>(i) * pixelsPerSample; },
      [=](double pixel) { return (pixel - 0.5) / pixelsPerSample; }, monotone};
  DecimateTrace(values.data(), 0, static_cast<int64_t>(values.size()) - 1, mapping, points);
  return points;
}

TEST(TraceDecimation, KeepsEverySampleWhereColumnsHoldFewOfThem) {
  const std::vector<float> values = {3, -1, 4, 1, -5, 9, 2, -6, 5, 3, 5};
  for (const double pixelsPerSample : {2.0, 1.0, 0.3}) {
    const std::vector<TracePoint> points = Decimated(values, pixelsPerSample);
    ASSERT_EQ(points.size(), values.size()) << pixelsPerSample;
    for (size_t i = 0; i < values.size(); ++i) {
      EXPECT_EQ(points[i].x, static_cast<double>(i));
      EXPECT_EQ(points[i].y, values[i]);
    }
  }
}

// A million noisy samples on 300 columns: each column keeps its first, last, smallest and largest
// sample, in their order, on the column's centre, and nothing else.
TEST(TraceDecimation, KeepsEachColumnsEndsAndExactExtremesOnItsCentre) {
  constexpr int kSamples = 1'000'000;
  constexpr int kColumns = 300;
  std::vector<float> values(kSamples);
  std::mt19937 generator(5);
  std::normal_distribution<float> noise(0.0f, 1.0f);
  for (float& value : values) value = noise(generator);
  values[123457] = 40.0f;  // one spike each way, each far beyond the noise
  values[777777] = -30.0f;
  const double pixelsPerSample = static_cast<double>(kColumns) / kSamples;
  const auto columnOf = [&](double pixel) { return static_cast<int>(std::floor(pixel)); };
  std::map<int, std::vector<float>> expected;  // per column: first, lowest, highest, last
  for (int i = 0; i < kSamples; ++i) {
    std::vector<float>& column = expected[columnOf(0.5 + i * pixelsPerSample)];
    if (column.empty()) column = {values[i], values[i], values[i], values[i]};
    column[1] = std::min(column[1], values[i]);
    column[2] = std::max(column[2], values[i]);
    column[3] = values[i];
  }

  std::map<int, std::vector<float>> kept;
  for (const TracePoint& point : Decimated(values, pixelsPerSample)) {
    const double pixel = 0.5 + point.x * pixelsPerSample;
    EXPECT_NEAR(pixel - std::floor(pixel), 0.5, 1e-9) << point.x;
    kept[columnOf(pixel)].push_back(static_cast<float>(point.y));
  }
  ASSERT_EQ(kept.size(), expected.size());
  for (const auto& [column, ends] : expected) {
    const std::vector<float>& shown = kept[column];
    ASSERT_GE(shown.size(), 2u) << column;
    EXPECT_LE(shown.size(), 4u) << column;
    EXPECT_EQ(shown.front(), ends[0]) << column;
    EXPECT_EQ(*std::min_element(shown.begin(), shown.end()), ends[1]) << column;
    EXPECT_EQ(*std::max_element(shown.begin(), shown.end()), ends[2]) << column;
    EXPECT_EQ(shown.back(), ends[3]) << column;
  }
  EXPECT_EQ(*std::max_element(kept[columnOf(0.5 + 123457 * pixelsPerSample)].begin(),
                              kept[columnOf(0.5 + 123457 * pixelsPerSample)].end()),
            40.0f);
}

// Finding each column's samples as one run, from the width of the column before, keeps what
// mapping every sample keeps: columns of one sample, of a few, of uneven counts that change from
// column to column, and of thousands, the last column cut short by the end of the samples.
TEST(TraceDecimation, ColumnsFoundAsRunsKeepWhatMappingEverySampleKeeps) {
  std::vector<float> values(100'003);
  std::mt19937 generator(9);
  std::normal_distribution<float> noise(0.0f, 1.0f);
  for (float& value : values) value = noise(generator);
  for (const double pixelsPerSample : {3.0, 1.0, 0.37, 1.0 / 3, 1e-3, 2.7e-4}) {
    const std::vector<TracePoint> each = Decimated(values, pixelsPerSample);
    const std::vector<TracePoint> runs = Decimated(values, pixelsPerSample, true);
    ASSERT_EQ(runs.size(), each.size()) << pixelsPerSample;
    for (size_t i = 0; i < each.size(); ++i) {
      EXPECT_EQ(runs[i].x, each[i].x) << pixelsPerSample << " point " << i;
      EXPECT_EQ(runs[i].y, each[i].y) << pixelsPerSample << " point " << i;
    }
  }
}

}  // namespace
}  // namespace tembrix
