// A current measurement made by the test itself, as a load would leave it: X, Y and Z of `count`
// samples at `dt` ms in arrays of NextPowerOfTwo(count) + 1 elements with a zero tail, and the
// selected range the whole record.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "data/fft.h"
#include "data/vibration_funct.h"
#include "processing/result_values.h"

namespace tembrix::testing {

// Resets the measurement and the result values around every test.
class CurrentMeasurementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCurrentMeasurement();
    ResetResultValues();
  }
  void TearDown() override {
    ResetCurrentMeasurement();
    ResetResultValues();
  }
};

// sample(component, i) for component 1 X, 2 Y, 3 Z and i = 1..count.
inline void SetRecord(int count, float dt, const std::function<float(int, int)>& sample) {
  NumberOfSamples = count;
  TimeIncrement = dt;
  NumberOfChannels = 3;
  PaddedLength = NextPowerOfTwo(count);
  MeasureSingle* traces[] = {&XTrace, &YTrace, &ZTrace};
  for (int c = 1; c <= 3; ++c) {
    TSingleDynArray& samples = traces[c - 1]->TraceDataSingle;
    samples.assign(static_cast<size_t>(PaddedLength) + 1, 0.0f);
    for (int i = 1; i <= count; ++i) samples[i] = sample(c, i);
  }
  FirstSelectedSample = 1;
  LastSelectedSample = count;
  NumberOfSelectedSamples = count;
}

// amplitude * cos(2 pi hz t + phase) at t = (i - 1) dt.
inline float Cosine(int i, float dt, double hz, double amplitude = 1.0, double phase = 0.0) {
  const double t = (i - 1) * double{dt} / 1000.0;
  return static_cast<float>(amplitude * std::cos(2 * std::numbers::pi * hz * t + phase));
}

// The amplitude of the tone at frequency index m in samples[1..n] (n a power of two), from the
// real transform's pair m: 2 / n times its magnitude.
inline double ToneAmplitude(const TSingleDynArray& samples, int n, int m) {
  TSingleDynArray transform(samples.begin(), samples.begin() + n + 1);
  RealFFT(transform, n, 1);
  return 2.0 / n * std::hypot(double{transform[2 * m + 1]}, double{transform[2 * m + 2]});
}

}  // namespace tembrix::testing
