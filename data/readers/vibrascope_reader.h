// The comma-separated export of VibraScope recorders: header lines with a few keys, a line
// beginning with "Time,Sample", then one row per sample with time, sample number, X, Y, Z and
// an optional auxiliary channel.
#pragma once

#include <string>

#include "data/load_result.h"
#include "data/readers/text_load.h"

namespace tembrix {

// Reads `fileName` into the current measurement; several files are joined by the caller, each
// read on its own. The first row says whether the record has the auxiliary channel. Returns false
// after an error box when the file cannot be read or holds none of the header keys; a value that
// does not convert raises EConvertError after the rows before it have been kept and the record
// finished.
ReadResult ReadVibraScopeFile(const std::string& fileName, DataKind kind);

}  // namespace tembrix
