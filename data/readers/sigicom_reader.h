// The text export of Sigicom monitors: one component of one node per file, header key lines, a
// line beginning with "Data Transient", then rows of time (seconds from the trigger) and value.
// The three components come as separate files that are loaded together.
#pragma once

#include <string>

#include "data/load_result.h"
#include "data/readers/text_load.h"

namespace tembrix {

// Reads `fileName` into the current measurement. The first file (`firstFile`) starts the record
// and fixes its rows and time axis; each further file fills its component into those rows, and
// rows beyond them are dropped. The "Node Number" line chooses the component: 2 X, 3 Y, else Z.
// Returns false after an error box when the file cannot be read or holds none of the header keys;
// a value that does not convert raises EConvertError after the rows before it have been kept and
// the record finished.
ReadResult ReadSigicomFile(const std::string& fileName, DataKind kind, bool firstFile);

}  // namespace tembrix
