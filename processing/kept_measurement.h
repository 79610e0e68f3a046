// The current measurement with the values computed for it, set aside while a tool loads other
// files into it: put back, it is the record it was, to the bit, whatever those loads left.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/vibration_funct.h"
#include "processing/result_values.h"

namespace tembrix {

struct KeptMeasurement {
  // The record.
  int32_t numberOfSamples = 0;
  int32_t paddedLength = 0;
  int32_t numberOfChannels = 0;
  float timeIncrement = 0.0f;
  float timeDelay = 0.0f;
  std::string timeUnit;
  std::string lengthUnit;
  MeasureSingle x, y, z, aux, vectorSum, channel8;
  ChannelGroupTraces xGroups, yGroups, zGroups;
  TDoubleDynArray sampleTimes;
  TSingleDynArray xSpectrum, ySpectrum, zSpectrum, auxSpectrum;
  TSingleDynArray xSpectrum2, ySpectrum2, zSpectrum2, auxSpectrum2;
  bool swapBytes = false;
  bool segyHeaderSwapBytes = false;
  std::string headerDate, headerTime, headerDeviceName, headerDeviceSerialNo, headerLocation,
      headerObserver, headerCompany, headerClient, headerEndDate, headerEndTime;
  std::array<std::string, 6> headerNotes;
  std::array<int32_t, 6> start{};  // StartYear .. StartSecond
  TDateTime importStartDateTime = 0.0;
  std::string amplitudeUnit;
  std::string peakValueLabel;
  int32_t freeFileHeaderBytes = 0;
  int32_t freeTraceHeaderBytes = 0;
  // What the processing computed for it.
  double timeSeriesMaximum = 0.0;
  double spectrumMaximum = 0.0;
  int32_t numberOfSpectrumValues = 0;
  int32_t firstSelectedSample = 0;
  int32_t lastSelectedSample = 0;
  int32_t numberOfSelectedSamples = 0;
  float frequencyIncrement = 0.0f;
  int32_t spectrumFirstBin = 0;
  int32_t spectrumLastBin = 0;
  int32_t spectrumBinCount = 0;
  FourResultValues rmsMaxima{};
  FourResultValues kbfMaxima{};
};

// Sets the measurement aside. Its sample, time and spectrum arrays move out and are left empty,
// so that the tool's loads fill their own without a second copy of a long record; every other
// value stays as it is until a load replaces it.
KeptMeasurement SetMeasurementAside();
// Makes `kept` the measurement again, in place of whatever the loads since left.
void PutMeasurementBack(KeptMeasurement&& kept);

}  // namespace tembrix
