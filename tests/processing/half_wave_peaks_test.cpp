#include "processing/half_wave_peaks.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "data/fft.h"
#include "processing/peak_wave_values.h"

namespace tembrix {
namespace {

// The half waves one sample at a time: a half wave runs while the sign stays, its peak is the
// first of its largest magnitudes (a running maximum that starts as NaN stays NaN), and the next
// starts at the sample that ended it.
struct HalfWave {
  int first;
  int peak;
  float magnitude;
};
std::vector<HalfWave> SampleBySample(const TSingleDynArray& samples, int first, int last) {
  std::vector<HalfWave> halfWaves;
  for (int i = first; i <= last;) {
    const int sign = SignOf(samples[i]);
    HalfWave halfWave{i, i, std::fabs(samples[i])};
    for (; i <= last && SignOf(samples[i]) == sign; ++i) {
      if (std::fabs(samples[i]) > halfWave.magnitude) {
        halfWave.peak = i;
        halfWave.magnitude = std::fabs(samples[i]);
      }
    }
    halfWaves.push_back(halfWave);
  }
  return halfWaves;
}

// Runs of every length from 1 to 20 samples, so that half waves start and end in every lane of
// the blocks the scan reads, with zeros, -0, equal maxima and now and then NaN.
TSingleDynArray RaggedRecord(std::mt19937& random, size_t size, bool withNaN) {
  TSingleDynArray samples(size);
  float sign = 1.0f;
  for (size_t i = 1; i < size;) {
    const size_t run = 1 + random() % 20;
    for (size_t k = 0; k < run && i < size; ++k, ++i) {
      const unsigned pick = random() % 16;
      samples[i] = pick == 0              ? 0.0f * sign
                   : pick == 1            ? 2.0f * sign
                   : pick == 2 && withNaN ? std::numeric_limits<float>::quiet_NaN()
                                          : sign * static_cast<float>(random() % 1000) / 256.0f;
    }
    sign = -sign;
  }
  return samples;
}

TEST(HalfWavePeaks, EveryBlockAlignmentFindsWhatASampleBySampleScanFinds) {
  std::mt19937 random(2026);
  for (int record = 0; record < 300; ++record) {
    const TSingleDynArray samples = RaggedRecord(random, 2 + random() % 300, record % 3 == 0);
    const int size = static_cast<int>(samples.size());
    const int first = 1 + static_cast<int>(random() % (size - 1));
    const int last = first + static_cast<int>(random() % (size - first));
    SCOPED_TRACE(testing::Message() << "record " << record << ", range " << first << ".." << last);
    const std::vector<HalfWavePeak> peaks = HalfWavePeaks(samples, first, last - first + 1);
    const std::vector<HalfWave> expected = SampleBySample(samples, first, last);
    ASSERT_EQ(peaks.size(), expected.size());
    for (size_t k = 0; k < peaks.size(); ++k) {
      ASSERT_EQ(peaks[k].first, expected[k].first) << k;
      // Bit for bit, so that NaN is compared too.
      ASSERT_EQ(std::bit_cast<uint32_t>(peaks[k].magnitude),
                std::bit_cast<uint32_t>(expected[k].magnitude))
          << k;
      ASSERT_EQ(ZeroCrossingFrequency(peaks[k].waveSamples, 0.001, 1.0f),
                ComputePeakWaveValues(samples, expected[k].peak, last, 0.001, 1.0f, {})
                    ->zeroCrossingFrequency)
          << k;
    }
  }
}

TEST(HalfWavePeaks, RangesOutsideTheArrayReadNothingBeyondIt) {
  const TSingleDynArray samples{0, 1, -1, 2};
  EXPECT_TRUE(HalfWavePeaks(samples, 4, 0).empty());
  EXPECT_TRUE(HalfWavePeaks(samples, 5, 3).empty());
  EXPECT_TRUE(HalfWavePeaks(samples, 2, -7).empty());
  EXPECT_EQ(HalfWavePeaks(samples, -3, 100).size(), 3u);  // from sample 1 to the array's end
  EXPECT_TRUE(HalfWavePeaks({}, 1, 10).empty());
}

}  // namespace
}  // namespace tembrix
