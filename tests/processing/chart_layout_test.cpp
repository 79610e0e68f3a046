/*
 * Checks where LayOutCharts places each chart for the buttons held down, in an area 891 by 558
 * whose charts start 125 down. A margin of 10 leaves 871 across from x 10, and rows from y 135 to
 * 548. Three components with both views make a grid of two columns. One component with both views,
 * or time series alone, give full-width rows.
 */
#include "processing/chart_layout.h"

#include <gtest/gtest.h>

namespace tembrix {
namespace {

ChartAreaButtons Buttons(bool x, bool y, bool z, bool timeSeries, bool fft) {
  ChartAreaButtons buttons;
  buttons.x = x;
  buttons.y = y;
  buttons.z = z;
  buttons.timeSeries = timeSeries;
  buttons.fft = fft;
  return buttons;
}

void ExpectPlace(const ChartPlace& place, int left, int top, int width, int height) {
  EXPECT_TRUE(place.visible);
  EXPECT_EQ(place.left, left);
  EXPECT_EQ(place.top, top);
  EXPECT_EQ(place.width, width);
  EXPECT_EQ(place.height, height);
}

TEST(ChartArea, ThreeComponentsWithBothViewsMakeThreeRowsOfTwo) {
  // 871 across halves to 435 per column, so the second column starts at 10 + 435. 413 down shared
  // by three rows gives 137, so the third row starts at 135 + 2 * 137 = 409.
  const auto places = LayOutCharts(Buttons(true, true, true, true, true), 891, 558, 125);
  ExpectPlace(places[kXComponentChart], 10, 135, 435, 137);
  ExpectPlace(places[kXFFTChart], 445, 135, 435, 137);
  ExpectPlace(places[kZFFTChart], 445, 409, 435, 137);
  EXPECT_FALSE(places[kVectorSumChart].visible);
  EXPECT_FALSE(places[kAuxFFTChart].visible);
}

TEST(ChartArea, OneComponentWithBothViewsStacksTheSpectrumBelow) {
  const auto places = LayOutCharts(Buttons(true, false, false, true, true), 891, 558, 125);
  // Two rows share the 413 pixels, 206 each, so the spectrum starts at 135 + 206 = 341.
  ExpectPlace(places[kXComponentChart], 10, 135, 871, 206);
  ExpectPlace(places[kXFFTChart], 10, 341, 871, 206);
}

TEST(ChartArea, StackedLayoutPlacesAllTimeSeriesBeforeTheSpectra) {
  ChartAreaButtons buttons = Buttons(true, false, false, true, true);
  buttons.vectorSum = true;
  const auto places = LayOutCharts(buttons, 891, 558, 125);
  EXPECT_EQ(places[kXComponentChart].top, 135);
  EXPECT_EQ(places[kVectorSumChart].top, 135 + 137);
  EXPECT_EQ(places[kXFFTChart].top, 135 + 2 * 137);
}

TEST(ChartArea, TimeSeriesAloneTakeTheFullWidth) {
  const auto places = LayOutCharts(Buttons(true, true, true, true, false), 891, 558, 125);
  ExpectPlace(places[kYComponentChart], 10, 272, 871, 137);
  EXPECT_FALSE(places[kYFFTChart].visible);
}

TEST(ChartArea, NoComponentDownHidesEveryChart) {
  for (const ChartPlace& place :
       LayOutCharts(Buttons(false, false, false, true, true), 891, 558, 125)) {
    EXPECT_FALSE(place.visible);
  }
}

TEST(ChartArea, SizesNeverGoBelowZero) {
  // A width of 10 less two margins of 10, and a height of 50 above a top of 135, would both be
  // negative.
  const auto places = LayOutCharts(Buttons(true, true, true, true, true), 10, 50, 125);
  EXPECT_EQ(places[kXComponentChart].width, 0);
  EXPECT_EQ(places[kXComponentChart].height, 0);
}

}  // namespace
}  // namespace tembrix
