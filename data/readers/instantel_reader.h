// The text export of Instantel vibration monitors: quoted header lines, a line of column
// captions that gives the channel count, then one row of samples per line (event records, wave
// data) or one row per interval with the peak and frequency of each component (histograms, peak
// data), with lines carrying the date where it changes.
#pragma once

#include <string>

#include "data/load_result.h"
#include "data/readers/text_load.h"

namespace tembrix {

// Reads `fileName` into the current measurement. Event rows hold Y, Z, X, then Aux (4 and 8
// channels), channel group 2 as Y, Z, X (6 and 8 channels) and the eighth channel (8 channels).
// `firstFile` false appends the rows to those of the histograms before. Returns false after an
// error box when the file cannot be read or holds none of the header keys; a value or row date
// that does not convert raises EConvertError after the rows before it have been kept and the
// record finished.
ReadResult ReadInstantelFile(const std::string& fileName, DataKind kind, bool firstFile);

}  // namespace tembrix
