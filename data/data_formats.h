// The data formats of the DataFormat radio group, one table per data kind: the item's caption,
// the reader that takes the file and what completes its load, the byte order of its samples, how
// several selected files become one record and who reports a file that cannot be opened. The
// dispatcher, the file list, the pipeline and the layout all read these tables; the file list's
// pattern is the caption's first three characters.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/data_kind.h"
#include "data/format_readers.h"

namespace tembrix {

// The positions of DataFormat's items. A position names one format of each kind: item 0 is SEG-2
// for wave data and the DMT export for peak data.
enum DataFormatItem : int {
  kSeg2Item = 0,
  kDmtItem = 0,
  kInstantelItem = 1,
  kSyscomItem = 2,
  kSigicomItem = 3,
  kVibraScopeItem = 4,
  kMenhirItem = 5,
  kOwnFileItem = 6,
  kOmnidotsItem = 7,
  kFreeFormItem = 8,
  kSegyItem = 9,
  kDataFormatCount = 10,
};

// How several selected files of a format become one record.
enum class FileJoin {
  kNone,        // only the chosen file is read
  kByReader,    // the reader reads every selected file into one record
  kByPipeline,  // the pipeline loads the files one by one and joins them in time
};

// Who reports a file of the load that cannot be opened.
enum class OpenFailure {
  kByLoad,          // the load, when it is asked to show errors
  kGivenFileFirst,  // the same, and the given file must open even when the selection is read
  kAlwaysByReader,  // the reader, whether the load shows errors or not
};

// Reads one file of the format into the current measurement; `firstFile` false appends it to the
// files read before where the reader joins files.
using FormatFileReader = ReadResult (*)(const std::string& path, const LoadOptions& options,
                                        bool firstFile);
// Completes the record once the load's files were read.
using FormatLoadCompletion = void (*)(const LoadOptions& options);

struct DataFormatEntry {
  std::string_view caption;       // empty where the kind has no format at this item
  FormatFileReader read;          // nullptr: no reader
  FormatLoadCompletion complete;  // nullptr: nothing to complete
  bool bigEndian;                 // samples and headers are written most significant byte first
  FileJoin join;
  int maxSelectedFiles;  // the most files the reader joins; 0 for no limit of its own
  OpenFailure openFailure;
};

using DataFormatTable = std::array<DataFormatEntry, kDataFormatCount>;

// A kind without a format at an item still dispatches to the wave format's reader there; the
// empty caption keeps the main window from asking for it.
// clang-format off
inline constexpr DataFormatTable kWaveDataFormats = {{
    {"seg2",             ReadSeg2Record,          nullptr,         false, FileJoin::kByPipeline, 0, OpenFailure::kByLoad},
    {"txt-instantel",    ReadInstantelRecord,     nullptr,         false, FileJoin::kByPipeline, 0, OpenFailure::kByLoad},
    {"txt-syscom",       ReadSyscomRecord,        nullptr,         false, FileJoin::kByPipeline, 0, OpenFailure::kByLoad},
    {"txt-sigicom",      ReadSigicomRecord,       nullptr,         false, FileJoin::kByReader,   3, OpenFailure::kByLoad},
    {"csv-VibraScope",   ReadVibraScopeRecord,    nullptr,         false, FileJoin::kByPipeline, 0, OpenFailure::kByLoad},
    {"csv-menhir",       ReadMenhirRecord,        CompleteCsvLoad, false, FileJoin::kByPipeline, 0, OpenFailure::kGivenFileFirst},
    {"wav-ostrel",       ReadOwnTimeSeriesRecord, nullptr,         false, FileJoin::kByPipeline, 0, OpenFailure::kAlwaysByReader},
    {"csv-omnidots",     ReadOmnidotsRecord,      CompleteCsvLoad, false, FileJoin::kByPipeline, 0, OpenFailure::kGivenFileFirst},
    {"?\?\?-free form.", ReadFreeFormRecord,      nullptr,         false, FileJoin::kByPipeline, 0, OpenFailure::kByLoad},
    {"sgy",              ReadSegyRecord,          nullptr,         true,  FileJoin::kByPipeline, 0, OpenFailure::kByLoad},
}};
inline constexpr DataFormatTable kPeakDataFormats = {{
    {"csv-DMT",          ReadDmtRecord,           CompleteDmtLoad, false, FileJoin::kByReader,   0, OpenFailure::kByLoad},
    {"txt-instantel",    ReadInstantelRecord,     nullptr,         false, FileJoin::kByReader,   0, OpenFailure::kByLoad},
    {"txt-syscom",       ReadSyscomRecord,        nullptr,         false, FileJoin::kByReader,   0, OpenFailure::kByLoad},
    {"txt-sigicom",      ReadSigicomRecord,       nullptr,         false, FileJoin::kByReader,   3, OpenFailure::kByLoad},
    {"",                 ReadVibraScopeRecord,    nullptr,         false, FileJoin::kNone,       0, OpenFailure::kByLoad},
    {"csv-menhir",       ReadMenhirRecord,        CompleteCsvLoad, false, FileJoin::kByReader,   0, OpenFailure::kGivenFileFirst},
    {"",                 ReadOwnTimeSeriesRecord, nullptr,         false, FileJoin::kNone,       0, OpenFailure::kAlwaysByReader},
    {"csv-omnidots",     ReadOmnidotsRecord,      CompleteCsvLoad, false, FileJoin::kByReader,   0, OpenFailure::kGivenFileFirst},
    {"",                 ReadFreeFormRecord,      nullptr,         false, FileJoin::kNone,       0, OpenFailure::kByLoad},
    {"",                 ReadSegyRecord,          nullptr,         false, FileJoin::kNone,       0, OpenFailure::kByLoad},
}};
// clang-format on

const DataFormatTable& DataFormats(DataKind kind);

// The format at `item` of `kind`; an item outside the list is a format without a reader.
const DataFormatEntry& DataFormatAt(DataKind kind, int item);

// The item index of the format captioned `name` in the list of `kind`, or -1.
int DataFormatIndex(DataKind kind, std::string_view name);

// Choosing a wave format sets the byte order the binary readers use (SwapBytes and
// SegyHeaderSwapBytes); choosing a peak format keeps the order of the last wave format, as peak
// data are text.
void SelectByteOrder(DataKind kind, int item);

}  // namespace tembrix
