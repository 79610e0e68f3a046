/*
 * Brings every array a load filled to one length, PaddedLength + 1, with zeros past the samples,
 * and stamps each trace with the record's start and its sample count. FinishLoad first settles
 * NumberOfSamples and PaddedLength, then the start date-time that FinishTrace reads. It then pads
 * the three main traces and only those other arrays the caller names.
 */
#include "data/load_finishing.h"

#include <algorithm>
#include <vector>

#include "data/array_memory.h"
#include "data/fft.h"
#include "data/vibration_funct.h"

namespace tembrix {
namespace {

template <typename T>
void PadWithZeroTail(std::vector<T>& values) {
  // With 1000 samples and a PaddedLength of 1024, the array gets 1025 elements, and elements 1001
  // to 1024 are zero.
  ResizeWithZeroTail(values, static_cast<size_t>(PaddedLength) + 1,
                     static_cast<size_t>(NumberOfSamples) + 1);
}

TDateTime StartOfRecording() {
  if (HeaderDate.empty() || HeaderTime.empty()) return 0.0;
  TDateTime date = 0.0;
  TDateTime time = 0.0;
  if (TryEncodeDate(StartYear, StartMonth, StartDay, date) &&
      TryEncodeTime(StartHour, StartMinute, StartSecond, 0, time)) {
    return date + time;
  }
  // Start values that form no real date or time leave no header text that claims a start.
  HeaderDate.clear();
  HeaderTime.clear();
  return 0.0;
}

void FinishTrace(MeasureSingle& trace) {
  PadWithZeroTail(trace.TraceDataSingle);
  trace.TimeCollect = ImportStartDateTime;
  trace.NoOfSamples = NumberOfSamples;
}

}  // namespace

void FinishLoad(const LoadedArrays& filled) {
  NumberOfSamples = std::max(NumberOfSamples, 0);
  PaddedLength = NextPowerOfTwo(NumberOfSamples);
  if (PaddedLength == 0) {  // more rows than a transform takes: none are kept
    NumberOfSamples = 0;
    // The emptied record still gets the padded length of zero samples, so the arrays are sized by
    // the same rule as any other record.
    PaddedLength = NextPowerOfTwo(0);
  }
  ImportStartDateTime = StartOfRecording();

  for (MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) FinishTrace(*trace);
  if (filled.aux) FinishTrace(AuxTrace);
  if (filled.channel8) FinishTrace(Channel8Trace);
  // The loop is capped at kLastChannelGroup, so a larger lastGroup cannot run past the group
  // arrays.
  for (int group = kFirstChannelGroup; group <= std::min(filled.lastGroup, kLastChannelGroup);
       ++group) {
    FinishTrace(XGroupTraces[group]);
    FinishTrace(YGroupTraces[group]);
    FinishTrace(ZGroupTraces[group]);
  }

  if (filled.frequencies) {
    for (TSingleDynArray* values : {&XFrequencyValues, &YFrequencyValues, &ZFrequencyValues}) {
      PadWithZeroTail(*values);
    }
  }
  if (filled.auxFrequencies) PadWithZeroTail(AuxFrequencyValues);
  if (filled.frequencies2) {
    for (TSingleDynArray* values : {&XFrequencyValues2, &YFrequencyValues2, &ZFrequencyValues2}) {
      PadWithZeroTail(*values);
    }
  }
  if (filled.auxFrequencies2) PadWithZeroTail(AuxFrequencyValues2);
  if (filled.sampleTimes) PadWithZeroTail(SampleTimes);
}

}  // namespace tembrix
