#include "processing/run_results.h"

#include <gtest/gtest.h>

#include <array>

#include "processing/peak_wave_values.h"
#include "processing/result_values.h"
#include "tests/processing/test_record.h"

namespace tembrix {
namespace {

using testing::Cosine;
using testing::SetRecord;

class RunResultsTest : public testing::CurrentMeasurementTest {
 protected:
  // 512 samples at 1 ms of a 20 Hz tone; Y at half and Z at a third of X's amplitude.
  void SetUp() override {
    CurrentMeasurementTest::SetUp();
    SetRecord(512, 1.0f,
              [](int c, int i) { return static_cast<float>(Cosine(i, 1.0f, 20.0, 3.0 / c, 0.3)); });
    derived.waveData = true;
    derived.wave.velocityData = derived.wave.showDisplacement = derived.wave.showAcceleration =
        true;
  }
  TraceResultsOptions derived;
};

void ExpectSameResults(const TraceResults& a, const TraceResults& b) {
  EXPECT_EQ(a.peak.position, b.peak.position);
  EXPECT_EQ(a.peak.value, b.peak.value);
  EXPECT_EQ(a.peakTime, b.peakTime);
  EXPECT_EQ(a.wave.zeroCrossingFrequency, b.wave.zeroCrossingFrequency);
  EXPECT_EQ(a.wave.displacement, b.wave.displacement);
  EXPECT_EQ(a.wave.acceleration, b.wave.acceleration);
}

TEST_F(RunResultsTest, EachComponentHoldsTheResultsOfItsOwnTraceAndKeepsThem) {
  const RunResults run = ComputeRunResults(derived);
  ASSERT_GT(run.traces[Component::kX].wave.displacement, 0.0);
  ExpectSameResults(run.traces[Component::kX],
                    ComputeTraceResults(Component::kX, XTrace.TraceDataSingle, 1, 512, derived));
  ExpectSameResults(run.traces[Component::kZ],
                    ComputeTraceResults(Component::kZ, ZTrace.TraceDataSingle, 1, 512, derived));
  EXPECT_EQ(run.options, derived);

  // The results are those of the record they were computed from, whatever fills the arrays in
  // place later; the next record's are computed anew.
  for (float& sample : XTrace.TraceDataSingle) sample *= 2.0f;
  const RunResults next = ComputeRunResults(derived);
  EXPECT_DOUBLE_EQ(next.traces[Component::kX].wave.displacement,
                   2 * run.traces[Component::kX].wave.displacement);
  EXPECT_EQ(run.traces[Component::kX].peak.value, next.traces[Component::kX].peak.value / 2);
}

// The band maxima of a part range are those of the range the results report, not of the
// record's first samples; over the whole record they are the record's.
TEST_F(RunResultsTest, BandMaximaFollowTheSelectedRange) {
  // A burst of 4 at 30 Hz from sample 301 to 400 after quiet; the range 257..512 holds it.
  SetRecord(512, 1.0f, [](int, int i) {
    return i > 300 && i <= 400 ? static_cast<float>(4 * Cosine(i, 1.0f, 30.0)) : 0.0f;
  });
  const std::array<double, 10> whole = ComputeRangeBandMaxima(1, 512);
  EXPECT_EQ(whole, ComputeBandMaxima()) << "the whole record from sample 1";
  const std::array<double, 10> early = ComputeRangeBandMaxima(1, 256);
  const std::array<double, 10> late = ComputeRangeBandMaxima(257, 256);
  EXPECT_EQ(early[1], 0.0) << "the first 256 samples are quiet";
  EXPECT_GT(late[1], 1.0);
  EXPECT_NEAR(late[1], whole[1], 0.05 * whole[1]);
  // A range that ends before the record's end leaves out what follows it.
  const std::array<double, 10> head = ComputeRangeBandMaxima(1, 300);
  EXPECT_LT(head[1], 0.05 * whole[1]);
}

TEST_F(RunResultsTest, TheSelectedRangeDecidesThePeakAndItsTime) {
  FirstSelectedSample = 40;
  LastSelectedSample = 100;
  NumberOfSelectedSamples = 61;
  TimeDelay = 0.5f;
  const TraceResults x = ComputeRunResults(derived).traces[Component::kX];
  // The first crest of the range lies at sample 49: position 10, 48 ms after the record's start.
  EXPECT_EQ(x.peak.position, 10);
  EXPECT_DOUBLE_EQ(x.peakTime, 0.048 + 0.5);
  // The vector sum's wave is not evaluated.
  const TraceResults sum =
      ComputeTraceResults(Component::kVectorSum, XTrace.TraceDataSingle, 40, 100, derived);
  EXPECT_EQ(sum.peak.position, 10);
  EXPECT_EQ(sum.wave.zeroCrossingFrequency, 0.0);
  EXPECT_EQ(sum.wave.displacement, 0.0);
}

TEST_F(RunResultsTest, DominantFrequenciesComeFromTheSpectraOrThePeakRows) {
  // Wave data: the shown window's dominant value; none before the spectra are computed.
  RunResults wave = ComputeRunResults(derived);
  EXPECT_EQ(wave.DominantFrequency(Component::kX), 0.0);
  // Peak data: the frequency the file gives for the peak row, whatever the spectra hold.
  SetRecord(4, 1.0f, [](int c, int i) { return c == 2 && i == 3 ? -7.0f : 1.0f; });
  YFrequencyValues = {0, 11, 12, 13, 14};
  FirstSelectedSample = 1;
  LastSelectedSample = 4;
  NumberOfSelectedSamples = 4;
  TraceResultsOptions peakData;
  peakData.waveData = false;
  const RunResults rows = ComputeRunResults(peakData);
  EXPECT_EQ(rows.DominantFrequency(Component::kY), 13.0);
  EXPECT_EQ(rows.DominantFrequency(Component::kVectorSum), 0.0);
}

TEST_F(RunResultsTest, SpectrumResultsHoldTheirWindowAndArt) {
  // 200 values at 0.5 Hz: 1 everywhere, 9 at 2 Hz and 3 at 30 Hz.
  NumberOfSpectrumValues = 200;
  FrequencyIncrement = 0.5f;
  XFrequencyValues.assign(201, 1.0f);
  XFrequencyValues[5] = 9.0f;
  XFrequencyValues[61] = 3.0f;
  const SpectrumWindow part{{.part = true, .lowerHz = 10, .upperHz = 50},
                            FrequencySpectrumArt::kAmplitude};
  RunResults run;
  EXPECT_FALSE(run.HoldsSpectra(part));
  ComputeRunSpectrumResults(run, part);
  EXPECT_EQ(SpectrumFirstBin, 21);
  EXPECT_EQ(SpectrumBinCount, 81);
  EXPECT_TRUE(run.HoldsSpectra(part));
  const SpectrumResults& shown = run.spectra[Component::kX];
  EXPECT_EQ(shown.dominant.frequency, 30.0);
  EXPECT_EQ(shown.dominant.amplitude, 3.0f);
  EXPECT_FALSE(shown.bands);

  // A band type gives the bands of its window; another window its own values.
  const SpectrumWindow octaves{part.range, FrequencySpectrumArt::kOctaveMean};
  EXPECT_FALSE(run.HoldsSpectra(octaves));
  ComputeRunSpectrumResults(run, octaves);
  ASSERT_TRUE(run.spectra[Component::kX].bands);
  // The 31.5 Hz octave, 22.3 to 44.5 Hz: values 45 to 90, all ones but the 3 at 30 Hz.
  EXPECT_EQ(run.spectra[Component::kX].bands->largestBand, 6);
  EXPECT_DOUBLE_EQ(run.spectra[Component::kX].bands->values[6], (45 + 3) * 0.5);
  ComputeRunSpectrumResults(run, {});
  EXPECT_EQ(run.spectra[Component::kX].dominant.frequency, 2.0);
}

}  // namespace
}  // namespace tembrix
