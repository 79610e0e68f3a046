/*
 * Sets the current measurement's globals aside into a KeptMeasurement and puts them back.
 * ForEachValue is the single list pairing each kept field with its global. SetMeasurementAside
 * walks that list with SetAside, which copies plain values and moves arrays out, leaving the
 * globals' arrays empty. PutMeasurementBack walks the same list and move-assigns each kept value
 * over its global. A new measurement value needs a KeptMeasurement field and one line in the list,
 * and that line serves both directions.
 */
#include "processing/kept_measurement.h"

#include <utility>

namespace tembrix {
namespace {

// Calls `move(kept, current)` for every value of the measurement and its kept copy: one list for
// setting aside and putting back, so that neither forgets a value.
template <class Move>
void ForEachValue(KeptMeasurement& k, Move&& move) {
  // The kept field always comes first and the global second; SetAside and the lambda in
  // PutMeasurementBack both rely on this argument order.
  move(k.numberOfSamples, NumberOfSamples);
  move(k.paddedLength, PaddedLength);
  move(k.numberOfChannels, NumberOfChannels);
  move(k.timeIncrement, TimeIncrement);
  move(k.timeDelay, TimeDelay);
  move(k.timeUnit, TimeUnit);
  move(k.lengthUnit, LengthUnit);
  move(k.x, XTrace);
  move(k.y, YTrace);
  move(k.z, ZTrace);
  move(k.aux, AuxTrace);
  move(k.vectorSum, VectorSumTrace);
  move(k.channel8, Channel8Trace);
  move(k.xGroups, XGroupTraces);
  move(k.yGroups, YGroupTraces);
  move(k.zGroups, ZGroupTraces);
  move(k.sampleTimes, SampleTimes);
  move(k.xSpectrum, XFrequencyValues);
  move(k.ySpectrum, YFrequencyValues);
  move(k.zSpectrum, ZFrequencyValues);
  move(k.auxSpectrum, AuxFrequencyValues);
  move(k.xSpectrum2, XFrequencyValues2);
  move(k.ySpectrum2, YFrequencyValues2);
  move(k.zSpectrum2, ZFrequencyValues2);
  move(k.auxSpectrum2, AuxFrequencyValues2);
  move(k.swapBytes, SwapBytes);
  move(k.segyHeaderSwapBytes, SegyHeaderSwapBytes);
  move(k.headerDate, HeaderDate);
  move(k.headerTime, HeaderTime);
  move(k.headerDeviceName, HeaderDeviceName);
  move(k.headerDeviceSerialNo, HeaderDeviceSerialNo);
  move(k.headerLocation, HeaderLocation);
  move(k.headerObserver, HeaderObserver);
  move(k.headerCompany, HeaderCompany);
  move(k.headerClient, HeaderClient);
  move(k.headerEndDate, HeaderEndDate);
  move(k.headerEndTime, HeaderEndTime);
  move(k.headerNotes, HeaderNotes);
  // StartYear through StartSecond go to start[0] through start[5] in that order.
  move(k.start[0], StartYear);
  move(k.start[1], StartMonth);
  move(k.start[2], StartDay);
  move(k.start[3], StartHour);
  move(k.start[4], StartMinute);
  move(k.start[5], StartSecond);
  move(k.importStartDateTime, ImportStartDateTime);
  move(k.amplitudeUnit, AmplitudeUnit);
  move(k.peakValueLabel, PeakValueLabel);
  move(k.freeFileHeaderBytes, FreeFileHeaderBytes);
  move(k.freeTraceHeaderBytes, FreeTraceHeaderBytes);
  move(k.timeSeriesMaximum, TimeSeriesMaximum);
  move(k.spectrumMaximum, SpectrumMaximum);
  move(k.numberOfSpectrumValues, NumberOfSpectrumValues);
  move(k.firstSelectedSample, FirstSelectedSample);
  move(k.lastSelectedSample, LastSelectedSample);
  move(k.numberOfSelectedSamples, NumberOfSelectedSamples);
  move(k.frequencyIncrement, FrequencyIncrement);
  move(k.spectrumFirstBin, SpectrumFirstBin);
  move(k.spectrumLastBin, SpectrumLastBin);
  move(k.spectrumBinCount, SpectrumBinCount);
  move(k.rmsMaxima, RMSMaxima);
  move(k.kbfMaxima, KBFMaxima);
}

// Copies a value into the kept measurement; an array moves there and leaves an empty one behind.
struct SetAside {
  // Any value without a more specific overload below is copied, and the global keeps its value
  // until a load replaces it.
  template <class Value>
  void operator()(Value& kept, Value& current) const {
    kept = current;
  }
  template <class Element>
  void operator()(std::vector<Element>& kept, std::vector<Element>& current) const {
    // The global is left as an empty vector, and the kept value takes its buffer without copying
    // the elements.
    kept = std::exchange(current, {});
  }
  void operator()(MeasureSingle& kept, MeasureSingle& current) const {
    // The samples are taken out first, so the copy of the rest of the MeasureSingle does not copy
    // a long sample buffer; the global's TraceDataSingle stays empty.
    TSingleDynArray samples = std::exchange(current.TraceDataSingle, {});
    kept = current;
    kept.TraceDataSingle = std::move(samples);
  }
  void operator()(ChannelGroupTraces& kept, ChannelGroupTraces& current) const {
    // Each group goes through whichever overload fits its type, indexed over kept's groups.
    for (size_t group = 0; group < kept.size(); ++group) (*this)(kept[group], current[group]);
  }
};

}  // namespace

KeptMeasurement SetMeasurementAside() {
  // Starts from defaults; the list then overwrites every field it names.
  KeptMeasurement kept;
  ForEachValue(kept, SetAside());
  return kept;
}

void PutMeasurementBack(KeptMeasurement&& kept) {
  // Each global is move-assigned from its kept value, replacing whatever the loads left; kept's
  // values are moved-from afterwards.
  ForEachValue(kept, [](auto& keptValue, auto& current) { current = std::move(keptValue); });
}

}  // namespace tembrix
