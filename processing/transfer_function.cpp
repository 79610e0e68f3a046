#include "processing/transfer_function.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>

#include "vcl/core/four_decimal_column.h"
#include "vcl/core/number_format.h"
#include "vcl/core/text_file.h"

namespace tembrix {
namespace {

constexpr int kTableColumnWidth = 15;

// A bound is cleared itself, so the highest bound is one past the last value: an upper bound at
// the Nyquist frequency keeps the last value in the band.
int BinOf(double frequency, float df, int spectrumValues) {
  const int64_t bin = Round(frequency / df) + 1;
  return static_cast<int>(std::clamp<int64_t>(bin, 1, std::max(spectrumValues, 0) + 1));
}

// The table's frequency column: row k holds (k - 1) x df, which is exact in a double (a float's
// 24 bits times the row number), rounded to four decimals. As df = m x 2^-e with an integer m,
// the scaled frequency (k - 1) x m x 10^4 / 2^e is rounded half up by adding 2^(e-1) and shifting:
// one integer sum per row instead of a product and a rounding. Where the sums would not fit 64
// bits or df is no such fraction, each row's product is formatted instead.
class FrequencyColumn {
 public:
  FrequencyColumn(float df, int rows) : df_(df) {
    if (!(df > 0.0f) || !std::isfinite(df)) return;
    int exponent = 0;
    const double fraction = std::frexp(double{df}, &exponent);
    const int shift = std::numeric_limits<float>::digits - exponent;
    if (shift < 1 || shift > 63) return;
    const auto mantissa =
        static_cast<uint64_t>(std::ldexp(fraction, std::numeric_limits<float>::digits));
    step_ = mantissa * kScale;
    half_ = uint64_t{1} << (shift - 1);
    shift_ = shift;
    exact_ = static_cast<uint64_t>(std::max(rows - 1, 0)) <=
             (std::numeric_limits<uint64_t>::max() - half_) / step_;
  }

  // Writes the next row's frequency, beginning with row 1.
  size_t AppendNext(char* out) {
    const size_t length =
        exact_ ? AppendScaledFourDecimals(out, (sum_ + half_) >> shift_, false, kTableColumnWidth)
               : AppendFourDecimals(out, row_ * double{df_}, kTableColumnWidth);
    sum_ += step_;
    ++row_;
    return length;
  }

 private:
  static constexpr uint64_t kScale = 10'000;  // the four decimals
  float df_;
  bool exact_ = false;
  uint64_t step_ = 0;
  uint64_t half_ = 0;
  int shift_ = 0;
  uint64_t sum_ = 0;
  int row_ = 0;
};

}  // namespace

SpectrumBand BandBins(double minFrequency, double maxFrequency, float df, int spectrumValues) {
  if (df <= 0.0f) return {};
  return {BinOf(minFrequency, df, spectrumValues), BinOf(maxFrequency, df, spectrumValues)};
}

bool SpectrumAverage::Add(const TSingleDynArray& spectrum, int paddedLength, SpectrumBand band) {
  if (paddedLength_ != 0 && paddedLength != paddedLength_) return false;
  paddedLength_ = paddedLength;
  const int bins = std::max(paddedLength / 2, 0);
  sum_.resize(static_cast<size_t>(bins) + 1, 0.0f);
  const int last = std::min({band.hi - 1, bins, static_cast<int>(spectrum.size()) - 1});
  for (int k = std::max(band.lo + 1, 1); k <= last; ++k) sum_[k] += spectrum[k];
  ++files_;
  return true;
}

float SpectrumAverage::LargestMean() const {
  // Dividing by the file count keeps the order of the sums, so the largest sum gives the
  // largest mean.
  float largest = 0.0f;
  for (size_t k = 1; k < sum_.size(); ++k) largest = std::max(largest, sum_[k]);
  return files_ == 0 ? 0.0f : largest / static_cast<float>(files_);
}

void TransferFunctionQuotient(const SpectrumAverage& ground, const SpectrumAverage& structure,
                              SpectrumBand band, double noisePercent,
                              TransferFunctionSpectra& spectra) {
  const int size = std::max(ground.PaddedLength(), 0) + 1;
  const int lo = std::max(band.lo, 1);
  const int hi = std::min({band.hi, ground.Bins(), structure.Bins()});
  // Every element is written once: the band from the means, the rest cleared, so that nothing
  // of the arrays' last run remains.
  for (TSingleDynArray* values : {&spectra.ground, &spectra.structure, &spectra.quotient}) {
    values->resize(static_cast<size_t>(size));
    float* const first = values->data();
    const int bandStart = std::min(lo, size);
    std::fill(first, first + bandStart, 0.0f);
    std::fill(first + std::clamp(hi + 1, bandStart, size), first + size, 0.0f);
  }
  const double groundNoise = noisePercent * 0.01 * ground.LargestMean();
  const double structureNoise = noisePercent * 0.01 * structure.LargestMean();
  // Three divisions a bin: written so that they go two bins at a time.
  float* const groundValues = spectra.ground.data();
  float* const structureValues = spectra.structure.data();
  float* const quotientValues = spectra.quotient.data();
  for (int k = lo; k <= hi; ++k) {
    const float groundMean = ground.MeanAt(k);
    const float structureMean = structure.MeanAt(k);
    groundValues[k] = groundMean;
    structureValues[k] = structureMean;
    const double g = groundMean + groundNoise;
    const float quotient = static_cast<float>((structureMean + structureNoise) / g);
    quotientValues[k] = g == 0.0 ? 0.0f : quotient;
  }
}

bool WriteTransferFunctionTable(const std::string& path, const TSingleDynArray& quotient,
                                int binCount, float df) {
  TextFileWriter file;
  if (!file.Open(path)) return false;
  // Rows are formatted straight into a block that goes to the file whole: a long spectrum's table
  // is megabytes, and handing it over a line at a time costs more than its numbers.
  constexpr size_t kRowRoom = 2 * (kTableColumnWidth + kFixedWidthReserve) + 2;
  constexpr size_t kBlockSize = 64 * 1024;
  const auto block = std::make_unique_for_overwrite<char[]>(kBlockSize + kRowRoom);
  // Outside the band every quotient is zero: its text is made once.
  const std::string zero = FormatFixedWidth(0.0, kTableColumnWidth, 4);
  size_t used = 0;
  const int rows = std::min<int>(binCount, static_cast<int>(quotient.size()) - 1);
  FrequencyColumn frequencies(df, rows);
  for (int k = 1; k <= rows; ++k) {
    char* const row = block.get() + used;
    size_t length = frequencies.AppendNext(row);
    if (quotient[k] == 0.0f) {
      std::memcpy(row + length, zero.data(), zero.size());
      length += zero.size();
    } else {
      length += AppendFourDecimals(row + length, quotient[k], kTableColumnWidth);
    }
    row[length++] = '\r';
    row[length++] = '\n';
    used += length;
    if (used >= kBlockSize) {
      file.Write(std::string_view(block.get(), used));
      used = 0;
    }
  }
  file.Write(std::string_view(block.get(), used));
  return file.Close();
}

}  // namespace tembrix
