// Value types of the transform engine: complex numbers in double, one at a time or W at a time
// with real and imaginary parts in separate vector lanes (the compiler maps the lanes onto the
// vector unit of the target), and their loads from and stores to interleaved float arrays.
#pragma once

#include <cstddef>
#include <cstring>

namespace tembrix::fft_engine {

struct Complex {
  double re;
  double im;
};

inline Complex operator+(Complex a, Complex b) { return {a.re + b.re, a.im + b.im}; }
inline Complex operator-(Complex a, Complex b) { return {a.re - b.re, a.im - b.im}; }
inline Complex operator*(Complex a, Complex b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
inline Complex operator*(double s, Complex a) { return {s * a.re, s * a.im}; }
inline Complex Conj(Complex a) { return {a.re, -a.im}; }

inline Complex Load(const float* p) { return {p[0], p[1]}; }
inline void Store(float* p, Complex a) {
  p[0] = static_cast<float>(a.re);
  p[1] = static_cast<float>(a.im);
}

using Doubles2 = double __attribute__((vector_size(2 * sizeof(double))));
using Doubles4 = double __attribute__((vector_size(4 * sizeof(double))));
using Floats2 = float __attribute__((vector_size(2 * sizeof(float))));
using Floats4 = float __attribute__((vector_size(4 * sizeof(float))));

template <size_t W>
struct LaneTypes;
template <>
struct LaneTypes<1> {
  using Doubles = double;
  using Floats = float;
};
template <>
struct LaneTypes<2> {
  using Doubles = Doubles2;
  using Floats = Floats2;
};
template <>
struct LaneTypes<4> {
  using Doubles = Doubles4;
  using Floats = Floats4;
};

// W complex values (one value: plain doubles, for the few values handled one at a time).
template <size_t W>
struct Lanes {
  using Doubles = typename LaneTypes<W>::Doubles;
  using Floats = typename LaneTypes<W>::Floats;
  Doubles re;
  Doubles im;
};

template <size_t W>
inline Lanes<W> operator+(const Lanes<W>& a, const Lanes<W>& b) {
  return {a.re + b.re, a.im + b.im};
}
template <size_t W>
inline Lanes<W> operator-(const Lanes<W>& a, const Lanes<W>& b) {
  return {a.re - b.re, a.im - b.im};
}
template <size_t W>
inline Lanes<W> operator*(const Lanes<W>& a, const Lanes<W>& b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
template <size_t W>
inline Lanes<W> operator*(const Lanes<W>& a, Complex b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
template <size_t W>
inline Lanes<W> operator*(double s, const Lanes<W>& a) {
  return {s * a.re, s * a.im};
}
template <size_t W>
inline Lanes<W> Conj(const Lanes<W>& a) {
  return {a.re, -a.im};
}

// W interleaved complex floats at p (no alignment needed), split with shuffles of four-float
// halves, which every vector unit has. `Reverse` puts the value at p + 2 (W - 1 - i) in lane i.
template <size_t W, bool Reverse = false>
inline Lanes<W> LoadLanes(const float* p) {
  using Doubles = typename Lanes<W>::Doubles;
  if constexpr (W == 1) {
    return {p[0], p[1]};
  } else if constexpr (W == 2) {
    Floats4 v;
    std::memcpy(&v, p, sizeof v);
    if constexpr (Reverse) {
      return {__builtin_convertvector(__builtin_shufflevector(v, v, 2, 0), Doubles),
              __builtin_convertvector(__builtin_shufflevector(v, v, 3, 1), Doubles)};
    } else {
      return {__builtin_convertvector(__builtin_shufflevector(v, v, 0, 2), Doubles),
              __builtin_convertvector(__builtin_shufflevector(v, v, 1, 3), Doubles)};
    }
  } else {
    Floats4 first, second;
    std::memcpy(&first, p, sizeof first);
    std::memcpy(&second, p + 4, sizeof second);
    if constexpr (Reverse) {
      return {__builtin_convertvector(__builtin_shufflevector(second, first, 2, 0, 6, 4), Doubles),
              __builtin_convertvector(__builtin_shufflevector(second, first, 3, 1, 7, 5), Doubles)};
    } else {
      return {__builtin_convertvector(__builtin_shufflevector(first, second, 0, 2, 4, 6), Doubles),
              __builtin_convertvector(__builtin_shufflevector(first, second, 1, 3, 5, 7), Doubles)};
    }
  }
}

template <size_t W, bool Reverse = false>
inline void StoreLanes(float* p, const Lanes<W>& a) {
  if constexpr (W == 1) {
    p[0] = static_cast<float>(a.re);
    p[1] = static_cast<float>(a.im);
  } else {
    using Floats = typename Lanes<W>::Floats;
    const Floats re = __builtin_convertvector(a.re, Floats);
    const Floats im = __builtin_convertvector(a.im, Floats);
    if constexpr (W == 2) {
      const Floats4 v = Reverse ? __builtin_shufflevector(re, im, 1, 3, 0, 2)
                                : __builtin_shufflevector(re, im, 0, 2, 1, 3);
      std::memcpy(p, &v, sizeof v);
    } else {
      const Floats4 first = Reverse ? __builtin_shufflevector(re, im, 3, 7, 2, 6)
                                    : __builtin_shufflevector(re, im, 0, 4, 1, 5);
      const Floats4 second = Reverse ? __builtin_shufflevector(re, im, 1, 5, 0, 4)
                                     : __builtin_shufflevector(re, im, 2, 6, 3, 7);
      std::memcpy(p, &first, sizeof first);
      std::memcpy(p + 4, &second, sizeof second);
    }
  }
}

}  // namespace tembrix::fft_engine
