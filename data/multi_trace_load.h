// The trace loop of SEG-2 and SEG-Y loads: trace 1 to 3 into X, Y and Z, traces 4 to 24 into
// the channel groups 2 to 8 (trace 4 also into Aux), and the regrouping of 8-channel records
// into X, Y, Z, Aux, group 2 and the eighth channel.
#pragma once

#include <array>

#include "data/load_dispatcher.h"
#include "vcl/core/binary_file.h"

namespace tembrix {

enum class MultiTraceFormat { kSeg2, kSegy };

struct MultiTraceLoad {
  bool loaded = false;      // at least one trace was read
  int lastFilledGroup = 1;  // the last channel group this load filled (1: none)
};

// Reads the open file into the current measurement and shows the group buttons of the groups
// it fills in `groupButtonShown`. Ends with a consistent record: a file that yields no trace
// leaves an empty one.
MultiTraceLoad LoadMultiTraceFile(BinaryFile& file, MultiTraceFormat format,
                                  const LoadOptions& options,
                                  std::array<bool, kLastChannelGroup + 1>& groupButtonShown);

}  // namespace tembrix
