#include "data/load_dispatcher.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "data/file_helpers.h"
#include "data/multi_trace_load.h"
#include "data/readers/dmt_reader.h"
#include "data/readers/instantel_reader.h"
#include "data/readers/menhir_omnidots_reader.h"
#include "data/readers/sigicom_reader.h"
#include "data/readers/syscom_reader.h"
#include "data/readers/vibrascope_reader.h"
#include "data/timeseries_file.h"
#include "vcl/core/binary_file.h"
#include "vcl/core/message_sink.h"

namespace tembrix {
namespace {

constexpr const char* kOpenErrorPrefix = "error during assigning file ";
constexpr const char* kUnsupportedFormatMessage = "format not supported until now";

// What a reader leaves for the common end of the load.
struct ReaderOutcome {
  bool opened = true;  // false only when the one file of the load could not be opened
  bool loaded = false;
  int lastFilledGroup = 1;
  std::array<bool, kLastChannelGroup + 1> groupButtonShown{};
};

void ResetForLoad() {
  NumberOfChannels = 3;
  for (std::string* text :
       {&HeaderTime, &HeaderDate, &HeaderEndTime, &HeaderEndDate, &HeaderDeviceName,
        &HeaderDeviceSerialNo, &HeaderLocation, &HeaderObserver, &HeaderCompany, &HeaderClient}) {
    text->clear();
  }
  TimeDelay = 0.0f;
  for (std::string& note : HeaderNotes) note.clear();
}

void ReportOpenFailure(const std::string& path, bool showErrors) {
  if (showErrors) ShowErrorBox(kOpenErrorPrefix + path);
}

ReaderOutcome ReadMultiTraceFile(const std::string& fileName, bool showErrors,
                                 const LoadOptions& options, MultiTraceFormat format) {
  ReaderOutcome outcome;
  BinaryFile file;
  if (!file.Open(fileName)) {
    ReportOpenFailure(fileName, showErrors);
    outcome.opened = false;
    return outcome;
  }
  const MultiTraceLoad load = LoadMultiTraceFile(file, format, options, outcome.groupButtonShown);
  outcome.loaded = load.loaded;
  outcome.lastFilledGroup = load.lastFilledGroup;
  return outcome;
}

ReaderOutcome ReadFreeFormat(const std::string& fileName, bool showErrors,
                             const FreeFormatSettings& settings) {
  ReaderOutcome outcome;
  FreeFormLayout layout;
  if (!TakeFreeFormLayout(settings, layout)) return outcome;
  BinaryFile file;
  if (!file.Open(fileName)) {
    ReportOpenFailure(fileName, showErrors);
    outcome.opened = false;
    return outcome;
  }
  BinaryInput input(file);
  outcome.loaded = ReadFreeFormFile(input, layout);
  return outcome;
}

// A text format reads every selected file when the load asks for the selection and the format
// joins files of this kind, else the given file. Failing to open the given file ends the load.
using TextFileReader = std::function<bool(const std::string& path, bool firstFile)>;

ReaderOutcome ReadTextFormat(const std::string& fileName, bool showErrors,
                             const LoadOptions& options, bool readSelection,
                             const TextFileReader& readFile) {
  ReaderOutcome outcome;
  if (readSelection) {
    outcome.loaded = ReadSelectedFiles(options, showErrors, readFile);
    return outcome;
  }
  if (!FileCanBeOpened(fileName)) {
    ReportOpenFailure(fileName, showErrors);
    outcome.opened = false;
    return outcome;
  }
  outcome.loaded = readFile(fileName, true);
  return outcome;
}

bool ReadDmtFile(const std::string& path, bool firstFile) {
  return IsDmtIntPeakValuesFile(path) ? ReadDmtIntPeakValuesFile(path, firstFile)
                                      : ReadDmtPeakFile(path, firstFile);
}

// Menhir and Omnidots: the given file must open even when the selection is read.
ReaderOutcome ReadCsvFormat(const std::string& fileName, bool showErrors,
                            const LoadOptions& options, bool readSelection, CsvDialect dialect) {
  if (!FileCanBeOpened(fileName)) {
    ReportOpenFailure(fileName, showErrors);
    return {.opened = false};
  }
  ReaderOutcome outcome;
  if (options.kind == DataKind::kWave) {
    outcome.loaded = ReadCsvWaveFile(fileName, dialect);
  } else {
    outcome = ReadTextFormat(fileName, showErrors, options, readSelection,
                             [dialect](const std::string& path, bool firstFile) {
                               return ReadCsvPeakFile(path, firstFile, dialect);
                             });
  }
  if (options.sorting != kSortingXyz) SortMeasurementComponents(options.sorting, options.kind);
  return outcome;
}

ReaderOutcome ReadWithReader(const std::string& fileName, bool showErrors,
                             const LoadOptions& options, FileChoice choice) {
  const DataKind kind = options.kind;
  const DataFormatEntry& format = DataFormatAt(kind, options.dataFormat);
  // Only a format whose reader joins files reads the selection; the others read the given file.
  const bool selection = choice == FileChoice::kSelectedFiles && format.join == FileJoin::kByReader;
  switch (format.reader) {
    case FormatReader::kSeg2:
      return ReadMultiTraceFile(fileName, showErrors, options, MultiTraceFormat::kSeg2);
    case FormatReader::kSegy:
      return ReadMultiTraceFile(fileName, showErrors, options, MultiTraceFormat::kSegy);
    case FormatReader::kFreeForm:
      return ReadFreeFormat(fileName, showErrors, options.freeFormat);
    case FormatReader::kDmtPeak: {
      ReaderOutcome outcome = ReadTextFormat(fileName, showErrors, options, selection, ReadDmtFile);
      for (MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) trace->NoOfSamples = NumberOfSamples;
      return outcome;
    }
    case FormatReader::kInstantel:
      return ReadTextFormat(fileName, showErrors, options, selection,
                            [kind](const std::string& path, bool firstFile) {
                              return ReadInstantelFile(path, kind, firstFile);
                            });
    case FormatReader::kSyscom:
      return ReadTextFormat(fileName, showErrors, options, selection,
                            [kind](const std::string& path, bool firstFile) {
                              return ReadSyscomFile(path, kind, firstFile);
                            });
    case FormatReader::kSigicom:
      return ReadTextFormat(fileName, showErrors, options, selection,
                            [kind](const std::string& path, bool firstFile) {
                              return ReadSigicomFile(path, kind, firstFile);
                            });
    case FormatReader::kVibraScope:
      return ReadTextFormat(
          fileName, showErrors, options, selection,
          [kind](const std::string& path, bool) { return ReadVibraScopeFile(path, kind); });
    case FormatReader::kMenhir:
      return ReadCsvFormat(fileName, showErrors, options, selection, CsvDialect::kMenhir);
    case FormatReader::kOmnidots:
      return ReadCsvFormat(fileName, showErrors, options, selection, CsvDialect::kOmnidots);
    case FormatReader::kOwnTimeSeries:
      // The own file reports its own open failure, as every load does, ShowErrors or not.
      return {.loaded = ReadTimeSeriesFile(fileName, kind == DataKind::kPeak)};
    case FormatReader::kNone:
      break;
  }
  ShowErrorBox(kUnsupportedFormatMessage);
  return {};
}

void CopySamples(TSingleDynArray& target, const TSingleDynArray& source, int32_t count) {
  const int64_t last = std::min({int64_t{count}, static_cast<int64_t>(target.size()) - 1,
                                 static_cast<int64_t>(source.size()) - 1});
  for (int64_t i = 1; i <= last; ++i) target[i] = source[i];
}

// X, Y and Z (and with 8 channels Aux) take the samples of channel group `group`; peak data of
// group 2 also take its frequency columns.
void ShowChannelGroup(int group, DataKind kind) {
  CopySamples(XTrace.TraceDataSingle, XGroupTraces[group].TraceDataSingle, NumberOfSamples);
  CopySamples(YTrace.TraceDataSingle, YGroupTraces[group].TraceDataSingle, NumberOfSamples);
  CopySamples(ZTrace.TraceDataSingle, ZGroupTraces[group].TraceDataSingle, NumberOfSamples);
  if (NumberOfChannels == 8) {
    CopySamples(AuxTrace.TraceDataSingle, Channel8Trace.TraceDataSingle, NumberOfSamples);
  }
  if (kind != DataKind::kPeak || group != 2) return;
  CopySamples(XFrequencyValues, XFrequencyValues2, NumberOfSamples);
  CopySamples(YFrequencyValues, YFrequencyValues2, NumberOfSamples);
  CopySamples(ZFrequencyValues, ZFrequencyValues2, NumberOfSamples);
  if (NumberOfChannels == 8) CopySamples(AuxFrequencyValues, AuxFrequencyValues2, NumberOfSamples);
}

// The common end of every load that got as far as a reader.
void DecideButtons(const ReaderOutcome& read, const LoadOptions& options, LoadOutcome& outcome) {
  outcome.buttonsDecided = true;
  outcome.showAux = NumberOfChannels == 4 || NumberOfChannels == 8;
  outcome.showGroupButton = read.groupButtonShown;
  if (NumberOfChannels < 6) {
    outcome.showGroupButton.fill(false);
    outcome.releaseGroupButtons = true;
    return;
  }
  outcome.showGroupButton[2] = true;
  int group = options.askedGroup;
  if (group > 1 && group > read.lastFilledGroup) {
    // A group this record does not have would show what an earlier load left there.
    outcome.releaseGroupButtons = true;
    group = 1;
  }
  if (group > 1 && NumberOfSamples > 0) ShowChannelGroup(group, options.kind);
  outcome.shownGroup = group;
}

}  // namespace

LoadOutcome LoadMeasurementFile(const std::string& fileName, bool showErrors,
                                const LoadOptions& options, FileChoice choice) {
  ResetForLoad();
  LoadOutcome outcome;
  ReaderOutcome read = ReadWithReader(fileName, showErrors, options, choice);
  if (!read.opened) return outcome;
  // Records with more channels from readers other than the trace loop hold channel group 2.
  if (read.lastFilledGroup == 1 && NumberOfChannels >= 6) read.lastFilledGroup = 2;
  outcome.loaded = read.loaded;
  DecideButtons(read, options, outcome);
  return outcome;
}

bool ReadSelectedFiles(
    const LoadOptions& options, bool showErrors,
    const std::function<bool(const std::string& path, bool firstFile)>& readFile) {
  bool anyLoaded = false;
  for (const std::string& name : options.selectedNames) {
    const std::string path = JoinPath(options.folder, name);
    if (!FileCanBeOpened(path)) {
      ReportOpenFailure(path, showErrors);
      break;
    }
    if (readFile(path, !anyLoaded)) anyLoaded = true;
  }
  return anyLoaded;
}

void SortComponents(TSingleDynArray& a, TSingleDynArray& b, TSingleDynArray& c, int sorting) {
  switch (sorting) {
    case kSortingZyx:
      std::swap(a, c);
      break;
    case kSortingZxy:  // a := b, b := c, c := a
      std::swap(a, b);
      std::swap(b, c);
      break;
    case kSortingYzx:  // a := c, b := a, c := b
      std::swap(a, c);
      std::swap(b, c);
      break;
    default:
      break;
  }
}

void SortComponents(MeasureSingle& a, MeasureSingle& b, MeasureSingle& c, int sorting) {
  SortComponents(a.TraceDataSingle, b.TraceDataSingle, c.TraceDataSingle, sorting);
}

void SortMeasurementComponents(int sorting, DataKind kind) {
  SortComponents(XTrace, YTrace, ZTrace, sorting);
  if (kind == DataKind::kPeak) {
    SortComponents(XFrequencyValues, YFrequencyValues, ZFrequencyValues, sorting);
  }
}

}  // namespace tembrix
