// Peak-data rows as a chart shows them: in groups of "average nr." rows, each group standing at
// the time of its last row with the largest value of its rows or their mean.
#pragma once

#include <vector>

#include "data/vibration_funct.h"

namespace tembrix {

struct PeakRowGrouping {
  int rows = 1;          // PeakDataHistogram; below 1 counts as 1
  bool largest = false;  // PeakDataHistogramMaxValue: the largest value, not the mean

  bool operator==(const PeakRowGrouping&) const = default;
};

struct PeakRowGroups {
  std::vector<double> times;  // SampleTimes of each group's last row
  std::vector<double> values;
};

// The whole groups of samples[first..first + count - 1]; rows after the last whole group are left
// out. The largest value of a group is never below 0.
PeakRowGroups GroupPeakRows(const TSingleDynArray& samples, int first, int count,
                            const PeakRowGrouping& grouping);

}  // namespace tembrix
