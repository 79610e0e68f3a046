/*
 * Formats the chart coordinates under the mouse as read-out lines: each value is fixed-point with
 * four decimals after its label, and peak data shows its date-time x as a date and a time.
 */
#include "processing/cursor_readout.h"

#include "data/date_helpers.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

constexpr int kPrecision = 10;
constexpr int kDecimals = 4;

// The label is joined with no space, so y = 2.5 reads "y:2.5000".
std::string Labelled(const char* label, double value) {
  return label + FloatToStrF(value, TFloatFormat::ffFixed, kPrecision, kDecimals);
}

}  // namespace

std::array<std::string, 3> TimeSeriesCursorLines(double x, double y, bool peakData) {
  if (!peakData) return {Labelled("x:", x), Labelled("y:", y), ""};
  std::string date;
  std::string time;
  DateTimeToDateAndTime(date, time, x);
  return {date, time, Labelled("y:", y)};
}

std::array<std::string, 2> SpectrumCursorLines(double x, double y) {
  return {Labelled("x:", x), Labelled("y:", y)};
}

}  // namespace tembrix
