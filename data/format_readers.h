// The reader of each data format as its row of the format table calls it: one file's path, the
// load's options, and whether the file starts the record or is appended to the files before.
#pragma once

#include <string>

namespace tembrix {

struct LoadOptions;
struct ReadResult;

ReadResult ReadSeg2Record(const std::string& path, const LoadOptions& options, bool firstFile);
ReadResult ReadSegyRecord(const std::string& path, const LoadOptions& options, bool firstFile);
ReadResult ReadFreeFormRecord(const std::string& path, const LoadOptions& options, bool firstFile);
// DMT peak files: a file named "intpeakvalues..." with the interval-peak reader, any other with
// the peak reader.
ReadResult ReadDmtRecord(const std::string& path, const LoadOptions& options, bool firstFile);
ReadResult ReadInstantelRecord(const std::string& path, const LoadOptions& options, bool firstFile);
ReadResult ReadSyscomRecord(const std::string& path, const LoadOptions& options, bool firstFile);
ReadResult ReadSigicomRecord(const std::string& path, const LoadOptions& options, bool firstFile);
ReadResult ReadVibraScopeRecord(const std::string& path, const LoadOptions& options,
                                bool firstFile);
ReadResult ReadMenhirRecord(const std::string& path, const LoadOptions& options, bool firstFile);
ReadResult ReadOmnidotsRecord(const std::string& path, const LoadOptions& options, bool firstFile);
ReadResult ReadOwnTimeSeriesRecord(const std::string& path, const LoadOptions& options,
                                   bool firstFile);

// After the files of a DMT load: their sample count on X, Y and Z.
void CompleteDmtLoad(const LoadOptions& options);
// After the files of a Menhir or Omnidots load: the components in the order of the options.
void CompleteCsvLoad(const LoadOptions& options);

}  // namespace tembrix
