/*
 * Places several loaded files on one sample grid and assembles them into a record padded to a
 * power of two, zero wherever no file has samples, then moves that record into the global X, Y and
 * Z traces. LayOutJoin comes first and yields each file's offset and the total length that
 * BuildJoinedRecord needs. BuildJoinedRecord copies the files in index order, so a later file
 * overwrites an earlier one where they overlap, and empties each file's arrays as it goes.
 */
#include "processing/file_join.h"

#include <algorithm>
#include <utility>

#include "data/array_memory.h"
#include "data/fft.h"
#include "processing/component_traces.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

// Far beyond any record an array can hold, yet small enough that offset + count cannot overflow.
constexpr double kOffsetCap = 1e15;
// TDateTime counts days, so this converts seconds into days.
constexpr double kDaysPerSecond = 1.0 / 86400.0;

int64_t OffsetInSamples(TDateTime start, TDateTime earliest, float timeIncrement) {
  const double days = start - earliest;
  // The negated test also sends NaN, and starts equal to or before the earliest, to offset 0.
  if (!(days > 0)) return 0;
  if (!(timeIncrement > 0)) return static_cast<int64_t>(kOffsetCap);
  // Milliseconds between the starts over the interval: a start 1 s later with 2 ms samples gives
  // (1/86400) * 1000 / (2/86400) = 500.
  const double samples = days * 1000.0 / (timeIncrement * kDaysPerSecond);
  return Round(std::min(samples, kOffsetCap));
}

// Copies the file's samples to their place in the record and releases the copy.
void PlaceAndRelease(TSingleDynArray& samples, int32_t count, int64_t offset,
                     TSingleDynArray& target) {
  // Samples go from index 1 to 1 + offset; swapping with an empty array releases the copy's memory
  // at once.
  std::copy_n(samples.begin() + 1, HeldCount(samples, count), target.begin() + 1 + offset);
  TSingleDynArray().swap(samples);
}

}  // namespace

JoinLayout LayOutJoin(const std::vector<JoinedFile>& files, float timeIncrement) {
  JoinLayout layout;
  // Any real start is below this, and the strict < keeps the first of several equal starts.
  TDateTime earliest = 1e20;
  for (size_t i = 0; i < files.size(); ++i) {
    if (files[i].Start < earliest) {
      earliest = files[i].Start;
      layout.EarliestFile = static_cast<int>(i);
    }
  }
  for (const JoinedFile& file : files) {
    const int64_t offset = OffsetInSamples(file.Start, earliest, timeIncrement);
    layout.Offsets.push_back(offset);
    // An empty file adds no samples, not even the gap before its start.
    if (file.Count > 0) layout.Total = std::max(layout.Total, offset + file.Count);
  }
  return layout;
}

bool BuildJoinedRecord(std::vector<JoinedFile>& files, const JoinLayout& layout,
                       JoinedRecord& record) {
  const int padded = NextPowerOfTwo(layout.Total);
  // A 0 from NextPowerOfTwo refuses the record before any trace is touched.
  if (padded == 0) return false;
  record.NumberOfSamples = static_cast<int32_t>(layout.Total);
  record.PaddedLength = padded;
  // Gaps between the files are zero; the padded tail is too, without holding memory.
  for (TSingleDynArray* trace : {&record.X, &record.Y, &record.Z}) {
    // Cleared first, so no earlier samples survive the resize; the +1 makes room for the unused
    // element 0.
    trace->clear();
    ResizeWithZeroTail(*trace, static_cast<size_t>(padded) + 1,
                       static_cast<size_t>(layout.Total) + 1);
  }
  // Ascending j lets later files overwrite overlaps. The min guards a layout built for another
  // count of files.
  for (size_t j = 0; j < std::min(files.size(), layout.Offsets.size()); ++j) {
    JoinedFile& file = files[j];
    const int64_t offset = layout.Offsets[j];
    PlaceAndRelease(file.X, file.Count, offset, record.X);
    PlaceAndRelease(file.Y, file.Count, offset, record.Y);
    PlaceAndRelease(file.Z, file.Count, offset, record.Z);
  }
  // Without files (EarliestFile -1), Start and HeaderTime keep their earlier values.
  if (layout.EarliestFile >= 0 && static_cast<size_t>(layout.EarliestFile) < files.size()) {
    const JoinedFile& earliest = files[static_cast<size_t>(layout.EarliestFile)];
    record.Start = earliest.Start;
    record.HeaderTime = earliest.HeaderTime;
  }
  return true;
}

void StoreJoinedRecord(JoinedRecord&& record) {
  XTrace.TraceDataSingle = std::move(record.X);
  YTrace.TraceDataSingle = std::move(record.Y);
  ZTrace.TraceDataSingle = std::move(record.Z);
  // Every trace takes the joined start, whatever its own file said.
  for (MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) trace->TimeCollect = record.Start;
  NumberOfSamples = record.NumberOfSamples;
  PaddedLength = record.PaddedLength;
  HeaderTime = std::move(record.HeaderTime);
}

}  // namespace tembrix
