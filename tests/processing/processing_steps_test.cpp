#include "processing/processing_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "data/fft_filter.h"
#include "tests/processing/test_record.h"
#include "vcl/core/conversions.h"
#include "vcl/core/date_time.h"

namespace tembrix {
namespace {

using testing::Cosine;
using testing::CurrentMeasurementTest;
using testing::SetRecord;
using testing::ToneAmplitude;

// 16384 samples at 1 ms: the transform length is the record's, df = 1000 / 16384 Hz, and a tone
// on frequency index m lies at m * df.
constexpr int kSamples = 16384;
constexpr float kDt = 1.0f;
constexpr double kDf = 1000.0 / kSamples;

class ProcessingStepsTest : public CurrentMeasurementTest {};

TEST_F(ProcessingStepsTest, DataRangeSelectsSamplesByTimeShiftedByTheDelay) {
  struct Case {
    double start, end;
    float delay;
    int first, last;
  };
  const Case cases[] = {
      {0.5, 1.0, -0.2f, 701, 1201},  // the delay moves the time axis
      {-1.0, 0.1, 0.0f, 1, 101},     // starts before the record
      {1.5, 9.0, 0.0f, 1501, 2000},  // ends after it
      {1.0, 0.5, 0.0f, 1001, 1001},  // an end before the start: one sample
      {5.0, 6.0, 0.0f, 2000, 2000},  // wholly after the record
  };
  for (const Case& c : cases) {
    SetRecord(2000, kDt, [](int, int) { return 0.0f; });
    TimeDelay = c.delay;
    DataRangeStart = c.start;
    DataRangeEnd = c.end;
    ComputeDataRange(DataKind::kWave, true);
    EXPECT_EQ(FirstSelectedSample, c.first) << c.start << ".." << c.end;
    EXPECT_EQ(LastSelectedSample, c.last) << c.start << ".." << c.end;
    EXPECT_EQ(NumberOfSelectedSamples, c.last - c.first + 1);
  }
  EXPECT_EQ(PaddedLength, 2048);
  EXPECT_FLOAT_EQ(FrequencyIncrement, 1000.0f / 2048);

  ComputeDataRange(DataKind::kWave, false);
  EXPECT_EQ(FirstSelectedSample, 1);
  EXPECT_EQ(LastSelectedSample, 2000);
}

TEST_F(ProcessingStepsTest, DataRangeOfAnEmptyRecordIsEmpty) {
  TimeIncrement = 1.0f;
  ComputeDataRange(DataKind::kWave, true);
  EXPECT_EQ(FirstSelectedSample, 1);
  EXPECT_EQ(LastSelectedSample, 0);
  EXPECT_EQ(NumberOfSelectedSamples, 0);
  EXPECT_EQ(PaddedLength, 2);
}

TEST_F(ProcessingStepsTest, DataRangeOfPeakDataTakesTheRowsInsideTheRange) {
  const TDateTime day = EncodeDate(2023, 2, 1);
  const auto at = [day](int hour, int minute) { return day + EncodeTime(hour, minute, 0, 0); };
  SetRecord(4, 900000.0f, [](int, int) { return 1.0f; });
  SampleTimes = {0, at(10, 0), at(10, 15), at(10, 30), at(10, 45)};
  struct Case {
    TDateTime start, end;
    int first, last;
  };
  const Case cases[] = {
      {at(10, 5), at(10, 40), 2, 3},   // between rows: the rows inside
      {at(10, 15), at(10, 30), 2, 3},  // on rows: those rows
      {at(11, 0), at(12, 0), 4, 4},    // after every row: the last row alone
      {at(9, 0), at(9, 30), 1, 1},     // before every row: the first row alone
  };
  for (const Case& c : cases) {
    PeakDataRangeStart = c.start;
    PeakDataRangeEnd = c.end;
    ComputeDataRange(DataKind::kPeak, true);
    EXPECT_EQ(FirstSelectedSample, c.first);
    EXPECT_EQ(LastSelectedSample, c.last);
  }
}

TEST_F(ProcessingStepsTest, EmptyCalibrationFactorLeavesItsComponentUnscaled) {
  SetRecord(3, kDt, [](int c, int i) { return static_cast<float>(c * 10 + i); });
  ScaleByCalibrationFactors(DataKind::kWave, CalibrationFactorsFromTexts("2", "", "2.5"));
  EXPECT_FLOAT_EQ(XTrace.TraceDataSingle[3], 26.0f);
  EXPECT_FLOAT_EQ(YTrace.TraceDataSingle[3], 23.0f);
  EXPECT_FLOAT_EQ(ZTrace.TraceDataSingle[3], 82.5f);
  EXPECT_EQ(XTrace.TraceDataSingle[4], 0.0f);  // the zero tail

  EXPECT_THROW(CalibrationFactorsFromTexts("2", "abc", ""), EConvertError);
}

TEST_F(ProcessingStepsTest, PeakCalibrationClearsTheChangedFlag) {
  SetRecord(3, kDt, [](int, int) { return 1.0f; });
  PeakCalibrationChanged = true;
  ScaleByCalibrationFactors(DataKind::kWave, {});
  EXPECT_TRUE(PeakCalibrationChanged);
  ScaleByCalibrationFactors(DataKind::kPeak, {});
  EXPECT_FALSE(PeakCalibrationChanged);
}

TEST_F(ProcessingStepsTest, RemoveOffsetKeepsExactZerosAndTheTail) {
  const std::vector<float> x = {0, 4, 0, 8, 4};  // mean 4 over samples 1..4
  SetRecord(4, kDt, [&](int, int i) { return x[i]; });
  RemoveOffset();
  EXPECT_EQ(XTrace.TraceDataSingle, std::vector<float>({0, 0, 0, 4, 0}));
  EXPECT_EQ(ZTrace.TraceDataSingle, std::vector<float>({0, 0, 0, 4, 0}));
}

// Tones on transform frequencies: index 492 (30 Hz), 819 (50 Hz), 2458 (150 Hz), 7045 (430 Hz)
// and 8184 (499.5 Hz, in the last band below the Nyquist frequency of 500 Hz).
constexpr int kTones[] = {492, 819, 2458, 7045, 8184};

void SetToneRecord() {
  SetRecord(kSamples, kDt, [](int, int i) {
    float sum = 0;
    for (int m : kTones) sum += Cosine(i, kDt, m * kDf);
    return sum;
  });
  ComputeDataRange(DataKind::kWave, false);
}

TEST_F(ProcessingStepsTest, NotchRemovesFiftyHertzAndWithHarmonicsEveryMultipleUpToNyquist) {
  struct Case {
    bool harmonics;
    std::vector<bool> kept;  // per tone of kTones
  };
  const Case cases[] = {{false, {true, false, true, true, true}},
                        {true, {true, false, false, true, false}}};
  for (const Case& c : cases) {
    SetToneRecord();
    ApplyNotchFilter(c.harmonics);
    for (size_t t = 0; t < std::size(kTones); ++t) {
      // Float transforms of 16384 samples leave residues far below 1e-3 of the tone.
      const double amplitude = ToneAmplitude(ZTrace.TraceDataSingle, kSamples, kTones[t]);
      EXPECT_NEAR(amplitude, c.kept[t] ? 1.0 : 0.0, 1e-3)
          << "harmonics " << c.harmonics << ", index " << kTones[t];
    }
  }
}

TEST_F(ProcessingStepsTest, BandpassCornersLieATenthOfTheBandOutside) {
  for (BandpassTaper taper : {BandpassTaper::kButterworth, BandpassTaper::kCosine}) {
    SetToneRecord();
    TSingleDynArray expected = XTrace.TraceDataSingle;
    FFTFilter(expected, expected, kSamples, 1000.0f, 0.5f, 5.0f, 50.0f, 54.5f, false,
              2 * static_cast<int>(taper), 3);
    ApplyBandpass(5.0f, 50.0f, taper);
    EXPECT_EQ(XTrace.TraceDataSingle, expected);
  }
  // The cosine band pass keeps 30 Hz and removes the tones above 54.5 Hz.
  EXPECT_NEAR(ToneAmplitude(YTrace.TraceDataSingle, kSamples, 492), 1.0, 1e-3);
  EXPECT_NEAR(ToneAmplitude(YTrace.TraceDataSingle, kSamples, 2458), 0.0, 1e-3);
}

TEST_F(ProcessingStepsTest, DimensionStepsScaleByTheAngularFrequency) {
  constexpr int m = 492;
  const double omega = 2 * std::numbers::pi * m * kDf;
  struct Case {
    int recorded, working;
    double factor;
  };
  const Case cases[] = {{1, 0, 1 / omega},      // velocity to displacement
                        {1, 2, omega},          // velocity to acceleration
                        {0, 2, omega * omega},  // displacement to acceleration: two steps
                        {2, 0, 1 / (omega * omega)}};
  for (const Case& c : cases) {
    SetRecord(kSamples, kDt, [](int, int i) { return Cosine(i, kDt, m * kDf); });
    ComputeDataRange(DataKind::kWave, false);
    ConvertBetweenDimensions(c.recorded, c.working, 10);
    // The edge taper of ten samples takes a little of the tone's energy.
    EXPECT_NEAR(ToneAmplitude(XTrace.TraceDataSingle, kSamples, m) / c.factor, 1.0, 5e-3)
        << c.recorded << " to " << c.working;
  }
}

TEST_F(ProcessingStepsTest, DimensionStepKeepsTheZeroTail) {
  SetRecord(1000, kDt, [](int, int i) { return Cosine(i, kDt, 7.0); });
  ComputeDataRange(DataKind::kWave, false);
  ConvertDimension(kIntegrate, 10);
  for (int i = 1001; i <= 1024; ++i) ASSERT_EQ(XTrace.TraceDataSingle[i], 0.0f) << i;
}

TEST_F(ProcessingStepsTest, VectorSumIsThePerSampleLength) {
  SetRecord(3, kDt, [](int c, int i) { return i == 2 ? std::vector<float>{0, 3, -4, 12}[c] : 0; });
  VectorSumTrace.TraceDataSingle.assign(10, 7.0f);  // a longer, older vector sum
  ComputeVectorSum();
  EXPECT_EQ(VectorSumTrace.TraceDataSingle, std::vector<float>({0, 0, 13, 0, 0}));
}

TEST_F(ProcessingStepsTest, SpectrumCoversTheSelectedRangeOnly) {
  // A tone from sample 101 to 1124; silence around it.
  SetRecord(4000, kDt, [](int, int i) {
    return i > 100 && i <= 1124 ? Cosine(i - 100, kDt, 64 * 1000.0 / 1024) : 0.0f;
  });
  FirstSelectedSample = 101;
  LastSelectedSample = 1124;
  NumberOfSelectedSamples = 1024;
  ComputeSpectrum(XTrace.TraceDataSingle, XFrequencyValues, {});
  EXPECT_EQ(PaddedLength, 1024);
  EXPECT_EQ(NumberOfSpectrumValues, 512);
  EXPECT_FLOAT_EQ(FrequencyIncrement, 1000.0f / 1024);
  // Value k lies at (k - 1) df: the tone's amplitude times N * 0.001 * dt / sqrt(2).
  EXPECT_NEAR(XFrequencyValues[65], 1024 * 0.001 / std::sqrt(2.0), 1e-4);
  EXPECT_NEAR(XFrequencyValues[70], 0.0, 1e-4);

  ComputeSpectrum(XTrace.TraceDataSingle, XFrequencyValues, {false, FrequencySpectrumArt::kPower});
  EXPECT_NEAR(XFrequencyValues[65], std::pow(1024 * 0.001, 2) / 2, 1e-4);
}

TEST_F(ProcessingStepsTest, SilentRangeGivesZeroSpectrumAndKeepsTheIncrement) {
  SetRecord(3000, kDt, [](int, int i) { return i > 2000 ? 1.0f : 0.0f; });
  ComputeDataRange(DataKind::kWave, false);
  LastSelectedSample = 1000;
  NumberOfSelectedSamples = 1000;
  XFrequencyValues.assign(3000, 5.0f);
  ComputeSpectrum(XTrace.TraceDataSingle, XFrequencyValues, {});
  EXPECT_FLOAT_EQ(FrequencyIncrement, 1000.0f / 4096);
  EXPECT_EQ(NumberOfSpectrumValues, 512);
  EXPECT_EQ(XFrequencyValues, std::vector<float>(1025, 0.0f));
}

TEST_F(ProcessingStepsTest, AuxSpectrumOnlyForRecordsWithAnAuxChannel) {
  SetRecord(64, kDt, [](int, int i) { return Cosine(i, kDt, 125.0); });
  AuxTrace.TraceDataSingle = XTrace.TraceDataSingle;
  AuxFrequencyValues = {0, 9, 9};
  ComputeAllSpectra({});
  EXPECT_EQ(AuxFrequencyValues, std::vector<float>({0, 9, 9}));
  NumberOfChannels = 4;
  ComputeAllSpectra({});
  EXPECT_EQ(AuxFrequencyValues, XFrequencyValues);
}

TEST_F(ProcessingStepsTest, ScaleMaximaCoverTheWholeRecordAndTheSpectra) {
  SetRecord(8, kDt, [](int c, int i) { return c == 2 && i == 8 ? -6.0f : 1.0f; });
  LastSelectedSample = 4;  // the time-series maximum ignores the selection
  NumberOfSpectrumValues = 3;
  XFrequencyValues = {0, 1, 2, 0.5f, 99};  // beyond the spectrum values: not counted
  YFrequencyValues = {0, 1, 2.5f, 0, 0};
  ZFrequencyValues = {0, 0, 0, 0, 0};
  ComputeScaleMaxima(FrequencySpectrumArt::kAmplitude);
  EXPECT_EQ(TimeSeriesMaximum, 6.0);
  EXPECT_EQ(SpectrumMaximum, 2.5);
}

TEST_F(ProcessingStepsTest, ScaleMaximumOfBandSpectraIsTheLargestBand) {
  // A flat spectrum of ones at 1 Hz spacing, all shown: the widest band, 500 Hz, sums values
  // 354..708 (353.6 to 707.1 Hz).
  NumberOfSpectrumValues = 1024;
  FrequencyIncrement = 1.0f;
  SpectrumFirstBin = 1;
  SpectrumLastBin = 1024;
  SpectrumBinCount = 1024;
  XFrequencyValues.assign(1025, 1.0f);
  YFrequencyValues.assign(1025, 0.0f);
  ZFrequencyValues.assign(1025, 0.0f);
  ComputeScaleMaxima(FrequencySpectrumArt::kOctaveMean);
  EXPECT_DOUBLE_EQ(SpectrumMaximum, 708 - 354 + 1);
}

}  // namespace
}  // namespace tembrix
