#include "processing/hodogram_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/magnitude_peak.h"

namespace tembrix {
namespace {

HodogramRequest Record(int32_t samples, float dt = 1.0f) {
  HodogramRequest request;
  request.NumberOfSamples = samples;
  request.FirstSelectedSample = 1;
  request.NumberOfSelectedSamples = samples;
  request.TimeIncrement = dt;
  return request;
}

HodogramRequest Part(HodogramRequest request, HodogramPlot plot, double seconds, double cursor) {
  request.Plot = plot;
  request.Part = true;
  request.PartSeconds = seconds;
  request.CursorSeconds = cursor;
  return request;
}

void ExpectWindow(const std::optional<HodogramWindow>& window, int64_t first, int32_t count,
                  int32_t step) {
  ASSERT_TRUE(window.has_value());
  EXPECT_EQ(window->FirstIndex, first);
  EXPECT_EQ(window->Count, count);
  EXPECT_EQ(window->Step, step);
}

TEST(HodogramTimeWindow, FullShowsTheSelectedRangeOnPlanesAndTheRecordInTheCube) {
  HodogramRequest request = Record(5000, 0.5f);
  request.FirstSelectedSample = 101;
  request.NumberOfSelectedSamples = 200;
  request.MaxPoints = 10;  // no decimation for a full window
  ExpectWindow(HodogramTimeWindow(request), 101, 199, 1);
  request.Plot = HodogramPlot::kCube;
  ExpectWindow(HodogramTimeWindow(request), 1, 4999, 1);
  // A selected range of one sample spans no time.
  request.Plot = HodogramPlot::kPlane;
  request.NumberOfSelectedSamples = 1;
  EXPECT_FALSE(HodogramTimeWindow(request));
  request.TimeIncrement = 0.0f;
  request.NumberOfSelectedSamples = 200;
  EXPECT_FALSE(HodogramTimeWindow(request));
}

TEST(HodogramTimeWindow, PartIsCentredOnTheCursorOnPlanesAndStartsThereInTheCube) {
  const HodogramRequest record = Record(100000);
  ExpectWindow(HodogramTimeWindow(Part(record, HodogramPlot::kPlane, 2, 0)), -999, 2000, 2);
  ExpectWindow(HodogramTimeWindow(Part(record, HodogramPlot::kCube, 2, 0)), 1, 2000, 2);
  ExpectWindow(HodogramTimeWindow(Part(record, HodogramPlot::kPlane, 10, 20)), 20001 - 5000, 10000,
               10);
  ExpectWindow(HodogramTimeWindow(Part(record, HodogramPlot::kPlane, 0.5, 20)), 20001 - 250, 500,
               1);
  // The cursor shows the time with the delay; the samples count from the record's start.
  HodogramRequest delayed = Part(record, HodogramPlot::kCube, 1, 0.25);
  delayed.TimeDelay = -0.75f;
  ExpectWindow(HodogramTimeWindow(delayed), 1001, 1000, 1);
  // A limit below 1 counts as 1: every point is a step apart.
  HodogramRequest noLimit = Part(record, HodogramPlot::kCube, 1, 0);
  noLimit.MaxPoints = 0;
  ExpectWindow(HodogramTimeWindow(noLimit), 1, 1000, 1000);
  EXPECT_FALSE(HodogramTimeWindow(Part(record, HodogramPlot::kPlane, 0, 5)));
  EXPECT_FALSE(HodogramTimeWindow(Part(record, HodogramPlot::kCube, -1, 5)));
  ExpectWindow(HodogramTimeWindow(Part(record, HodogramPlot::kCube, 1e12, 0)), 1,
               kMaxHodogramWindow, kMaxHodogramWindow / 1000);
}

TEST(HodogramTimeWindow, SamplesOutsideTheRecordAreZero) {
  const std::vector<float> trace = {9, 1, 2, 3, 4, 0, 0, 0};  // 4 samples, padded
  std::vector<float> work;
  FillWindowSamples(trace, 4, {-1, 8, 1}, work);
  EXPECT_EQ(work, (std::vector<float>{0, 0, 0, 1, 2, 3, 4, 0, 0}));
  FillWindowSamples(trace, 4, {3, 2, 1}, work);
  EXPECT_EQ(work, (std::vector<float>{0, 3, 4}));
  FillWindowSamples(trace, 4, {50, 3, 1}, work);
  EXPECT_EQ(work, (std::vector<float>{0, 0, 0, 0}));
  // A record count beyond the array reads only what the array holds.
  FillWindowSamples({9, 1, 2}, 4, {1, 4, 1}, work);
  EXPECT_EQ(work, (std::vector<float>{0, 1, 2, 0, 0}));
  // A window of the record's first samples is read from the trace itself; any other is copied.
  EXPECT_EQ(&WindowSamples(trace, 4, {1, 4, 1}, work), &trace);
  EXPECT_EQ(&WindowSamples(trace, 4, {1, 5, 1}, work), &work);
  EXPECT_EQ(work, (std::vector<float>{0, 1, 2, 3, 4, 0}));
  EXPECT_EQ(&WindowSamples(trace, 4, {2, 3, 1}, work), &work);
  EXPECT_EQ(work, (std::vector<float>{0, 2, 3, 4}));
  const std::vector<float> shortTrace = {9, 1, 2};
  EXPECT_EQ(&WindowSamples(shortTrace, 4, {1, 3, 1}, work), &work);
  EXPECT_EQ(work, (std::vector<float>{0, 1, 2, 0}));
  EXPECT_EQ(LargestMagnitude({100, -3, 2.5f}, 2), 3.0f);
  // Past one vector of eight: the largest either in the vector part or in the rest.
  std::vector<float> many(20, 0.5f);
  many[13] = -7.25f;
  EXPECT_EQ(LargestMagnitude(many, 19), 7.25f);
  many[19] = 8.0f;
  EXPECT_EQ(LargestMagnitude(many, 19), 8.0f);
}

TEST(PlanePixels, RoundsHalvesToEvenAndKeepsEachPixelOnceInARow) {
  const std::vector<float> a = {0, 0.5f, 1.5f, 1.4f, 1.6f, -2.5f, 0, 0};
  const std::vector<float> b = {0, 0.5f, 0.5f, 0.4f, 0.6f, 0, 0, 0};
  std::vector<PixelPoint> store;
  const auto pixels = [&](const HodogramWindow& window, double scale, int cx, int cy) {
    const std::span<const PixelPoint> points = PlanePixels(a, b, window, cx, cy, scale, store);
    return std::vector<PixelPoint>(points.begin(), points.end());
  };
  // 0.5 and -2.5 round to 0 and -2; the seventh point lies on the sixth's pixel.
  const std::vector<PixelPoint> expected = {{100, 50}, {102, 50}, {101, 50},
                                            {102, 49}, {98, 50},  {100, 50}};
  EXPECT_EQ(pixels({1, 7, 1}, 1.0, 100, 50), expected);
  // Every second point, scaled, into the store kept from the plot before.
  EXPECT_EQ(pixels({1, 4, 2}, 10.0, 0, 0), (std::vector<PixelPoint>{{15, -5}, {16, -6}}));
}

}  // namespace
}  // namespace tembrix
