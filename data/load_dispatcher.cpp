#include "data/load_dispatcher.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "data/components.h"
#include "data/file_helpers.h"
#include "data/load_finishing.h"
#include "vcl/core/conversions.h"

namespace tembrix {
namespace {

constexpr const char* kUnsupportedFormatMessage = "format not supported until now";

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

// A load that failed leaves no record: no samples the reader took from the file before it failed,
// nor the interval of the load before, stay to be taken for the file's values. The header texts
// are the file's own.
void LeaveEmptyRecord(DataKind kind) {
  NumberOfChannels = 3;
  NumberOfSamples = 0;
  TimeIncrement = 0.0f;
  const bool peak = kind == DataKind::kPeak;
  FinishLoad({.frequencies = peak, .sampleTimes = peak});
}

// The errors of `report` the user is told of, in the order they arose. A file that cannot be
// opened is told only where `openFailuresShown`.
std::vector<LoadError> ErrorsToShow(const LoadReport& report, bool openFailuresShown) {
  std::vector<LoadError> shown;
  for (const LoadError& error : report.Errors()) {
    if (error.problem == LoadProblem::kCannotOpen && !openFailuresShown) continue;
    shown.push_back(error);
  }
  return shown;
}

// The reading of one load: the format's reader on the given file or on the selection. Each
// file's errors join `report` as soon as the file is read, so that an error raised by a later
// file (a value that does not convert) finds them there.
struct FormatRead {
  bool opened = true;  // false only when the one file of the load could not be opened
  bool loaded = false;
  ChannelGroupsRead groups = {};
};

FormatRead ReadWithFormat(const std::string& fileName, const LoadOptions& options,
                          FileChoice choice, LoadReport& report) {
  const DataFormatEntry& format = DataFormatAt(options.kind, options.dataFormat);
  if (format.read == nullptr) {
    report.Add(LoadProblem::kUnsupported, kUnsupportedFormatMessage);
    return {};
  }
  const auto readFile = [&](const std::string& path, bool firstFile) {
    ReadResult result = format.read(path, options, firstFile);
    result.report.NameFile(path);
    return result;
  };
  // Only a format whose reader joins files reads the selection; the others read the given file.
  const bool selection = choice == FileChoice::kSelectedFiles && format.join == FileJoin::kByReader;
  if ((!selection || format.openFailure == OpenFailure::kGivenFileFirst) &&
      !FileCanBeOpened(fileName)) {
    report.Append(ReadResult::CannotOpen(fileName).report);
    return {.opened = false};
  }
  FormatRead read;
  if (selection) {
    read.loaded = ReadSelectedFiles(options, readFile, report);
  } else {
    ReadResult result = readFile(fileName, true);
    report.Append(result.report);
    read.loaded = result.loaded;
    read.groups = result.groups;
  }
  if (format.complete) format.complete(options);
  return read;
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
void DecideButtons(const FormatRead& read, const LoadOptions& options, LoadOutcome& outcome) {
  outcome.buttonsDecided = true;
  outcome.showAux = HasAuxChannel(NumberOfChannels);
  outcome.showGroupButton = read.groups.buttonShown;
  if (NumberOfChannels < 6) {
    outcome.showGroupButton.fill(false);
    outcome.releaseGroupButtons = true;
    return;
  }
  outcome.showGroupButton[2] = true;
  int group = options.askedGroup;
  if (group > 1 && group > read.groups.lastFilledGroup) {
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
  LoadReport report;
  const bool openFailuresShown =
      showErrors ||
      DataFormatAt(options.kind, options.dataFormat).openFailure == OpenFailure::kAlwaysByReader;
  FormatRead read;
  try {
    read = ReadWithFormat(fileName, options, choice, report);
  } catch (const EConvertError& error) {
    // The files before the one that raised have had their say; the reader has finished the rows
    // before the value, but a load that stopped there is no record.
    report.Add({LoadProblem::kConversion, error.what(), error.File(), error.Line()});
    outcome.errors = ErrorsToShow(report, openFailuresShown);
    LeaveEmptyRecord(options.kind);
    return outcome;
  }
  outcome.errors = ErrorsToShow(report, openFailuresShown);
  if (!read.opened) return outcome;
  if (!read.loaded) LeaveEmptyRecord(options.kind);
  // Records with more channels from readers other than the trace loop hold channel group 2.
  if (read.groups.lastFilledGroup == 1 && NumberOfChannels >= 6) read.groups.lastFilledGroup = 2;
  outcome.loaded = read.loaded;
  DecideButtons(read, options, outcome);
  return outcome;
}

bool ReadSelectedFiles(const LoadOptions& options, const SelectedFileReader& readFile,
                       LoadReport& report) {
  bool anyLoaded = false;
  for (const std::string& name : options.selectedNames) {
    const ReadResult result = readFile(JoinPath(options.folder, name), !anyLoaded);
    report.Append(result.report);
    if (result.report.Has(LoadProblem::kCannotOpen)) break;
    if (result.loaded) anyLoaded = true;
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
