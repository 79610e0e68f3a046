// The steps with which every reader ends a load, on success and on error alike, so that the
// transforms always find a zero-padded record of PaddedLength values.
#pragma once

namespace tembrix {

// The arrays a load filled besides the samples of XTrace, YTrace and ZTrace, which every load
// fills. Example: FinishLoad({.aux = true, .sampleTimes = true}).
struct LoadedArrays {
  bool aux = false;              // AuxTrace
  bool channel8 = false;         // Channel8Trace
  int lastGroup = 1;             // the group traces 2 .. lastGroup; 1 for none
  bool frequencies = false;      // XFrequencyValues, YFrequencyValues, ZFrequencyValues
  bool auxFrequencies = false;   // AuxFrequencyValues
  bool frequencies2 = false;     // XFrequencyValues2, YFrequencyValues2, ZFrequencyValues2
  bool auxFrequencies2 = false;  // AuxFrequencyValues2
  bool sampleTimes = false;      // SampleTimes
};

// 1. A negative NumberOfSamples counts as 0; PaddedLength := NextPowerOfTwo(NumberOfSamples)
//    (a count the FFT cannot take leaves an empty record).
// 2. Every filled array gets PaddedLength + 1 elements, zero from NumberOfSamples + 1 on, so a
//    shorter load after a longer one keeps no stale samples.
// 3. ImportStartDateTime := the Start values as a date-time, or 0 when HeaderDate or HeaderTime
//    is empty. Start values that form no real date or time also give 0 and empty HeaderDate and
//    HeaderTime, so no header shows a start the record does not have.
// 4. TimeCollect := ImportStartDateTime and NoOfSamples := NumberOfSamples for every filled trace.
void FinishLoad(const LoadedArrays& filled = {});

}  // namespace tembrix
