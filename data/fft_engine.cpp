#include "data/fft_engine.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <type_traits>

#include "data/fft_lanes.h"
#include "data/fft_twiddles.h"

namespace tembrix::fft_engine {
namespace {

// Multiplication by Sign * i, the quarter turn of a transform with that exponent sign.
template <int Sign, class Value>
inline Value QuarterTurn(const Value& a) {
  if constexpr (Sign > 0) {
    return {-a.im, a.re};
  } else {
    return {a.im, -a.re};
  }
}
template <int Sign, class Value>
inline Value Oriented(const Value& w) {
  if constexpr (Sign > 0) {
    return w;
  } else {
    return Conj(w);
  }
}

// The radix-4 decimation-in-frequency butterfly: the r-th values of the four quarters of a block
// become the sums for the frequencies 0, 2, 1 and 3 mod 4, in that quarter order (so the final
// permutation is a plain bit reversal), still to be twiddled by w^0, w^2r, w^r, w^3r.
template <int Sign, class Value>
inline void Butterfly(Value& a, Value& b, Value& c, Value& d) {
  const Value sumAC = a + c, diffAC = a - c;
  const Value sumBD = b + d, turnedDiffBD = QuarterTurn<Sign>(b - d);
  a = sumAC + sumBD;
  b = sumAC - sumBD;
  c = diffAC + turnedDiffBD;
  d = diffAC - turnedDiffBD;
}

// Butterflies r = begin .. end - 1 of a block of 4q values, W at a time, read from `from` (z
// itself, or where the first step of an out-of-place transform reads its input) into z.
template <size_t W, int Sign, bool Scaled>
void Radix4Step(float* z, const float* from, size_t q, const TwiddleChunk& chunk) {
  float* const a = z;
  float* const b = z + 2 * q;
  float* const c = z + 4 * q;
  float* const d = z + 6 * q;
  const TwiddlePowers& base = chunk.basePowers;
  for (size_t r = chunk.begin; r < chunk.end; r += W) {
    PowerLanes<W> w = QuarterTwiddles::FinePowers<W>(chunk.finePowers, r - chunk.begin);
    if constexpr (Scaled) w = {w.first * base.first, w.second * base.second, w.third * base.third};
    const Lanes<W> w1 = Oriented<Sign>(w.first);
    const Lanes<W> w2 = Oriented<Sign>(w.second);
    const Lanes<W> w3 = Oriented<Sign>(w.third);
    Lanes<W> va = LoadStepLanes<W>(from + 2 * r), vb = LoadStepLanes<W>(from + 2 * (q + r));
    Lanes<W> vc = LoadStepLanes<W>(from + 2 * (2 * q + r));
    Lanes<W> vd = LoadStepLanes<W>(from + 2 * (3 * q + r));
    Butterfly<Sign>(va, vb, vc, vd);
    StoreStepLanes<W>(a + 2 * r, va);
    StoreStepLanes<W>(b + 2 * r, vb * w2);
    StoreStepLanes<W>(c + 2 * r, vc * w1);
    StoreStepLanes<W>(d + 2 * r, vd * w3);
  }
}

// Eight lanes of the passes' order from the four values at `first` and the four at `second`, and
// back: lanes 0, 1, 4, 5 are the first's, 2, 3, 6, 7 the second's.
inline Lanes<8> LoadPairedLanes(const float* first, const float* second) {
  using Floats = Lanes<8>::Values;
  Floats a, b;
  std::memcpy(&a, first, sizeof a);
  std::memcpy(&b, second, sizeof b);
  return {__builtin_shufflevector(a, b, 0, 2, 8, 10, 4, 6, 12, 14),
          __builtin_shufflevector(a, b, 1, 3, 9, 11, 5, 7, 13, 15)};
}
inline void StorePairedLanes(float* first, float* second, const Lanes<8>& v) {
  const auto a = __builtin_shufflevector(v.re, v.im, 0, 8, 1, 9, 4, 12, 5, 13);
  const auto b = __builtin_shufflevector(v.re, v.im, 2, 10, 3, 11, 6, 14, 7, 15);
  std::memcpy(first, &a, sizeof a);
  std::memcpy(second, &b, sizeof b);
}

// The step of length 16 with eight lanes: each butterfly covers four values, so two neighbouring
// blocks share one, their twiddles read once for the whole array.
template <int Sign>
void Radix4StepsOfSixteen(float* z, const float* from, size_t count) {
  const PowerLanes<4> w = QuarterTwiddles::FinePowers<4>(TwiddlesFor(16).FinePowersTable(), 0);
  const auto paired = [](const Lanes<4>& v) {
    return Lanes<8>{__builtin_shufflevector(v.re, v.re, 0, 1, 0, 1, 2, 3, 2, 3),
                    __builtin_shufflevector(v.im, v.im, 0, 1, 0, 1, 2, 3, 2, 3)};
  };
  const Lanes<8> w1 = paired(Oriented<Sign>(w.first));
  const Lanes<8> w2 = paired(Oriented<Sign>(w.second));
  const Lanes<8> w3 = paired(Oriented<Sign>(w.third));
  for (size_t block = 0; block < count; block += 32) {
    const float* const in = from + 2 * block;
    float* const out = z + 2 * block;
    Lanes<8> va = LoadPairedLanes(in, in + 32), vb = LoadPairedLanes(in + 8, in + 40);
    Lanes<8> vc = LoadPairedLanes(in + 16, in + 48), vd = LoadPairedLanes(in + 24, in + 56);
    Butterfly<Sign>(va, vb, vc, vd);
    StorePairedLanes(out, out + 32, va);
    StorePairedLanes(out + 8, out + 40, vb * w2);
    StorePairedLanes(out + 16, out + 48, vc * w1);
    StorePairedLanes(out + 24, out + 56, vd * w3);
  }
}

// One step of length `length` (at least 16) on every block of it in z[0 .. count), read from
// from[0 .. count).
template <size_t W, int Sign>
void Radix4Steps(float* z, const float* from, size_t count, size_t length) {
  const size_t q = length / 4;
  if constexpr (W > 4) {
    if (length == 16 && count % 32 == 0) return Radix4StepsOfSixteen<Sign>(z, from, count);
    if (q < W) return Radix4Steps<4, Sign>(z, from, count, length);
  }
  TwiddlesFor(length).ForEachChunk(q, [&](const TwiddleChunk& chunk, auto scaled) {
    for (size_t block = 0; block < count; block += length) {
      Radix4Step<W, Sign, decltype(scaled)::value>(z + 2 * block, from + 2 * block, q, chunk);
    }
  });
}

// The steps of length 4 and 2 on four neighbouring values held in one vector: a radix-2 step on
// the lanes two apart (the second difference turned by a quarter), then one on neighbouring
// lanes. Like every step here it leaves the results in bit-reversed order.
using Floats4 = Lanes<4>::Values;

template <int Sign>
inline Lanes<4> FourPointSteps(const Lanes<4>& x) {
  const auto pairStep = [](const Floats4& low, const Floats4& high, auto& sum, auto& difference) {
    sum = low + high;
    difference = low - high;
  };
  Floats4 sumRe, sumIm, differenceRe, differenceIm;
  pairStep(__builtin_shufflevector(x.re, x.re, 0, 1, 0, 1),
           __builtin_shufflevector(x.re, x.re, 2, 3, 2, 3), sumRe, differenceRe);
  pairStep(__builtin_shufflevector(x.im, x.im, 0, 1, 0, 1),
           __builtin_shufflevector(x.im, x.im, 2, 3, 2, 3), sumIm, differenceIm);
  const Lanes<4> turned = QuarterTurn<Sign>(Lanes<4>{differenceRe, differenceIm});
  const Floats4 uRe = __builtin_shufflevector(sumRe, differenceRe, 0, 1, 6, 6);
  const Floats4 uIm = __builtin_shufflevector(sumIm, differenceIm, 0, 1, 6, 6);
  const Lanes<4> u{__builtin_shufflevector(uRe, turned.re, 0, 1, 2, 7),
                   __builtin_shufflevector(uIm, turned.im, 0, 1, 2, 7)};
  pairStep(__builtin_shufflevector(u.re, u.re, 0, 0, 2, 2),
           __builtin_shufflevector(u.re, u.re, 1, 1, 3, 3), sumRe, differenceRe);
  pairStep(__builtin_shufflevector(u.im, u.im, 0, 0, 2, 2),
           __builtin_shufflevector(u.im, u.im, 1, 1, 3, 3), sumIm, differenceIm);
  return {__builtin_shufflevector(sumRe, differenceRe, 0, 5, 2, 7),
          __builtin_shufflevector(sumIm, differenceIm, 0, 5, 2, 7)};
}

// The steps below length 16, one block at a time in vector registers: a radix-2 step of length
// 8 followed by the four-point steps on either half, or the four-point steps alone, or a single
// step of length 2.
template <int Sign>
void LastSteps(float* z, size_t count, size_t length) {
  if (length == 8) {
    const float half = std::numbers::sqrt2_v<float> / 2;
    const Lanes<4> eighths = Oriented<Sign>(Lanes<4>{{1, half, 0, -half}, {0, half, 1, half}});
    for (size_t block = 0; block < count; block += 8) {
      float* const p = z + 2 * block;
      const Lanes<4> low = LoadLanes<4>(p), high = LoadLanes<4>(p + 8);
      StoreLanes<4>(p, FourPointSteps<Sign>(low + high));
      StoreLanes<4>(p + 8, FourPointSteps<Sign>((low - high) * eighths));
    }
  } else if (length == 4) {
    for (size_t block = 0; block < count; block += 4) {
      float* const p = z + 2 * block;
      StoreLanes<4>(p, FourPointSteps<Sign>(LoadLanes<4>(p)));
    }
  } else if (length == 2) {
    const Complex va = Load(z), vb = Load(z + 2);
    Store(z, va + vb);
    Store(z + 2, va - vb);
  }
}

// Blocks up to this many complex values (32 KB) run all their steps one after the other while
// they sit in the first-level cache.
constexpr size_t kInCacheLength = size_t{1} << 12;

// Decimation in frequency of the values at `from` into z, output in bit-reversed order. The steps
// run in the order of a recursion into quarters: a long block takes its step right before the
// first of its short blocks is worked on, so each block drops into cache after a few steps over
// the whole array. The first step covers the whole array: it reads `from`, every later one z, so
// an out-of-place transform costs no copy of its input. Without `lastSteps` the steps below
// length 16 are left to the caller.
template <size_t W, int Sign>
void DecimateInFrequency(float* z, const float* from, size_t count, bool lastSteps) {
  if (count < 16 && from != z) std::memcpy(z, from, 2 * count * sizeof(float));
  const float* source = count < 16 ? z : from;
  const auto step = [&](size_t start, size_t blocks, size_t length) {
    Radix4Steps<W, Sign>(z + 2 * start, source + 2 * start, blocks, length);
    source = z;
  };
  size_t shortLength = count;
  while (shortLength > kInCacheLength) shortLength /= 4;
  for (size_t start = 0; start < count; start += shortLength) {
    for (size_t length = count; length > shortLength; length /= 4) {
      if (start % length == 0) step(start, length, length);
    }
    size_t length = shortLength;
    for (; length >= 16; length /= 4) step(start, shortLength, length);
    if (lastSteps) LastSteps<Sign>(z + 2 * start, shortLength, length);
  }
}

inline void SwapComplex(float* z, size_t i, size_t j) {
  uint64_t first, second;
  std::memcpy(&first, z + 2 * i, sizeof first);
  std::memcpy(&second, z + 2 * j, sizeof second);
  std::memcpy(z + 2 * i, &second, sizeof second);
  std::memcpy(z + 2 * j, &first, sizeof first);
}

size_t ReverseBits(size_t value, int bits) {
  size_t reversed = 0;
  for (int i = 0; i < bits; ++i) reversed |= ((value >> i) & 1) << (bits - 1 - i);
  return reversed;
}

// Eight rows of eight complex values held in vector registers, each value as one 64-bit lane
// (only moved, never computed on).
using ValuePairs4 = uint64_t __attribute__((vector_size(4 * sizeof(uint64_t))));
struct EdgeRow {
  ValuePairs4 low;
  ValuePairs4 high;
};
using EdgeBlock = std::array<EdgeRow, 8>;

// Turns the four-by-four blocks' rows into columns: rows r0 .. r3 of one block into its columns.
inline void TransposeFour(ValuePairs4& r0, ValuePairs4& r1, ValuePairs4& r2, ValuePairs4& r3) {
  const ValuePairs4 t0 = __builtin_shufflevector(r0, r1, 0, 4, 2, 6);
  const ValuePairs4 t1 = __builtin_shufflevector(r0, r1, 1, 5, 3, 7);
  const ValuePairs4 t2 = __builtin_shufflevector(r2, r3, 0, 4, 2, 6);
  const ValuePairs4 t3 = __builtin_shufflevector(r2, r3, 1, 5, 3, 7);
  r0 = __builtin_shufflevector(t0, t2, 0, 1, 4, 5);
  r1 = __builtin_shufflevector(t1, t3, 0, 1, 4, 5);
  r2 = __builtin_shufflevector(t0, t2, 2, 3, 6, 7);
  r3 = __builtin_shufflevector(t1, t3, 2, 3, 6, 7);
}

inline void Transpose(EdgeBlock& block) {
  TransposeFour(block[0].low, block[1].low, block[2].low, block[3].low);
  TransposeFour(block[4].high, block[5].high, block[6].high, block[7].high);
  TransposeFour(block[0].high, block[1].high, block[2].high, block[3].high);
  TransposeFour(block[4].low, block[5].low, block[6].low, block[7].low);
  for (size_t r = 0; r < 4; ++r) std::swap(block[r].high, block[r + 4].low);
}

constexpr int kEdgeBits = 3;
constexpr size_t kEdge = size_t{1} << kEdgeBits;
// The fewest values that BitReverse moves in blocks of eight rows of eight.
constexpr size_t kEdgeBlockValues = kEdge * kEdge;

// An index of b bits is split into e = 3 high, b - 2e middle and e low bits; reversing it reverses
// the middle and swaps the reversed high and low parts. So the values of one middle m form a
// block of eight rows (the high bits) of eight neighbours (the low bits), and they go to the block
// of the reversed middle, transposed, with rows and columns in reversed order: the rows are read
// and written in reversed order, the transpose runs in vector registers. From kEdgeBlockValues
// values on, `work` sees each transposed block before it is stored: its row c then holds the
// values of low bits c of the eight rows read, and it may change them in place.
template <class Work>
void BitReverse(float* z, size_t count, Work work) {
  const int bits = std::countr_zero(count);
  if (bits < 2 * kEdgeBits) {
    for (size_t i = 0; i < count; ++i) {
      const size_t j = ReverseBits(i, bits);
      if (i < j) SwapComplex(z, i, j);
    }
    return;
  }
  const int middleBits = bits - 2 * kEdgeBits;
  const size_t highStride = size_t{1} << (bits - kEdgeBits);
  std::array<size_t, kEdge> edgeReversed;
  for (size_t e = 0; e < kEdge; ++e) edgeReversed[e] = ReverseBits(e, kEdgeBits);
  const auto row = [&](size_t middle, size_t high) {
    return z + 2 * (high * highStride + (middle << kEdgeBits));
  };
  // Rows of one middle in reversed order, so that the transpose puts the values where they go.
  const auto load = [&](size_t middle, EdgeBlock& block) {
    for (size_t high = 0; high < kEdge; ++high) {
      std::memcpy(&block[high], row(middle, edgeReversed[high]), sizeof(EdgeRow));
    }
    Transpose(block);
    work(block);
  };
  const auto store = [&](size_t middle, const EdgeBlock& block) {
    for (size_t high = 0; high < kEdge; ++high) {
      std::memcpy(row(middle, edgeReversed[high]), &block[high], sizeof(EdgeRow));
    }
  };
  EdgeBlock first, second;
  for (size_t middle = 0; middle < (size_t{1} << middleBits); ++middle) {
    const size_t middleReversed = ReverseBits(middle, middleBits);
    if (middleReversed < middle) continue;
    load(middle, first);
    if (middleReversed == middle) {
      store(middle, first);
      continue;
    }
    load(middleReversed, second);
    store(middleReversed, first);
    store(middle, second);
  }
}

void Reorder(float* z, size_t count) {
  BitReverse(z, count, [](EdgeBlock&) {});
}

// The steps of length 4 and 2 on the values x0 .. x3 of four neighbouring blocks, each vector lane
// a block of its own: FourPointSteps lane by lane, with the same operations.
template <int Sign>
inline void FourPointStepsInLanes(Lanes<8>& x0, Lanes<8>& x1, Lanes<8>& x2, Lanes<8>& x3) {
  const Lanes<8> u0 = x0 + x2, u1 = x1 + x3, u2 = x0 - x2;
  const Lanes<8> u3 = QuarterTurn<Sign>(x1 - x3);
  x0 = u0 + u1;
  x1 = u0 - u1;
  x2 = u2 + u3;
  x3 = u2 - u3;
}

// A transposed block of BitReverse as eight vectors of eight lanes, row r in lanes[r], and back:
// the lanes take the order of the radix-4 passes.
inline Lanes<8> RowLanes(const EdgeRow& row) {
  float floats[16];
  std::memcpy(floats, &row, sizeof floats);
  return LoadStepLanes<8>(floats);
}
inline void StoreRowLanes(EdgeRow& row, const Lanes<8>& lanes) {
  float floats[16];
  StoreStepLanes<8>(floats, lanes);
  std::memcpy(&row, floats, sizeof floats);
}

// LastSteps on the eight blocks of length `length` (8 or 4) that the rows of a block of
// BitReverse hold before the transpose: after it, the values of one index within the blocks stand
// in one row, so the steps run lane by lane without a shuffle, and their results are stored where
// the reordering puts them anyway.
template <int Sign>
inline void LastStepsInLanes(EdgeBlock& block, size_t length) {
  std::array<Lanes<8>, 8> v;
  for (size_t r = 0; r < 8; ++r) v[r] = RowLanes(block[r]);
  if (length == 8) {
    const float half = std::numbers::sqrt2_v<float> / 2;
    const std::array<Complex, 4> eighths = {
        Oriented<Sign>(Complex{1, 0}), Oriented<Sign>(Complex{half, half}),
        Oriented<Sign>(Complex{0, 1}), Oriented<Sign>(Complex{-half, half})};
    for (size_t r = 0; r < 4; ++r) {
      const Lanes<8> low = v[r], high = v[r + 4];
      v[r] = low + high;
      v[r + 4] = (low - high) * eighths[r];
    }
  }
  FourPointStepsInLanes<Sign>(v[0], v[1], v[2], v[3]);
  FourPointStepsInLanes<Sign>(v[4], v[5], v[6], v[7]);
  for (size_t r = 0; r < 8; ++r) StoreRowLanes(block[r], v[r]);
}

template <size_t W, int Sign>
void SignedTransform(float* z, const float* from, size_t count, bool ordered) {
  if constexpr (W == 8) {
    if (ordered && count >= kEdgeBlockValues) {
      DecimateInFrequency<W, Sign>(z, from, count, false);
      // The radix-4 steps end at length 16 when the count is a power of four, else at 32.
      const size_t length = std::countr_zero(count) % 2 == 0 ? 4 : 8;
      BitReverse(z, count, [length](EdgeBlock& block) { LastStepsInLanes<Sign>(block, length); });
      return;
    }
  }
  DecimateInFrequency<W, Sign>(z, from, count, true);
  if (ordered) Reorder(z, count);
}

template <size_t W>
void Transform(float* z, const float* from, size_t count, int sign, bool ordered) {
  if (sign > 0) {
    SignedTransform<W, 1>(z, from, count, ordered);
  } else {
    SignedTransform<W, -1>(z, from, count, ordered);
  }
}

// Converts between the transform of the n samples as n/2 complex values (even samples real,
// odd imaginary) and the real packing: forward, the spectra of the even and the odd samples are
// separated by symmetry and joined with the twiddles of length n; backward, the reverse. The
// frequency k pairs with n/2 - k, W pairs at a time where the values of both sides do not meet.
template <bool Forward, size_t W>
void ConvertHalves(float* x, size_t n) {
  const size_t half = n / 2;
  const double scale = Forward ? 1 : 0.5;
  const double first = x[0], second = x[1];
  x[0] = static_cast<float>(scale * (first + second));
  x[1] = static_cast<float>(scale * (first - second));

  const auto convert = [&](auto lanes, size_t k, const TwiddleChunk& chunk, auto scaled) {
    constexpr size_t V = decltype(lanes)::value;
    using Values = Lanes<V, double>;
    float* const high = x + 2 * (half - k - (V - 1));
    const Values low = LoadLanes<V, false, double>(x + 2 * k);
    const Values highConj = Conj(LoadLanes<V, true, double>(high));
    const Values even = 0.5 * (low + highConj), oddPart = 0.5 * (low - highConj);
    Values w = QuarterTwiddles::FineLanes<V>(chunk.fine, k - chunk.begin);
    if constexpr (decltype(scaled)::value) w = w * chunk.base;
    const Values odd = Forward ? w * QuarterTurn<-1>(oddPart) : QuarterTurn<1>(Conj(w) * oddPart);
    StoreLanes<V, true>(high, Conj(even - odd));
    StoreLanes<V>(x + 2 * k, even + odd);
  };
  using One = std::integral_constant<size_t, 1>;
  using Many = std::integral_constant<size_t, W>;
  TwiddlesFor(n).ForEachChunk(half / 2 + 1, [&](const TwiddleChunk& chunk, auto scaled) {
    size_t k = std::max<size_t>(chunk.begin, 1);
    for (; k < chunk.end && k % W != 0; ++k) convert(One{}, k, chunk, scaled);
    for (; k + W <= chunk.end && 2 * (k + W) <= half; k += W) convert(Many{}, k, chunk, scaled);
    for (; k < chunk.end; ++k) convert(One{}, k, chunk, scaled);
  });
}

// The engine compiled for one lane width; every helper is inlined into these entries so that
// it is compiled for their target.
struct Kernels {
  void (*transform)(float* z, const float* from, size_t count, int sign, bool ordered);
  void (*reorder)(float* z, size_t count);
  void (*join)(float* x, size_t n);
  void (*split)(float* x, size_t n);
};

// Four lanes fit the 128-bit registers that every x86-64 processor has (and most others).
[[gnu::flatten]] void TransformNarrow(float* z, const float* from, size_t count, int sign,
                                      bool ordered) {
  Transform<4>(z, from, count, sign, ordered);
}
[[gnu::flatten]] void ReorderNarrow(float* z, size_t count) { Reorder(z, count); }
[[gnu::flatten]] void JoinNarrow(float* x, size_t n) { ConvertHalves<true, 2>(x, n); }
[[gnu::flatten]] void SplitNarrow(float* x, size_t n) { ConvertHalves<false, 2>(x, n); }

const Kernels kNarrow{TransformNarrow, ReorderNarrow, JoinNarrow, SplitNarrow};

#if defined(__x86_64__) && defined(__GNUC__)
// Eight lanes in the 256-bit registers of processors with AVX2 and FMA.
[[gnu::target("avx2,fma"), gnu::flatten]] void TransformWide(float* z, const float* from,
                                                             size_t count, int sign, bool ordered) {
  Transform<8>(z, from, count, sign, ordered);
}
[[gnu::target("avx2,fma"), gnu::flatten]] void ReorderWide(float* z, size_t count) {
  Reorder(z, count);
}
[[gnu::target("avx2,fma"), gnu::flatten]] void JoinWide(float* x, size_t n) {
  ConvertHalves<true, 4>(x, n);
}
[[gnu::target("avx2,fma"), gnu::flatten]] void SplitWide(float* x, size_t n) {
  ConvertHalves<false, 4>(x, n);
}

// The four-lane kernels, or nullptr where the processor lacks AVX2 or FMA.
const Kernels* WideKernels() {
  static const Kernels wide{TransformWide, ReorderWide, JoinWide, SplitWide};
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") ? &wide : nullptr;
}
#else
const Kernels* WideKernels() { return nullptr; }
#endif

std::atomic<const Kernels*>& Chosen() {
  static std::atomic<const Kernels*> chosen{WideKernels() ? WideKernels() : &kNarrow};
  return chosen;
}

const Kernels& ChosenKernels() { return *Chosen().load(std::memory_order_relaxed); }

}  // namespace

void ComplexTransform(float* z, size_t count, int sign) {
  ChosenKernels().transform(z, z, count, sign, true);
}

void RealForward(float* x, size_t n) { RealForward(x, x, n); }

void RealForward(const float* in, float* out, size_t n) {
  const Kernels& kernels = ChosenKernels();
  kernels.transform(out, in, n / 2, 1, true);
  kernels.join(out, n);
}

void RealInverse(float* x, size_t n) {
  // Not the two parts in turn: the ordered transform reorders in the pass of its last steps.
  const Kernels& kernels = ChosenKernels();
  kernels.split(x, n);
  kernels.transform(x, x, n / 2, -1, true);
}

void RealInverseUnordered(float* x, size_t n) {
  const Kernels& kernels = ChosenKernels();
  kernels.split(x, n);
  kernels.transform(x, x, n / 2, -1, false);
}

void ReorderInverse(float* x, size_t n) { ChosenKernels().reorder(x, n / 2); }

bool UseLaneWidth(size_t lanes) {
  const Kernels* const kernels = lanes == 4 ? &kNarrow : lanes == 8 ? WideKernels() : nullptr;
  if (kernels) Chosen().store(kernels);
  return kernels != nullptr;
}

size_t LaneWidth() { return &ChosenKernels() == &kNarrow ? 4 : 8; }

}  // namespace tembrix::fft_engine
