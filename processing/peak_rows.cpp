/*
 * Reduces peak-data samples to one point per whole group of rows: each row k that is a multiple of
 * the group size closes a group, standing at that row's SampleTimes entry.
 */
#include "processing/peak_rows.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace tembrix {

PeakRowGroups GroupPeakRows(const TSingleDynArray& samples, int first, int count,
                            const PeakRowGrouping& grouping) {
  PeakRowGroups groups;
  const int rows = std::max(grouping.rows, 1);
  // Rows the array holds from first on, at most count: size 11, first 3, count 20 gives 8; with
  // rows 3, groups close at 3 and 6.
  const int held = static_cast<int>(
      std::clamp<int64_t>(static_cast<int64_t>(samples.size()) - first, 0, std::max(count, 0)));
  groups.times.reserve(static_cast<size_t>(held / rows));
  groups.values.reserve(static_cast<size_t>(held / rows));
  for (int k = rows; k <= held; k += rows) {
    // Starts at 0, so a group of negative values reports 0.
    double largest = 0.0;
    double sum = 0.0;
    for (int j = k - rows + 1; j <= k; ++j) {
      const double value = samples[first - 1 + j];
      largest = std::max(largest, value);
      sum += value;
    }
    const int64_t row = int64_t{first} - 1 + k;
    // A row past SampleTimes stands at time 0.
    groups.times.push_back(row < static_cast<int64_t>(SampleTimes.size()) ? SampleTimes[row] : 0.0);
    groups.values.push_back(grouping.largest ? largest : sum / rows);
  }
  return groups;
}

}  // namespace tembrix
