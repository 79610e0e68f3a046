// Value types of the transform engine: complex numbers one at a time or W at a time with real and
// imaginary parts in separate vector lanes (the compiler maps the lanes onto the vector unit of
// the target), and their loads from and stores to interleaved float arrays. The passes of the
// complex transform compute in float, as the arrays are; the join of the halves of a real
// transform computes in double, where float would lose most.
#pragma once

#include <cstddef>
#include <cstring>
#include <utility>

namespace tembrix::fft_engine {

template <class T>
struct BasicComplex {
  T re;
  T im;
};
using Complex = BasicComplex<float>;
using Complex64 = BasicComplex<double>;

template <class T>
inline BasicComplex<T> operator+(BasicComplex<T> a, BasicComplex<T> b) {
  return {a.re + b.re, a.im + b.im};
}
template <class T>
inline BasicComplex<T> operator-(BasicComplex<T> a, BasicComplex<T> b) {
  return {a.re - b.re, a.im - b.im};
}
template <class T>
inline BasicComplex<T> operator*(BasicComplex<T> a, BasicComplex<T> b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
template <class T>
inline BasicComplex<T> Conj(BasicComplex<T> a) {
  return {a.re, -a.im};
}

inline Complex Load(const float* p) { return {p[0], p[1]}; }
inline void Store(float* p, Complex a) {
  p[0] = a.re;
  p[1] = a.im;
}

// W values of T in one vector (W = 1: the plain T).
template <class T, size_t W>
struct VectorOf {
  typedef T type __attribute__((vector_size(W * sizeof(T))));
};
template <class T>
struct VectorOf<T, 1> {
  using type = T;
};

// W complex values.
template <size_t W, class T = float>
struct Lanes {
  using Values = typename VectorOf<T, W>::type;
  Values re;
  Values im;
};

template <size_t W, class T>
inline Lanes<W, T> operator+(const Lanes<W, T>& a, const Lanes<W, T>& b) {
  return {a.re + b.re, a.im + b.im};
}
template <size_t W, class T>
inline Lanes<W, T> operator-(const Lanes<W, T>& a, const Lanes<W, T>& b) {
  return {a.re - b.re, a.im - b.im};
}
template <size_t W, class T>
inline Lanes<W, T> operator*(const Lanes<W, T>& a, const Lanes<W, T>& b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
template <size_t W, class T>
inline Lanes<W, T> operator*(const Lanes<W, T>& a, BasicComplex<T> b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
template <size_t W, class T>
inline Lanes<W, T> operator*(T s, const Lanes<W, T>& a) {
  return {s * a.re, s * a.im};
}
template <size_t W, class T>
inline Lanes<W, T> Conj(const Lanes<W, T>& a) {
  return {a.re, -a.im};
}

// Where the part (0 real, 1 imaginary) of lane `lane` stands among the 2W floats of W interleaved
// complex values; `Reverse` puts the last value in lane 0.
template <bool Reverse, size_t W>
constexpr int FloatOfLane(size_t lane, size_t part) {
  return static_cast<int>(2 * (Reverse ? W - 1 - lane : lane) + part);
}
// Where float j of W interleaved complex values stands among W real parts followed by W
// imaginary parts.
template <bool Reverse, size_t W>
constexpr int LaneOfFloat(size_t j) {
  return static_cast<int>(j % 2 * W + (Reverse ? W - 1 - j / 2 : j / 2));
}

// Splits the 2W floats of two vectors of W (W interleaved complex values) into real and
// imaginary parts, and back.
template <bool Reverse, class Floats, size_t... I>
inline void Deinterleave(const Floats& first, const Floats& second, Floats& re, Floats& im,
                         std::index_sequence<I...>) {
  constexpr size_t W = sizeof...(I);
  re = __builtin_shufflevector(first, second, FloatOfLane<Reverse, W>(I, 0)...);
  im = __builtin_shufflevector(first, second, FloatOfLane<Reverse, W>(I, 1)...);
}
template <bool Reverse, class Floats, size_t... I>
inline void Interleave(const Floats& re, const Floats& im, Floats& first, Floats& second,
                       std::index_sequence<I...>) {
  constexpr size_t W = sizeof...(I);
  first = __builtin_shufflevector(re, im, LaneOfFloat<Reverse, W>(I)...);
  second = __builtin_shufflevector(re, im, LaneOfFloat<Reverse, W>(W + I)...);
}

// W interleaved complex floats at p (no alignment needed), as W lanes of T. `Reverse` puts the
// value at p + 2 (W - 1 - i) in lane i.
template <size_t W, bool Reverse = false, class T = float>
inline Lanes<W, T> LoadLanes(const float* p) {
  if constexpr (W == 1) {
    return {p[0], p[1]};
  } else {
    using Floats = typename VectorOf<float, W>::type;
    Floats first, second, re, im;
    std::memcpy(&first, p, sizeof first);
    std::memcpy(&second, p + W, sizeof second);
    Deinterleave<Reverse>(first, second, re, im, std::make_index_sequence<W>{});
    using Values = typename Lanes<W, T>::Values;
    return {__builtin_convertvector(re, Values), __builtin_convertvector(im, Values)};
  }
}

template <size_t W, bool Reverse = false, class T = float>
inline void StoreLanes(float* p, const Lanes<W, T>& a) {
  if constexpr (W == 1) {
    p[0] = static_cast<float>(a.re);
    p[1] = static_cast<float>(a.im);
  } else {
    using Floats = typename VectorOf<float, W>::type;
    Floats first, second;
    Interleave<Reverse>(__builtin_convertvector(a.re, Floats),
                        __builtin_convertvector(a.im, Floats), first, second,
                        std::make_index_sequence<W>{});
    std::memcpy(p, &first, sizeof first);
    std::memcpy(p + W, &second, sizeof second);
  }
}

// The lane order of the radix-4 passes: eight lanes hold the values 0, 1, 4, 5, 2, 3, 6, 7 of eight
// neighbours, which the shuffles within the 128-bit halves of a 256-bit register give; the passes
// work lane by lane, so any order serves as long as the data and the twiddles share it. Four lanes
// keep the natural order. The order is its own inverse.
constexpr size_t kStepLaneValue[8] = {0, 1, 4, 5, 2, 3, 6, 7};

template <size_t W>
inline Lanes<W> LoadStepLanes(const float* p) {
  if constexpr (W == 8) {
    using Floats = Lanes<8>::Values;
    Floats first, second;
    std::memcpy(&first, p, sizeof first);
    std::memcpy(&second, p + 8, sizeof second);
    return {__builtin_shufflevector(first, second, 0, 2, 8, 10, 4, 6, 12, 14),
            __builtin_shufflevector(first, second, 1, 3, 9, 11, 5, 7, 13, 15)};
  } else {
    return LoadLanes<W>(p);
  }
}

template <size_t W>
inline void StoreStepLanes(float* p, const Lanes<W>& a) {
  if constexpr (W == 8) {
    const auto first = __builtin_shufflevector(a.re, a.im, 0, 8, 1, 9, 4, 12, 5, 13);
    const auto second = __builtin_shufflevector(a.re, a.im, 2, 10, 3, 11, 6, 14, 7, 15);
    std::memcpy(p, &first, sizeof first);
    std::memcpy(p + 8, &second, sizeof second);
  } else {
    StoreLanes<W>(p, a);
  }
}

}  // namespace tembrix::fft_engine
