// Twiddle factors of the transform engine: w(r) = exp(2 pi i r / length) for r = 0 .. length/4,
// each computed directly in double, made once per length and kept for the whole run. The passes
// of the complex transform read w, w^2 and w^3 rounded to float; the join of the halves of a real
// transform reads w in double.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

#include "data/fft_lanes.h"

namespace tembrix::fft_engine {

// The twiddle of one r and its powers, for a radix-4 butterfly.
struct TwiddlePowers {
  Complex first;
  Complex second;
  Complex third;
};

// W twiddles and their powers.
template <size_t W>
struct PowerLanes {
  Lanes<W> first;
  Lanes<W> second;
  Lanes<W> third;
};

// The twiddles of r = begin .. end - 1: each is the coarse base times the fine twiddle of
// r - begin (which starts at a multiple of kGroup).
struct TwiddleChunk {
  size_t begin;
  size_t end;
  const float* finePowers;
  TwiddlePowers basePowers;
  const double* fine;
  Complex64 base;
};

// Stored in groups of eight r: eight real parts, then the eight imaginary parts (for the powers:
// of the first, second and third power in turn). Short tables are stored whole; long ones as
// coarse steps times fine steps, so the twiddles of a long record take memory in proportion to the
// square root of its length, not as much as the record itself.
class QuarterTwiddles {
 public:
  static constexpr size_t kGroup = 8;

  explicit QuarterTwiddles(size_t length);

  // Calls body(chunk, scaled) over chunks that cover r = 0 .. end - 1. `scaled` is a
  // std::false_type where the base is 1, else a std::true_type.
  template <class Body>
  void ForEachChunk(size_t end, Body body) const {
    if (coarse_.size() == 1) {
      body(Chunk(0, end), std::false_type{});
      return;
    }
    for (size_t begin = 0; begin < end; begin += step_) {
      body(Chunk(begin, std::min(end, begin + step_)), std::true_type{});
    }
  }

  // The fine twiddles' powers, for FinePowers; a table stored whole starts at r = 0.
  const float* FinePowersTable() const { return finePowers_.data(); }

  // The fine twiddles of r .. r + W - 1 (r a multiple of W, so they stay in one group), in the
  // passes' lane order.
  template <size_t W>
  static PowerLanes<W> FinePowers(const float* finePowers, size_t r) {
    const float* const first = finePowers + 6 * kGroup * (r / kGroup);
    const size_t part = r % kGroup;
    return {StepLanesAt<W>(first, part), StepLanesAt<W>(first + 2 * kGroup, part),
            StepLanesAt<W>(first + 4 * kGroup, part)};
  }
  template <size_t W>
  static Lanes<W, double> FineLanes(const double* fine, size_t r) {
    return LanesAt<W>(fine + 2 * kGroup * (r / kGroup) + r % kGroup);
  }

 private:
  template <size_t W, class T>
  static Lanes<W, T> LanesAt(const T* re) {
    Lanes<W, T> w;
    std::memcpy(&w.re, re, sizeof w.re);
    std::memcpy(&w.im, re + kGroup, sizeof w.im);
    return w;
  }
  // A group stores its eight twiddles in the lane order of eight lanes; four lanes take the half
  // starting at `part` (0 or 4) back into the natural order.
  template <size_t W>
  static Lanes<W> StepLanesAt(const float* re, size_t part) {
    if constexpr (W == 8) {
      return LanesAt<8>(re);
    } else {
      const Lanes<4> low = LanesAt<4>(re), high = LanesAt<4>(re + 4);
      if (part == 0) {
        return {__builtin_shufflevector(low.re, high.re, 0, 1, 4, 5),
                __builtin_shufflevector(low.im, high.im, 0, 1, 4, 5)};
      }
      return {__builtin_shufflevector(low.re, high.re, 2, 3, 6, 7),
              __builtin_shufflevector(low.im, high.im, 2, 3, 6, 7)};
    }
  }
  TwiddleChunk Chunk(size_t begin, size_t end) const {
    const size_t step = begin / step_;
    return {begin, end, finePowers_.data(), coarsePowers_[step], fine_.data(), coarse_[step]};
  }

  size_t step_;
  std::vector<float> finePowers_;
  std::vector<double> fine_;
  std::vector<TwiddlePowers> coarsePowers_;
  std::vector<Complex64> coarse_;
};

// The table of one length (a power of two), shared by all threads.
const QuarterTwiddles& TwiddlesFor(size_t length);

}  // namespace tembrix::fft_engine
