#include "processing/peak_wave_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "processing/processing_steps.h"
#include "processing/shown_values.h"
#include "tests/processing/test_record.h"

namespace tembrix {
namespace {

using testing::Cosine;
using testing::CurrentMeasurementTest;
using testing::SetRecord;

class PeakWaveValuesTest : public CurrentMeasurementTest {};

constexpr float kDt = 1.0f;
constexpr double kWaveTimeScale = 0.001;
constexpr PeakWaveOptions kNoDerivedValues{};

// Runs of `length` samples of `value` appended to a 1-based array.
void Append(TSingleDynArray& data, int length, float value) {
  data.insert(data.end(), length, value);
}

TEST_F(PeakWaveValuesTest, SineRecordGivesPeakTimeDominantAndZeroCrossingFrequency) {
  // Bin 40 of 4096 samples at 1 ms: 9.77 Hz, amplitude 2, its crest on sample 200 (the samples
  // 256 apart are exact crests as well, but later ones do not replace the first).
  const double hz = 40 * 1000.0 / 4096;
  SetRecord(4096, kDt, [&](int, int i) { return Cosine(i - 199, kDt, hz, 2.0); });
  TimeDelay = -0.1f;
  ComputeDataRange(DataKind::kWave, false);
  ComputeAllSpectra({});
  SetShownSpectrumWindow({false, 0, 0});

  const RangePeak peak = FindRangePeak(XTrace.TraceDataSingle, 1, 4096);
  EXPECT_EQ(peak.position, 200);
  EXPECT_FLOAT_EQ(peak.value, 2.0f);
  EXPECT_NEAR(WavePeakTime(1, peak.position), 0.199 - 0.1, 1e-7);
  EXPECT_DOUBLE_EQ(FindDominantValue(XFrequencyValues)->frequency, hz);

  // The crest's half wave holds samples 175..225 and the next one 226..276: 102 samples, so the
  // zero-crossing frequency is 1000 / 102 Hz, within 0.4 % of the tone.
  const auto values = ComputePeakWaveValues(XTrace.TraceDataSingle, peak.position, 4096,
                                            kWaveTimeScale, kDt, kNoDerivedValues);
  ASSERT_TRUE(values);
  EXPECT_DOUBLE_EQ(values->zeroCrossingFrequency, 1000.0 / 102);
  EXPECT_EQ(values->displacement, 0.0);
  EXPECT_EQ(values->acceleration, 0.0);
}

TEST_F(PeakWaveValuesTest, ZeroCrossingFrequencyFollowsTheSignChanges) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, float>> runs;
    int peak;
    double hz;
  };
  const Case cases[] = {
      {"alternating runs of ten", {{10, 1}, {10, -1}, {10, 1}, {10, -1}, {10, 1}}, 25, 50.0},
      {"no sign change", {{40, 1}}, 12, 0.0},
      // Zeros belong to the positive half wave, which so runs on up to sample 20.
      {"zeros count as positive", {{10, -1}, {5, 1}, {3, 0}, {2, 1}, {10, -1}, {10, 1}}, 12, 50.0},
      // Without a sign change after the peak only its own half wave up to the peak counts.
      {"peak in the last half wave", {{10, -1}, {10, 1}}, 15, 1000.0 / 4},
      // The half wave after the peak runs to the end: the period is the peak's half wave only.
      {"last half wave follows", {{10, -1}, {10, 1}, {10, -1}}, 15, 1000.0 / 10},
  };
  for (const Case& c : cases) {
    TSingleDynArray data = {0};
    for (const auto& [length, value] : c.runs) Append(data, length, value);
    data[c.peak] *= 2;
    const int count = static_cast<int>(data.size()) - 1;
    const auto values = ComputePeakWaveValues(data, c.peak, count, kWaveTimeScale, kDt, {});
    ASSERT_TRUE(values) << c.name;
    EXPECT_DOUBLE_EQ(values->zeroCrossingFrequency, c.hz) << c.name;
  }
}

TEST_F(PeakWaveValuesTest, EmptyStretchOrPeakOutsideGivesNothing) {
  const TSingleDynArray data = {0, 1, -1};
  EXPECT_FALSE(ComputePeakWaveValues(data, 1, 0, kWaveTimeScale, kDt, {}));
  EXPECT_FALSE(ComputePeakWaveValues(data, 3, 2, kWaveTimeScale, kDt, {}));
  EXPECT_FALSE(ComputePeakWaveValues(data, 0, 2, kWaveTimeScale, kDt, {}));
}

TEST_F(PeakWaveValuesTest, DisplacementAndAccelerationOfAVelocityTone) {
  // Bin 41 of 2048 samples at 1 ms: 20.02 Hz, 1 mm/s at its crest on sample 1024, under a Hann
  // window so that the stretch starts and ends at rest, as a recorded event does. The slow
  // envelope moves the derived peaks by well under 2 %.
  constexpr int kCount = 2048;
  const double omega = 2 * std::numbers::pi * 41 * 1000.0 / kCount;
  TSingleDynArray data(kCount + 1);
  for (int i = 1; i <= kCount; ++i) {
    const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * (i - 1) / kCount);
    data[i] = static_cast<float>(hann) * Cosine(i - 1023, kDt, omega / (2 * std::numbers::pi));
  }
  // The spectrum of some other range is in force: the stretch uses its own transform length.
  FrequencyIncrement = 1000.0f / 8192;
  NumberOfSpectrumValues = 4096;

  struct Case {
    PeakWaveOptions options;
    double displacement, acceleration;
  };
  const double mm = 1 / omega;
  const double g = omega / 9810;
  const Case cases[] = {
      {{true, true, true, std::nullopt, std::nullopt, 10}, mm, g},
      {{true, true, true, 5.0f, 100.0f, 10}, mm, g},     // the corners pass 20 Hz
      {{true, true, true, 40.0f, 10.0f, 10}, 0.0, 0.0},  // ... or stop it
      {{true, false, true, std::nullopt, std::nullopt, 10}, 0.0, g},
      {{false, true, true, std::nullopt, std::nullopt, 10}, 0.0, 0.0},  // not velocity data
  };
  for (const Case& c : cases) {
    const auto values = ComputePeakWaveValues(data, 1, kCount, kWaveTimeScale, kDt, c.options);
    ASSERT_TRUE(values);
    EXPECT_NEAR(values->displacement, c.displacement, 0.02 * mm);
    EXPECT_NEAR(values->acceleration, c.acceleration, 0.02 * g);
  }
}

TEST_F(PeakWaveValuesTest, BandValuesSumTheShownValuesWithinTheBandEdges) {
  // A flat spectrum of ones at 0.5 Hz spacing: the 8 Hz octave spans 5.66 to 11.31 Hz, values 12
  // to 23; the 16 Hz third-octave spans 14.25 to 17.96 Hz, values 29 to 36.
  FrequencyIncrement = 0.5f;
  const TSingleDynArray flat(1025, 1.0f);
  struct Case {
    bool third;
    int band;
    FrequencySpectrumArt art;
    int firstBin, binCount;
    double expected;
  };
  using enum FrequencySpectrumArt;
  const Case cases[] = {
      {false, 4, kOctaveMean, 1, 1024, 12 * 0.5},
      {false, 4, kOctaveRMS, 1, 1024, std::sqrt(12.0) * 0.5},
      {true, 13, kThirdOctaveMean, 1, 1024, 8 * 0.5},
      {false, 4, kOctaveMean, 21, 100, 3 * 0.5},  // only the shown values 21 to 23
      {false, 4, kOctaveMean, 30, 100, 0.0},      // the band lies below the shown values
      {false, 10, kOctaveMean, 1, 100, 0.0},      // ... or above them
      {false, 4, kAmplitude, 1, 1024, 0.0},
      {false, 11, kOctaveMean, 1, 1024, 0.0},  // no such band
  };
  for (const Case& c : cases) {
    SpectrumFirstBin = c.firstBin;
    SpectrumBinCount = c.binCount;
    EXPECT_DOUBLE_EQ(ComputeOctaveBandValue(c.third, c.band, flat, c.art), c.expected)
        << c.band << " from " << c.firstBin;
  }
  FrequencyIncrement = 0.0f;
  SpectrumFirstBin = 1;
  EXPECT_EQ(ComputeOctaveBandValue(false, 4, flat, kOctaveMean), 0.0);
}

TEST_F(PeakWaveValuesTest, BandSpectrumKeepsTheFirstLargestBandAndTheRootSumOfSquares) {
  // At 1 Hz spacing value 8 lies in the 8 Hz octave alone and value 30 in the 31.5 Hz octave.
  FrequencyIncrement = 1.0f;
  SpectrumFirstBin = 1;
  SpectrumBinCount = 1024;
  struct Case {
    float at8, at30;
    int largest;
  };
  for (const Case& c : {Case{1, 1, 4}, Case{1, 2, 6}}) {
    TSingleDynArray spectrum(1025, 0.0f);
    spectrum[8] = c.at8;
    spectrum[30] = c.at30;
    const BandSpectrum bands =
        ComputeBandSpectrum(false, spectrum, FrequencySpectrumArt::kOctaveRMS);
    EXPECT_EQ(bands.values[4], c.at8);
    EXPECT_EQ(bands.values[6], c.at30);
    EXPECT_EQ(bands.largestBand, c.largest);
    EXPECT_DOUBLE_EQ(bands.rss,
                     std::hypot(double{c.at8}, double{c.at30}));  // a root also for octaves
  }
}

TEST_F(PeakWaveValuesTest, BandMaximaWeightByTheDinLines) {
  // Bins 123 and 328 of 4096 samples at 1 ms: 30.03 Hz on X, 80.08 Hz on Z, amplitude 1; the
  // weighted cosine keeps its crest on sample 1.
  const double x = 123 * 1000.0 / 4096;
  const double z = 328 * 1000.0 / 4096;
  SetRecord(4096, kDt, [&](int c, int i) {
    return c == 1 ? Cosine(i, kDt, x) : c == 3 ? Cosine(i, kDt, z) : 0.0f;
  });
  const std::array<double, 10> maxima = ComputeBandMaxima();
  const double expected[] = {
      0, 20 / (0.5 * x + 15), 5 / (0.25 * x + 2.5), 3 / (0.125 * x + 1.75), 0, 0,
      0, 20 / (0.2 * z + 30), 5 / (0.1 * z + 10),   3 / (0.04 * z + 6)};
  for (int band = 1; band <= 9; ++band) EXPECT_NEAR(maxima[band], expected[band], 1e-4) << band;
}

}  // namespace
}  // namespace tembrix
