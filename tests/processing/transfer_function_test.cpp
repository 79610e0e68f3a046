#include "processing/transfer_function.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "data/fft.h"
#include "tests/data/scratch_directory.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

constexpr float kMillisecond = 1.0f;

TSingleDynArray RandomRecord(int n, unsigned seed) {
  std::mt19937 generator(seed);
  std::normal_distribution<float> noise(0.0f, 1.0f);
  TSingleDynArray samples(n + 1, 0.0f);
  for (int i = 1; i <= n; ++i) samples[i] = noise(generator);
  return samples;
}

TSingleDynArray Spectrum(const TSingleDynArray& samples, int n, float& df) {
  TSingleDynArray spectrum;
  AmplitudeSpectrum(samples, spectrum, n, kMillisecond, df, false);
  return spectrum;
}

// One spectrum's average, over every bin unless a band is given.
SpectrumAverage AverageOf(const TSingleDynArray& spectrum, int paddedLength,
                          SpectrumBand band = {0, std::numeric_limits<int>::max()}) {
  SpectrumAverage average;
  average.Add(spectrum, paddedLength, band);
  return average;
}

TEST(TransferFunctionBand, BinsOfTheBoundsAreRoundedAndKeptInsideTheSpectrum) {
  const float df = 1000.0f / 4096.0f;
  struct Case {
    double min, max;
    int lo, hi;
  };
  // The upper end is one past the last value, which a bound at the Nyquist frequency keeps.
  for (const Case& c : {Case{2, 300, 9, 1230}, Case{-5, 300, 1, 1230}, Case{2, 5000, 9, 2049},
                        Case{2, 500, 9, 2049}, Case{900, 2, 2049, 9}}) {
    const SpectrumBand band = BandBins(c.min, c.max, df, 2048);
    EXPECT_EQ(band.lo, c.lo) << c.min;
    EXPECT_EQ(band.hi, c.hi) << c.max;
  }
  const SpectrumBand none = BandBins(2, 300, 0.0f, 2048);
  EXPECT_GE(none.lo, none.hi);
}

TEST(SpectrumAverage, AddsOnlyTheBinsStrictlyBetweenTheBounds) {
  const SpectrumAverage average = AverageOf(TSingleDynArray(11, 1.0f), 20, {3, 7});
  ASSERT_EQ(average.Bins(), 10);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(average.MeanAt(k), k > 3 && k < 7 ? 1.0f : 0.0f) << k;
}

// A structure that moves as the ground times a gain, or as the ground through a two-point mean
// (|H(f)| = |cos(pi f dt)| for a record that repeats over the transform), gives that response
// inside the band, with or without noise terms.
TEST(TransferFunctionQuotient, GivesAKnownGainAndAKnownFilterResponseInsideTheBand) {
  const int n = 4096;
  TSingleDynArray ground = RandomRecord(n, 7);
  TSingleDynArray amplified = ground;
  TSingleDynArray filtered = ground;
  for (int i = 1; i <= n; ++i) {
    amplified[i] = 2.5f * ground[i];
    filtered[i] = 0.5f * (ground[i] + ground[i == 1 ? n : i - 1]);
  }
  float df = 0.0f;
  const SpectrumBand band = BandBins(2, 300, 1000.0f / n, n / 2);
  auto limited = [&](const TSingleDynArray& samples) {
    return AverageOf(Spectrum(samples, n, df), n, band);
  };
  const SpectrumAverage groundMean = limited(ground);
  TransferFunctionSpectra gain, filter;
  for (double noise : {0.0, 10.0}) {
    TransferFunctionQuotient(groundMean, limited(amplified), band, noise, gain);
    TransferFunctionQuotient(groundMean, limited(filtered), band, noise, filter);
    for (int k = band.lo + 1; k < band.hi; ++k) {
      EXPECT_NEAR(gain.quotient[k], 2.5f, 2.5e-4f) << k;  // float transforms of small bins
      if (noise == 0.0) {
        const double response = std::abs(std::cos(M_PI * (k - 1) / n));
        EXPECT_NEAR(filter.quotient[k], response, 1e-3) << k;
      }
    }
    EXPECT_EQ(gain.quotient[band.lo - 1], 0.0f);
    EXPECT_EQ(gain.quotient[band.hi + 1], 0.0f);
  }
}

// At 1 ms an upper bound of 500 Hz lies one bin past the last value (499.76 Hz), which keeps its
// measured ratio instead of the noise terms' ratio.
TEST(TransferFunctionQuotient, AnUpperBoundAtTheNyquistFrequencyKeepsTheLastValue) {
  const int n = 4096;
  const TSingleDynArray ground = RandomRecord(n, 11);
  TSingleDynArray structure = ground;
  for (int i = 1; i <= n; ++i) structure[i] *= 2.5f;
  float df = 0.0f;
  const TSingleDynArray groundSpectrum = Spectrum(ground, n, df);
  const SpectrumBand band = BandBins(2, 500, df, n / 2);
  TransferFunctionSpectra spectra;
  TransferFunctionQuotient(AverageOf(groundSpectrum, n, band),
                           AverageOf(Spectrum(structure, n, df), n, band), band, 0, spectra);
  EXPECT_NEAR(spectra.quotient[n / 2], 2.5f, 2.5e-4f);
  EXPECT_EQ(spectra.ground[n / 2], groundSpectrum[n / 2]);
}

TEST(TransferFunctionQuotient, BoundsCarryTheNoiseTermsAndZeroDivisorsGiveZero) {
  const SpectrumAverage ground = AverageOf({0, 0, 0, 2, 0, 4, 0, 0, 0}, 16);
  const SpectrumAverage structure = AverageOf({0, 0, 0, 3, 1, 8, 0, 0, 0}, 16);
  TransferFunctionSpectra noisy;
  TransferFunctionQuotient(ground, structure, {2, 7}, 10, noisy);
  EXPECT_FLOAT_EQ(noisy.quotient[2], 0.8f / 0.4f);  // smax / gmax
  EXPECT_FLOAT_EQ(noisy.quotient[3], 3.8f / 2.4f);
  EXPECT_FLOAT_EQ(noisy.quotient[4], 1.8f / 0.4f);
  EXPECT_EQ(noisy.quotient[1], 0.0f);
  EXPECT_EQ(noisy.quotient[8], 0.0f);
  EXPECT_EQ(noisy.ground, (TSingleDynArray{0, 0, 0, 2, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  TransferFunctionSpectra quiet;
  TransferFunctionQuotient(ground, structure, {2, 7}, 0, quiet);
  EXPECT_EQ(quiet.quotient[4], 0.0f);
  EXPECT_FLOAT_EQ(quiet.quotient[5], 2.0f);

  // A run into the arrays of a longer run with a narrower band keeps nothing of it, nor does a
  // run whose band is empty.
  TransferFunctionQuotient(AverageOf({0, 0, 0, 2, 0, 4, 0}, 12),
                           AverageOf({0, 0, 0, 3, 1, 8, 0}, 12), {4, 6}, 10, noisy);
  EXPECT_EQ(noisy.quotient.size(), 13u);
  EXPECT_EQ(noisy.ground, (TSingleDynArray{0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(noisy.quotient[2], 0.0f);
  EXPECT_EQ(noisy.quotient[3], 0.0f);
  TransferFunctionQuotient(ground, structure, {7, 2}, 10, noisy);
  EXPECT_EQ(noisy.quotient, TSingleDynArray(17, 0.0f));
}

TEST(SpectrumAverage, AveragesFilesOfOneLengthAndRefusesOthers) {
  SpectrumAverage ground;
  EXPECT_EQ(ground.LargestMean(), 0.0f);
  const SpectrumBand whole = {0, 100};
  EXPECT_TRUE(ground.Add({0, 1, 2, 3, 4, 9}, 8, whole));
  EXPECT_TRUE(ground.Add({0, 3, 4, 5, 6, 9}, 8, whole));
  EXPECT_FALSE(ground.Add({0, 9, 9, 9, 9, 9, 9, 9, 9, 9}, 16, whole));
  EXPECT_EQ(ground.Files(), 2);
  ASSERT_EQ(ground.Bins(), 4);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(ground.MeanAt(k), k + 1.0f) << k;
  EXPECT_EQ(ground.LargestMean(), 5.0f);

  SpectrumAverage structure(ground.PaddedLength());
  EXPECT_FALSE(structure.Add({0, 1, 1}, 4, whole));
  EXPECT_EQ(structure.Files(), 0);
  EXPECT_EQ(structure.Bins(), 0);
}

TEST(TransferFunctionTable, WritesOneRowPerBinWithFrequencyAndValue) {
  const ScratchDirectory scratch;
  const std::string path = scratch.File("EVENT7.SG2_transfunct_z.tab");
  ASSERT_TRUE(WriteTransferFunctionTable(path, {0, 0, 1.5f, 12345.678f, 0}, 3, 0.244140625f));
  EXPECT_EQ(ScratchDirectory::Read(path),
            "         0.0000         0.0000\r\n"
            "         0.2441         1.5000\r\n"
            "         0.4883     12345.6777\r\n");
  EXPECT_FALSE(WriteTransferFunctionTable(scratch.File("missing/x.tab"), {0, 1}, 1, 1.0f));
}

// The first row where two tables differ, both versions side by side; empty where they agree.
// Comparing megabytes of text whole would print them whole.
std::string FirstDifferentRow(const std::string& written, const std::string& expected) {
  if (written == expected) return {};
  const auto differs =
      std::mismatch(written.begin(), written.end(), expected.begin(), expected.end());
  const size_t at = written.rfind('\n', differs.first - written.begin());
  const size_t start = at == std::string::npos ? 0 : at + 1;
  return "written \"" + written.substr(start, 32) + "\" expected \"" + expected.substr(start, 32) +
         "\"";
}

// A spectrum of 2^20 points gives a table of megabytes, written in blocks: no row may be cut or
// lost where one block ends, also when a huge value makes its row longer than the others. The
// frequencies are summed as integers where they can be: each must still round as its product
// does, for spacings of a full float mantissa, of few bits, and for those too small or too large
// for integer sums.
TEST(TransferFunctionTable, LongTableHasEveryRowWhole) {
  const ScratchDirectory scratch;
  const std::string path = scratch.File("LONG.SG2_transfunct_x.tab");
  const int rows = 40000;
  TSingleDynArray quotient(rows + 1, 0.0f);
  for (int k = 1; k <= rows; ++k) quotient[k] = k % 7 == 0 ? 0.0f : 1.0f / static_cast<float>(k);
  quotient[8191] = 3e38f;
  for (const float df : {1000.0f / 131072.0f, 1.0f / (131072 * 0.001f), 1.0f / (3 * 0.00025f),
                         0.00005f, 1e-30f, 3e7f}) {
    ASSERT_TRUE(WriteTransferFunctionTable(path, quotient, rows, df));
    std::string expected;
    for (int k = 1; k <= rows; ++k) {
      expected +=
          FormatFixedWidth((k - 1) * double{df}, 15, 4) + FormatFixedWidth(quotient[k], 15, 4);
      expected += "\r\n";
    }
    EXPECT_EQ(FirstDifferentRow(ScratchDirectory::Read(path), expected), "") << "df " << df;
  }
}

}  // namespace
}  // namespace tembrix
