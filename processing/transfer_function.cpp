#include "processing/transfer_function.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "vcl/core/number_format.h"
#include "vcl/core/text_file.h"

namespace tembrix {
namespace {

constexpr int kTableColumnWidth = 15;
constexpr int kTableDecimals = 4;

int BinOf(double frequency, float df, int spectrumValues) {
  const int64_t bin = Round(frequency / df) + 1;
  return static_cast<int>(std::clamp<int64_t>(bin, 1, std::max(spectrumValues, 1)));
}

double LargestValue(const TSingleDynArray& values) {
  double largest = 0.0;
  for (size_t k = 1; k < values.size(); ++k) largest = std::max(largest, double{values[k]});
  return largest;
}

}  // namespace

SpectrumBand BandBins(double minFrequency, double maxFrequency, float df, int spectrumValues) {
  if (df <= 0.0f) return {};
  return {BinOf(minFrequency, df, spectrumValues), BinOf(maxFrequency, df, spectrumValues)};
}

void LimitToBand(TSingleDynArray& spectrum, SpectrumBand band, int spectrumValues) {
  const int last = std::min<int>(spectrumValues, static_cast<int>(spectrum.size()) - 1);
  for (int k = 1; k <= std::min(band.lo, last); ++k) spectrum[k] = 0.0f;
  for (int k = std::max(band.hi, 1); k <= last; ++k) spectrum[k] = 0.0f;
}

bool SpectrumAverage::Add(const TSingleDynArray& spectrum, int paddedLength) {
  if (paddedLength_ != 0 && paddedLength != paddedLength_) return false;
  paddedLength_ = paddedLength;
  const size_t bins = static_cast<size_t>(paddedLength / 2);
  sum_.resize(bins + 1, 0.0);
  const size_t held = std::min(bins + 1, spectrum.size());
  for (size_t k = 1; k < held; ++k) sum_[k] += spectrum[k];
  ++files_;
  return true;
}

TSingleDynArray SpectrumAverage::Mean() const {
  TSingleDynArray mean(sum_.size(), 0.0f);
  for (size_t k = 1; k < sum_.size(); ++k) mean[k] = static_cast<float>(sum_[k] / files_);
  return mean;
}

void TransferFunctionQuotient(const TSingleDynArray& groundMean,
                              const TSingleDynArray& structureMean, SpectrumBand band,
                              double noisePercent, int paddedLength,
                              TransferFunctionSpectra& spectra) {
  const size_t size = static_cast<size_t>(std::max(paddedLength, 0)) + 1;
  for (TSingleDynArray* values : {&spectra.ground, &spectra.structure, &spectra.quotient}) {
    values->assign(size, 0.0f);
  }
  const double groundNoise = noisePercent * 0.01 * LargestValue(groundMean);
  const double structureNoise = noisePercent * 0.01 * LargestValue(structureMean);
  const int last = static_cast<int>(std::min({size, groundMean.size(), structureMean.size()})) - 1;
  for (int k = std::max(band.lo, 1); k <= std::min(band.hi, last); ++k) {
    spectra.ground[k] = groundMean[k];
    spectra.structure[k] = structureMean[k];
    const double g = groundMean[k] + groundNoise;
    const double s = structureMean[k] + structureNoise;
    spectra.quotient[k] = g == 0.0 ? 0.0f : static_cast<float>(s / g);
  }
}

bool WriteTransferFunctionTable(const std::string& path, const TSingleDynArray& quotient,
                                int binCount, float df) {
  TextFileWriter file;
  if (!file.OpenOverwrite(path)) return false;
  // Rows are formatted straight into a block that goes to the file whole: a long spectrum's table
  // is megabytes, and handing it over a line at a time costs more than its numbers.
  constexpr size_t kRowRoom = 2 * (kTableColumnWidth + kFixedWidthReserve) + 2;
  constexpr size_t kBlockSize = 64 * 1024;
  const auto block = std::make_unique_for_overwrite<char[]>(kBlockSize + kRowRoom);
  size_t used = 0;
  const int rows = std::min<int>(binCount, static_cast<int>(quotient.size()) - 1);
  for (int k = 1; k <= rows; ++k) {
    char* const row = block.get() + used;
    size_t length = AppendFixedWidth(row, (k - 1) * double{df}, kTableColumnWidth, kTableDecimals);
    length += AppendFixedWidth(row + length, quotient[k], kTableColumnWidth, kTableDecimals);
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
