// The trace loop of SEG-2 and SEG-Y loads: trace 1 to 3 into X, Y and Z, traces 4 to 24 into
// the channel groups 2 to 8 (trace 4 also into Aux), and the regrouping of 8-channel records
// into X, Y, Z, Aux, group 2 and the eighth channel.
#pragma once

#include <string>

#include "data/load_options.h"
#include "data/load_result.h"

namespace tembrix {

enum class MultiTraceFormat { kSeg2, kSegy };

// Reads the file into the current measurement; the result tells the channel groups it filled.
// Loaded when at least one trace was read. Ends with a consistent record: a file that yields no
// trace, or that ends inside the samples of a trace, leaves an empty one.
ReadResult LoadMultiTraceFile(const std::string& path, MultiTraceFormat format,
                              const LoadOptions& options);

}  // namespace tembrix
