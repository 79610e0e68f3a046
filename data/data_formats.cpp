/*
 * Resolves the format tables per data kind: an entry by item, an item by caption, and the byte
 * order the binary readers use.
 */
#include "data/data_formats.h"

#include <algorithm>

#include "data/vibration_funct.h"

namespace tembrix {

const DataFormatTable& DataFormats(DataKind kind) {
  return kind == DataKind::kWave ? kWaveDataFormats : kPeakDataFormats;
}

const DataFormatEntry& DataFormatAt(DataKind kind, int item) {
  // Items outside the list get this readerless entry with an empty caption.
  static constexpr DataFormatEntry kNoFormat = {
      "", nullptr, nullptr, false, FileJoin::kNone, 0, OpenFailure::kByLoad};
  if (item < 0 || item >= kDataFormatCount) return kNoFormat;
  return DataFormats(kind)[item];
}

int DataFormatIndex(DataKind kind, std::string_view name) {
  // An empty name would otherwise match the empty captions of peak items without a format.
  if (name.empty()) return -1;
  const DataFormatTable& formats = DataFormats(kind);
  const auto found = std::find_if(formats.begin(), formats.end(),
                                  [name](const DataFormatEntry& f) { return f.caption == name; });
  return found == formats.end() ? -1 : static_cast<int>(found - formats.begin());
}

void SelectByteOrder(DataKind kind, int item) {
  if (kind != DataKind::kWave) return;
  SwapBytes = DataFormatAt(kind, item).bigEndian;
  SegyHeaderSwapBytes = SwapBytes;
}

}  // namespace tembrix
