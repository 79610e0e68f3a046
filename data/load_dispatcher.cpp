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

enum class Reader {
  kDmtPeak,
  kSeg2,
  kSegy,
  kInstantel,
  kSyscom,
  kSigicom,
  kVibraScope,
  kMenhir,
  kOwnTimeSeries,
  kOmnidots,
  kFreeForm,
  kNone,
};

Reader ChooseReader(const LoadOptions& options) {
  if (options.kind == DataKind::kPeak && options.dataFormat == 0) return Reader::kDmtPeak;
  switch (options.dataFormat) {
    case 0:
      return Reader::kSeg2;
    case 9:
      return Reader::kSegy;
    case 1:
      return Reader::kInstantel;
    case 2:
      return Reader::kSyscom;
    case 3:
      return Reader::kSigicom;
    case 4:
      return Reader::kVibraScope;
    case 5:
      return Reader::kMenhir;
    case 6:
      return Reader::kOwnTimeSeries;
    case 7:
      return Reader::kOmnidots;
    case 8:
      return Reader::kFreeForm;
    default:
      return Reader::kNone;
  }
}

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

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/' && !name.empty() && name.front() == '/') return folder + name.substr(1);
  if (folder.back() == '/') return folder + name;
  return folder + '/' + name;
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
  const bool selection = choice == FileChoice::kSelectedFiles;
  const bool peakSelection = selection && options.kind == DataKind::kPeak;
  const DataKind kind = options.kind;
  switch (ChooseReader(options)) {
    case Reader::kSeg2:
      return ReadMultiTraceFile(fileName, showErrors, options, MultiTraceFormat::kSeg2);
    case Reader::kSegy:
      return ReadMultiTraceFile(fileName, showErrors, options, MultiTraceFormat::kSegy);
    case Reader::kFreeForm:
      return ReadFreeFormat(fileName, showErrors, options.freeFormat);
    case Reader::kDmtPeak: {
      ReaderOutcome outcome = ReadTextFormat(fileName, showErrors, options, selection, ReadDmtFile);
      for (MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) trace->NoOfSamples = NumberOfSamples;
      return outcome;
    }
    case Reader::kInstantel:
      return ReadTextFormat(fileName, showErrors, options, peakSelection,
                            [kind](const std::string& path, bool firstFile) {
                              return ReadInstantelFile(path, kind, firstFile);
                            });
    case Reader::kSyscom:
      return ReadTextFormat(fileName, showErrors, options, peakSelection,
                            [kind](const std::string& path, bool firstFile) {
                              return ReadSyscomFile(path, kind, firstFile);
                            });
    case Reader::kSigicom:
      return ReadTextFormat(fileName, showErrors, options, selection,
                            [kind](const std::string& path, bool firstFile) {
                              return ReadSigicomFile(path, kind, firstFile);
                            });
    case Reader::kVibraScope:
      // Several VibraScope files are joined by the pipeline, never read here as one.
      return ReadTextFormat(
          fileName, showErrors, options, false,
          [kind](const std::string& path, bool) { return ReadVibraScopeFile(path, kind); });
    case Reader::kMenhir:
      return ReadCsvFormat(fileName, showErrors, options, peakSelection, CsvDialect::kMenhir);
    case Reader::kOmnidots:
      return ReadCsvFormat(fileName, showErrors, options, peakSelection, CsvDialect::kOmnidots);
    case Reader::kOwnTimeSeries:
      // The own file reports its own open failure, as every load does, ShowErrors or not.
      return {.loaded = ReadTimeSeriesFile(fileName, kind == DataKind::kPeak)};
    case Reader::kNone:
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

int DataFormatIndex(DataKind kind, std::string_view name) {
  const auto& items = kind == DataKind::kWave ? kWaveDataFormats : kPeakDataFormats;
  if (name.empty()) return -1;
  const auto found = std::find(items.begin(), items.end(), name);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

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
