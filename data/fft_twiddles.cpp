/*
 * Builds the twiddle table of each power-of-two length and hands out one shared table per length.
 * The constructor fills the fine part for r below step_, grouped eight at a time, as float powers
 * in the passes' lane order and as doubles in natural order. It then fills a coarse entry every
 * step_ r up to length/4. TwiddlesFor builds each length once under a lock and publishes it for
 * lock-free reads, and PrepareTables builds every length the transform of n will ask for before it
 * runs.
 */
#include "data/fft_twiddles.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>

#include "data/fft_engine.h"

namespace tembrix::fft_engine {
namespace {

// Tables up to this length are stored whole: all of them together take below 1 MB.
constexpr size_t kWholeTableLength = size_t{1} << 16;
// Long tables keep fine twiddles for r = 0 .. 1023 plus a coarse entry every 1024 r; length 2^20
// has count 262145, so 257 coarse entries (r = 0, 1024, ..., 262144).
constexpr size_t kFineStep = 1024;

Complex64 Twiddle(size_t r, size_t length) {
  const double angle =
      2.0 * std::numbers::pi * static_cast<double>(r) / static_cast<double>(length);
  return {std::cos(angle), std::sin(angle)};
}

Complex Rounded(Complex64 w) { return {static_cast<float>(w.re), static_cast<float>(w.im)}; }

TwiddlePowers PowersOf(size_t r, size_t length) {
  return {Rounded(Twiddle(r, length)), Rounded(Twiddle(2 * r, length)),
          Rounded(Twiddle(3 * r, length))};
}

}  // namespace

QuarterTwiddles::QuarterTwiddles(size_t length) {
  const size_t count = length / 4 + 1;
  // A whole table sets step_ to count, so the coarse loop below runs only for r = 0 and coarse_
  // holds one entry, which ForEachChunk treats as an unscaled base; length 16 gives count 5, step_
  // 5.
  step_ = length <= kWholeTableLength ? count : kFineStep;
  // Rounded up to whole groups so vector reads of 4 or 8 lanes stay inside the arrays; count 5
  // gives one group, lanes 5 to 7 stay 0.
  const size_t groups = (step_ + kGroup - 1) / kGroup;
  finePowers_.assign(6 * kGroup * groups, 0.0f);
  fine_.assign(2 * kGroup * groups, 0.0);
  for (size_t r = 0; r < step_; ++r) {
    const size_t group = r / kGroup, lane = r % kGroup;
    const TwiddlePowers powers = PowersOf(r, length);
    const Complex parts[] = {powers.first, powers.second, powers.third};
    for (size_t power = 0; power < 3; ++power) {
      // Powers go to the permuted lane kStepLaneValue[lane], which StepLanesAt reads back in the
      // passes' order; fine_ below keeps the natural order that FineLanes reads.
      float* const re =
          finePowers_.data() + (6 * group + 2 * power) * kGroup + kStepLaneValue[lane];
      re[0] = parts[power].re;
      re[kGroup] = parts[power].im;
    }
    // Computed again in double, not widened from the rounded float, so the real-transform join
    // keeps full precision.
    const Complex64 w = Twiddle(r, length);
    fine_[2 * kGroup * group + lane] = w.re;
    fine_[2 * kGroup * group + kGroup + lane] = w.im;
  }
  for (size_t r = 0; r < count; r += step_) {
    coarsePowers_.push_back(PowersOf(r, length));
    coarse_.push_back(Twiddle(r, length));
  }
}

// Made on first use; later calls read it without taking the lock.
const QuarterTwiddles& TwiddlesFor(size_t length) {
  static std::array<std::atomic<const QuarterTwiddles*>, 64> published{};
  static std::array<std::unique_ptr<QuarterTwiddles>, 64> owned;
  static std::mutex making;
  // For a power of two this is its log2 (1024 gives slot 10), so 64 slots cover every size_t
  // length.
  const int slot = std::countr_zero(length);
  if (const QuarterTwiddles* table = published[slot].load(std::memory_order_acquire)) {
    return *table;
  }
  // A thread that waited here finds owned[slot] already filled and returns it; tables are never
  // freed, so returned references stay valid.
  std::lock_guard lock(making);
  if (!owned[slot]) {
    owned[slot] = std::make_unique<QuarterTwiddles>(length);
    published[slot].store(owned[slot].get(), std::memory_order_release);
  }
  return *owned[slot];
}

void PrepareTables(size_t n) {
  // The shortest steps of every transform read the table of 16.
  constexpr size_t kShortestTable = 16;
  // The max makes n below 16 still build the table of 16.
  for (size_t length = kShortestTable; length <= std::max(n, kShortestTable); length *= 2) {
    TwiddlesFor(length);
  }
}

}  // namespace tembrix::fft_engine
