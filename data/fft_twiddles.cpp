#include "data/fft_twiddles.h"

#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>

namespace tembrix::fft_engine {
namespace {

// Tables up to this length are stored whole: all of them together take below 1 MB.
constexpr size_t kWholeTableLength = size_t{1} << 16;
constexpr size_t kFineStep = 1024;

}  // namespace

QuarterTwiddles::QuarterTwiddles(size_t length) {
  const size_t count = length / 4 + 1;
  step_ = length <= kWholeTableLength ? count : kFineStep;
  const double turn = 2.0 * std::numbers::pi / static_cast<double>(length);
  fine_.assign(2 * ((step_ + kGroup - 1) / kGroup * kGroup), 0.0);
  for (size_t r = 0; r < step_; ++r) {
    const double angle = turn * static_cast<double>(r);
    fine_[FineIndex(r)] = std::cos(angle);
    fine_[FineIndex(r) + kGroup] = std::sin(angle);
  }
  for (size_t r = 0; r < count; r += step_) {
    const double angle = turn * static_cast<double>(r);
    coarse_.push_back({std::cos(angle), std::sin(angle)});
  }
}

// Made on first use; later calls read it without taking the lock.
const QuarterTwiddles& TwiddlesFor(size_t length) {
  static std::array<std::atomic<const QuarterTwiddles*>, 64> published{};
  static std::array<std::unique_ptr<QuarterTwiddles>, 64> owned;
  static std::mutex making;
  const int slot = std::countr_zero(length);
  if (const QuarterTwiddles* table = published[slot].load(std::memory_order_acquire)) {
    return *table;
  }
  std::lock_guard lock(making);
  if (!owned[slot]) {
    owned[slot] = std::make_unique<QuarterTwiddles>(length);
    published[slot].store(owned[slot].get(), std::memory_order_release);
  }
  return *owned[slot];
}

}  // namespace tembrix::fft_engine
