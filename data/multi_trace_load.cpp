#include "data/multi_trace_load.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "data/array_memory.h"
#include "data/fft.h"
#include "data/load_dispatcher.h"
#include "data/load_finishing.h"
#include "data/readers/sample_block.h"
#include "data/readers/segy_reader.h"
#include "vcl/core/binary_file.h"

namespace tembrix {
namespace {

constexpr int kMaxTraces = 24;
constexpr int kOneChannelTraces = 3;
constexpr const char* kNoTraceMessage = "error during reading traceheader";
constexpr const char* kCutDataMessage =
    "error during reading tracedata - the file ends before all samples of its traces";
constexpr const char* kCutTraceMessage =
    "error during reading traceheader - the file ends before all its traces";

int GroupOfTrace(int trace) { return trace <= 3 ? 1 : (trace - 1) / 3 + 1; }

// Trace 1 to 3 are X, Y and Z; from trace 4 on every three traces form a channel group.
MeasureSingle& TraceSlot(int trace) {
  if (trace == 1) return XTrace;
  if (trace == 2) return YTrace;
  if (trace == 3) return ZTrace;
  const int group = GroupOfTrace(trace);
  if (trace % 3 == 1) return XGroupTraces[group];
  if (trace % 3 == 2) return YGroupTraces[group];
  return ZGroupTraces[group];
}

// The arrays of a group are sized from the sample count of its first trace; what each trace does
// not fill becomes zero once it is read. Its tail's pages are handed back only then, after the
// samples are in: handing them back first breaks up the huge pages that also hold samples, whose
// small pages would then be mapped again one by one as the samples are read.
void SizeGroup(int group) {
  const int firstTrace = group == 1 ? 1 : 3 * group - 2;
  for (int trace = firstTrace; trace < firstTrace + 3; ++trace) {
    ResizeInHugePages(TraceSlot(trace).TraceDataSingle, static_cast<size_t>(PaddedLength) + 1);
  }
}

// Clears what the arrays sized for the traces hold besides samples: element 0, and the arrays of
// the last group's traces that the file did not have. Each trace read ends in zeros already.
void ClearUnfilledSamples(int traces) {
  const int sizedTraces = 3 * GroupOfTrace(std::max(traces, 3));
  for (int t = 1; t <= sizedTraces; ++t) {
    TSingleDynArray& data = TraceSlot(t).TraceDataSingle;
    if (t > traces) ResizeWithZeroTail(data, data.size(), 1);
    if (!data.empty()) data[0] = 0.0f;
  }
}

// Copies only the record's samples: the tails are zero, and half of these arrays.
void CopyRecordSamples(const MeasureSingle& source, MeasureSingle& target) {
  const TSingleDynArray& samples = source.TraceDataSingle;
  const size_t count = std::min(samples.size(), static_cast<size_t>(NumberOfSamples) + 1);
  ResizeWithZeroTail(target.TraceDataSingle, samples.size(), count);
  std::copy(samples.begin(), samples.begin() + count, target.TraceDataSingle.begin());
}

ReadResult EmptyRecord(ReadResult failed) {
  NumberOfSamples = 0;
  NumberOfChannels = 3;
  FinishLoad();
  failed.loaded = false;
  failed.groups = {};
  return failed;
}

// A file still being written, or broken off in a copy: zeros in place of the missing traces or
// samples would pass for a quiet recording. Its one box is the error; a notice about data that
// is not kept would only come first.
ReadResult CutFile(ReadResult failed, const char* message) {
  failed.report.DropNotices();
  failed.report.Add(LoadProblem::kDamaged, message);
  return EmptyRecord(std::move(failed));
}

// An 8-channel record is X, Y, Z, Aux (traces 1 to 4), group 2 (traces 5 to 7) and the eighth
// channel; the trace loop has put traces 5 to 8 into group 2 and the first two of group 3.
void RegroupEightChannels() {
  XGroupTraces[2].TraceDataSingle = YGroupTraces[2].TraceDataSingle;
  YGroupTraces[2].TraceDataSingle = ZGroupTraces[2].TraceDataSingle;
  ZGroupTraces[2].TraceDataSingle = XGroupTraces[3].TraceDataSingle;
  Channel8Trace.TraceDataSingle = YGroupTraces[3].TraceDataSingle;
}

// What the trace loop met.
struct TracesRead {
  int traces = 0;
  bool toTheEnd = false;    // the loop ended at the end of the file
  bool moreTraces = false;  // a trace follows the last a record holds
  int64_t longestTrace = 0;
};

// What the load tells of a file it reads in part: traces longer than a trace keeps, more traces
// than a record holds, or a SEG-Y file of fewer traces than one of its ensembles declares (the
// first traces of a shot, or a file a monitor is still writing). SEG-Y declares no trace count:
// a file of whole traces is read as it stands.
void NoteTracesLeftOut(const TracesRead& read, MultiTraceFormat format, const SegyFileHeader& segy,
                       LoadReport& report) {
  if (read.longestTrace > kMaxTraceSamples) {
    report.Notice("the traces hold up to " + std::to_string(read.longestTrace) +
                  " samples - the first " + std::to_string(kMaxTraceSamples) +
                  " samples of each trace were loaded");
  }
  if (read.moreTraces) {
    report.Notice("the file holds more than " + std::to_string(kMaxTraces) +
                  " traces - traces 1 to " + std::to_string(kMaxTraces) + " were loaded");
  } else if (format == MultiTraceFormat::kSegy && read.toTheEnd &&
             read.traces < segy.tracesPerEnsemble) {
    report.Notice("the file holds " + std::to_string(read.traces) + " of the " +
                  std::to_string(segy.tracesPerEnsemble) + " traces of one ensemble");
  }
}

void SortAllComponents(int traces, int sorting) {
  if (sorting == kSortingXyz || traces < 3) return;
  SortComponents(XTrace, YTrace, ZTrace, sorting);
  if (traces < 6) return;
  for (int group = 2; group <= GroupOfTrace(traces); ++group) {
    SortComponents(XGroupTraces[group], YGroupTraces[group], ZGroupTraces[group], sorting);
  }
}

}  // namespace

ReadResult LoadMultiTraceFile(const std::string& path, MultiTraceFormat format,
                              const LoadOptions& options) {
  BinaryFile binaryFile;
  if (!binaryFile.Open(path)) return ReadResult::CannotOpen(path);
  ReadResult result;
  LoadReport& report = result.report;
  std::array<bool, kLastChannelGroup + 1>& groupButtonShown = result.groups.buttonShown;
  BinaryInput file(binaryFile);
  Seg2ReaderState seg2;
  SegyFileHeader segy;
  bool headersRead = true;
  if (format == MultiTraceFormat::kSeg2) {
    int32_t declaredTraces = 0;  // the traces are counted as they are found instead
    headersRead = ReadSeg2FileDescriptor(file, options.seg2, seg2, declaredTraces, report);
  } else if (!ReadSegyFileHeaders(file, segy, report)) {
    return EmptyRecord(std::move(result));
  }

  const int traceLimit = options.seg2SingleChannel ? kOneChannelTraces : kMaxTraces;
  int traces = 0;
  std::array<int32_t, kMaxTraces + 1> stored{};
  int64_t nonFinite = 0;
  int64_t longestTrace = 0;
  // The first trace is looked for even at the end of the file, so that a file without any
  // trace says so; after a failed file descriptor that has said it already.
  bool traceFailed = false;  // the loop ended at a damaged trace inside the file
  while (traces < traceLimit && (!file.Eof() || (traces == 0 && headersRead))) {
    int32_t sampleCount = segy.sampleCount;
    if (format == MultiTraceFormat::kSeg2) {
      const Seg2Descriptor descriptor = ReadSeg2TraceDescriptor(
          file, options.seg2, seg2, sampleCount, TimeIncrement, TimeDelay, report);
      if (descriptor == Seg2Descriptor::kCut) return CutFile(std::move(result), kCutTraceMessage);
      if (descriptor == Seg2Descriptor::kFailed) {
        traceFailed = true;
        break;
      }
    } else if (file.Eof()) {
      report.Add(LoadProblem::kDamaged, kNoTraceMessage);
      break;
    }
    ++traces;
    longestTrace = std::max<int64_t>(longestTrace, sampleCount);
    NumberOfSamples = std::clamp(sampleCount, 0, kMaxTraceSamples);
    PaddedLength = NextPowerOfTwo(NumberOfSamples);
    const int group = GroupOfTrace(traces);
    if (traces == 1 || (traces >= 4 && traces % 3 == 1)) SizeGroup(group);
    MeasureSingle& trace = TraceSlot(traces);
    const TraceSamples read = format == MultiTraceFormat::kSeg2
                                  ? ReadSeg2TraceData(file, options.seg2, seg2, trace, sampleCount)
                                  : ReadSegyTrace(file, trace, segy, traces, report);
    if (read.cut) return CutFile(std::move(result), kCutDataMessage);
    stored[traces] = read.stored;
    nonFinite += read.nonFinite;
    // Past its own samples the trace ends in zeros whatever the record's length turns out to be.
    TSingleDynArray& samples = trace.TraceDataSingle;
    ResizeWithZeroTail(samples, samples.size(), static_cast<size_t>(read.stored) + 1);
    if (traces >= 4) {
      groupButtonShown[group] = true;
      NumberOfChannels = traces;
    }
  }
  if (traces == 0) return EmptyRecord(std::move(result));
  if (format == MultiTraceFormat::kSeg2 && !traceFailed && traces < traceLimit &&
      Seg2PointsPastTheEnd(seg2, traces, file.Size())) {
    return CutFile(std::move(result), kCutTraceMessage);
  }
  // Past trace 24 the file is only looked at: its next trace has been found, or bytes follow.
  const TracesRead seen = {.traces = traces,
                           .toTheEnd = !traceFailed && traces < traceLimit,
                           .moreTraces = traces == kMaxTraces && !file.Eof(),
                           .longestTrace = longestTrace};

  // Traces of one file may differ in length: the record is as long as its longest trace.
  if (format == MultiTraceFormat::kSeg2) {
    NumberOfSamples = *std::max_element(stored.begin(), stored.end());
  }
  ClearUnfilledSamples(traces);
  if (traces >= 4) CopyRecordSamples(XGroupTraces[2], AuxTrace);
  FinishLoad({.aux = traces >= 4, .channel8 = traces == 8, .lastGroup = GroupOfTrace(traces)});
  if (traces == 8) {
    RegroupEightChannels();
    groupButtonShown[3] = false;
  }
  if (traces == 4) groupButtonShown[2] = false;
  SortAllComponents(traces, options.sorting);
  if (nonFinite > 0) report.Notice(NonFiniteSamplesNotice(nonFinite));
  NoteTracesLeftOut(seen, format, segy, report);
  result.loaded = true;
  result.groups.lastFilledGroup = traces == 8 ? 2 : GroupOfTrace(traces);
  return result;
}

}  // namespace tembrix
