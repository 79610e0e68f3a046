// The data formats of the DataFormat radio group, one table per data kind: the item's caption,
// the reader that takes the file, the byte order of its samples and how several selected files
// become one record. The dispatcher, the file list, the pipeline and the layout all read these
// tables; the file list's pattern is the caption's first three characters.
#pragma once

#include <array>
#include <string_view>

#include "data/data_kind.h"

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

enum class FormatReader {
  kNone,
  kSeg2,
  kSegy,
  kDmtPeak,
  kInstantel,
  kSyscom,
  kSigicom,
  kVibraScope,
  kMenhir,
  kOwnTimeSeries,
  kOmnidots,
  kFreeForm,
};

// How several selected files of a format become one record.
enum class FileJoin {
  kNone,        // only the chosen file is read
  kByReader,    // the reader reads every selected file into one record
  kByPipeline,  // the pipeline loads the files one by one and joins them in time
};

struct DataFormatEntry {
  std::string_view caption;  // empty where the kind has no format at this item
  FormatReader reader;
  bool bigEndian;  // samples and headers are written most significant byte first
  FileJoin join;
  int maxSelectedFiles;  // the most files the reader joins; 0 for no limit of its own
};

using DataFormatTable = std::array<DataFormatEntry, kDataFormatCount>;

// A kind without a format at an item still dispatches to the wave format's reader there; the
// empty caption keeps the main window from asking for it.
// clang-format off
inline constexpr DataFormatTable kWaveDataFormats = {{
    {"seg2",            FormatReader::kSeg2,          false, FileJoin::kByPipeline, 0},
    {"txt-instantel",   FormatReader::kInstantel,     false, FileJoin::kByPipeline, 0},
    {"txt-syscom",      FormatReader::kSyscom,        false, FileJoin::kByPipeline, 0},
    {"txt-sigicom",     FormatReader::kSigicom,       false, FileJoin::kByReader,   3},
    {"csv-VibraScope",  FormatReader::kVibraScope,    false, FileJoin::kByPipeline, 0},
    {"csv-menhir",      FormatReader::kMenhir,        false, FileJoin::kByPipeline, 0},
    {"wav-ostrel",      FormatReader::kOwnTimeSeries, false, FileJoin::kByPipeline, 0},
    {"csv-omnidots",    FormatReader::kOmnidots,      false, FileJoin::kByPipeline, 0},
    {"?\?\?-free form.", FormatReader::kFreeForm,      false, FileJoin::kByPipeline, 0},
    {"sgy",             FormatReader::kSegy,          true,  FileJoin::kByPipeline, 0},
}};
inline constexpr DataFormatTable kPeakDataFormats = {{
    {"csv-DMT",         FormatReader::kDmtPeak,       false, FileJoin::kByReader,   0},
    {"txt-instantel",   FormatReader::kInstantel,     false, FileJoin::kByReader,   0},
    {"txt-syscom",      FormatReader::kSyscom,        false, FileJoin::kByReader,   0},
    {"txt-sigicom",     FormatReader::kSigicom,       false, FileJoin::kByReader,   3},
    {"",                FormatReader::kVibraScope,    false, FileJoin::kNone,       0},
    {"csv-menhir",      FormatReader::kMenhir,        false, FileJoin::kByReader,   0},
    {"",                FormatReader::kOwnTimeSeries, false, FileJoin::kNone,       0},
    {"csv-omnidots",    FormatReader::kOmnidots,      false, FileJoin::kByReader,   0},
    {"",                FormatReader::kFreeForm,      false, FileJoin::kNone,       0},
    {"",                FormatReader::kSegy,          false, FileJoin::kNone,       0},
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
