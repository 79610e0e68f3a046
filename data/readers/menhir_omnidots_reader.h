// The CSV exports of Menhir and Omnidots monitors, wave data (one row per sample with its date
// and time) and peak data (one row per interval). One reader per data kind serves both devices;
// the dialect says how a line is split and where the rows start.
#pragma once

#include <string>

#include "data/load_result.h"

namespace tembrix {

enum class CsvDialect {
  kMenhir = 0,    // ';' between fields, decimal commas, dates dd.mm.yyyy
  kOmnidots = 1,  // ',' between fields, fields in double quotes, ISO dates yyyy-mm-dd
};

// Reads a wave file: a header line, then date, time, X, Y, Z per row. The sample interval is
// that of the first two rows. Returns false after an error box when the file cannot be read; a
// value or row date that does not convert raises EConvertError after the rows before it have
// been kept and the record finished.
ReadResult ReadCsvWaveFile(const std::string& fileName, CsvDialect dialect);

// Reads a peak file; `firstFile` false appends its rows to those of the files before. Menhir
// rows follow one header line, Omnidots rows the line that begins with "Datum". Errors as
// ReadCsvWaveFile.
ReadResult ReadCsvPeakFile(const std::string& fileName, bool firstFile, CsvDialect dialect);

}  // namespace tembrix
