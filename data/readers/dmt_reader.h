// The comma-separated peak-data files of DMT monitors: one row per interval, in double quotes,
// with the row's date and time at fixed places of the first field and the peaks of X, Y and Z.
// The files carry no header keys; lines that do not begin with a double quote are passed over.
#pragma once

#include <string>

#include "data/load_result.h"

namespace tembrix {

// True for a file whose name (without its folder) begins with "intpeakvalues", in any case: such
// a file is read by ReadDmtIntPeakValuesFile, any other by ReadDmtPeakFile.
bool IsDmtIntPeakValuesFile(const std::string& fileName);

// Reads the general peak file: per row the date-time, X, Y, Z, a text, then second values of X,
// Y, Z whose magnitude counts when it is larger. `firstFile` false appends the rows to those of
// the files before. Returns false after an error box when the file cannot be read; a row that
// does not convert raises EConvertError after the rows before it have been kept and the record
// finished.
ReadResult ReadDmtPeakFile(const std::string& fileName, bool firstFile);

// Reads the interval-peak file: per row the date-time, then peak and frequency of X, Y and Z.
// Arguments and errors as ReadDmtPeakFile.
ReadResult ReadDmtIntPeakValuesFile(const std::string& fileName, bool firstFile);

}  // namespace tembrix
