// Joining several wave files into one record: each file is placed by its start time on the
// common sample grid, a later file overwrites an earlier one where they overlap, and samples no
// file covers stay zero. The caller loads the files, keeps their copies, asks the user when the
// record grows very long, and stores the result in the current measurement.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/vibration_funct.h"

namespace tembrix {

inline constexpr int kMaxJoinedFiles = 1000;
// A longer joined record needs the user's confirmation first.
inline constexpr int64_t kJoinConfirmationLimit = 10000000;

// One loaded file as the join keeps it.
struct JoinedFile {
  TDateTime Start = 0.0;    // TimeCollect of its X trace
  std::string HeaderTime;   // HeaderTime as the file's load left it
  int32_t Count = 0;        // NoOfSamples of its X trace
  TSingleDynArray X, Y, Z;  // samples 1..Count; element 0 unused
};

struct JoinLayout {
  std::vector<int64_t>
      Offsets;            // per file: sample intervals between the earliest start and its own
  int64_t Total = 0;      // the largest offset + count of the files with samples, else 0
  int EarliestFile = -1;  // the first file with the earliest start; -1 without files
  bool NeedsConfirmation() const { return Total > kJoinConfirmationLimit; }
};

// The joined record, ready to replace X, Y and Z of the current measurement.
struct JoinedRecord {
  TSingleDynArray X, Y, Z;  // PaddedLength + 1 elements, zero past NumberOfSamples
  int32_t NumberOfSamples = 0;
  int32_t PaddedLength = 0;
  TDateTime Start = 0.0;
  std::string HeaderTime;
};

// Places the files on the grid of `timeIncrement` milliseconds: offset = the start difference in
// sample intervals, rounded halves to even. Offsets that no array could hold (a file without a
// start date among dated ones, an interval of 0) are capped, so the total stays a valid number
// that the length checks then refuse.
JoinLayout LayOutJoin(const std::vector<JoinedFile>& files, float timeIncrement);

// Builds the record and releases each file's copies as it goes. False when the record is too long
// to transform (TooManySamplesMessage of its total).
bool BuildJoinedRecord(std::vector<JoinedFile>& files, const JoinLayout& layout,
                       JoinedRecord& record);

// X, Y and Z, NumberOfSamples, PaddedLength, HeaderTime and TimeCollect of X, Y and Z take the
// joined record's values; everything else stays as the last file read left it.
void StoreJoinedRecord(JoinedRecord&& record);

}  // namespace tembrix
