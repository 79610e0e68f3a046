// The text export of Syscom vibration monitors: header key lines, a line beginning with
// "X-Axis", then one row per sample (wave data) or per interval (peak data).
#pragma once

#include <string>

#include "data/load_result.h"
#include "data/readers/text_load.h"

namespace tembrix {

// Reads `fileName` into the current measurement. `firstFile` false appends the rows to those of
// the files before (several peak files selected together). Returns false after an error box when
// the file cannot be read or holds none of the header keys; a value that does not convert raises
// EConvertError after the rows before it have been kept and the record finished.
ReadResult ReadSyscomFile(const std::string& fileName, DataKind kind, bool firstFile);

}  // namespace tembrix
