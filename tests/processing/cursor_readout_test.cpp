#include "processing/cursor_readout.h"

#include <gtest/gtest.h>

#include "vcl/core/date_time.h"

namespace tembrix {
namespace {

TEST(CursorReadout, WaveDataShowsBothCoordinatesWithFourDecimals) {
  using Lines = std::array<std::string, 3>;
  EXPECT_EQ(TimeSeriesCursorLines(1.23456, -0.5, false), (Lines{"x:1.2346", "y:-0.5000", ""}));
  // Ten significant digits leave no room for the third and fourth decimal of a value this large.
  EXPECT_EQ(TimeSeriesCursorLines(12345678.98765, 0.00004, false),
            (Lines{"x:12345678.9900", "y:0.0000", ""}));
}

TEST(CursorReadout, PeakDataShowsTheDateAndTimeOfTheCursor) {
  const TDateTime x = EncodeDateTime(2023, 4, 10, 14, 5, 33, 0);
  EXPECT_EQ(TimeSeriesCursorLines(x, 2.75, true),
            (std::array<std::string, 3>{"10.04.2023", "14:05:33", "y:2.7500"}));
}

TEST(CursorReadout, SpectrumShowsFrequencyAndAmplitude) {
  EXPECT_EQ(SpectrumCursorLines(12.5, 0.01234),
            (std::array<std::string, 2>{"x:12.5000", "y:0.0123"}));
}

}  // namespace
}  // namespace tembrix
