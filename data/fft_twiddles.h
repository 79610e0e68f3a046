// Twiddle factors of the transform engine: exp(2 pi i r / length) for r = 0 .. length/4, each
// computed directly in double, made once per length and kept for the whole run.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

#include "data/fft_lanes.h"

namespace tembrix::fft_engine {

// Stored in groups of four: four real parts, then the four imaginary parts. Short tables are
// stored whole; long ones as coarse steps times fine steps, so the twiddles of a long record take
// memory in proportion to the square root of its length, not as much as the record itself.
class QuarterTwiddles {
 public:
  static constexpr size_t kGroup = 4;

  explicit QuarterTwiddles(size_t length);

  // Calls body(begin, end, fine, base, scaled) over chunks that cover r = 0 .. end - 1 (each
  // chunk starts at a multiple of kGroup): the twiddle of r is base times the fine twiddle of
  // r - begin. `scaled` is a std::false_type where base is 1, else a std::true_type.
  template <class Body>
  void ForEachChunk(size_t end, Body body) const {
    if (coarse_.size() == 1) {
      body(size_t{0}, end, fine_.data(), Complex{1, 0}, std::false_type{});
      return;
    }
    for (size_t begin = 0; begin < end; begin += step_) {
      body(begin, std::min(end, begin + step_), fine_.data(), coarse_[begin / step_],
           std::true_type{});
    }
  }

  // The fine twiddles of r .. r + W - 1 (r a multiple of W, so they stay in one group).
  template <size_t W>
  static Lanes<W> FineLanes(const double* fine, size_t r) {
    Lanes<W> w;
    const double* const re = fine + FineIndex(r);
    std::memcpy(&w.re, re, sizeof w.re);
    std::memcpy(&w.im, re + kGroup, sizeof w.im);
    return w;
  }

  // Where the real part of the fine twiddle of r stands; its imaginary part is kGroup further.
  static size_t FineIndex(size_t r) { return 2 * r - r % kGroup; }

 private:
  size_t step_;
  std::vector<double> fine_;
  std::vector<Complex> coarse_;
};

// The table of one length (a power of two), shared by all threads.
const QuarterTwiddles& TwiddlesFor(size_t length);

}  // namespace tembrix::fft_engine
