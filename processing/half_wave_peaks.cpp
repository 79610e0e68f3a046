#include "processing/half_wave_peaks.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "vcl/core/vector_state.h"

namespace tembrix {
namespace {

// A record of a million samples has tens of thousands of half waves, mostly longer than a few
// samples: eight samples are looked at together in two vectors of the baseline instruction set,
// and only a block in which the sign changes is looked into lane by lane.
constexpr int kLanes = 4;
constexpr int kBlock = 2 * kLanes;
using Floats = float __attribute__((vector_size(kLanes * sizeof(float))));
using Ints = int32_t __attribute__((vector_size(kLanes * sizeof(int32_t))));
constexpr Ints kLaneNumbers{0, 1, 2, 3};
constexpr Ints kLaneBits{1, 2, 4, 8};
constexpr Ints kAllLanes{-1, -1, -1, -1};
constexpr Floats kNoMagnitude{-1, -1, -1, -1};  // below every magnitude

// The sign as SignOf takes it: 0 and -0 count as positive, NaN as negative.
bool Positive(float x) { return x >= 0; }

Floats Load(const float* samples) {
  Floats values;
  std::memcpy(&values, samples, sizeof values);
  return values;
}

Floats Abs(Floats values) {
  return std::bit_cast<Floats>(std::bit_cast<Ints>(values) & 0x7FFFFFFF);
}

// The lanes outside `lanes` as 0, which no magnitude is below.
Floats Masked(Floats values, Ints lanes) {
  return std::bit_cast<Floats>(std::bit_cast<Ints>(values) & lanes);
}

// Per lane the larger; NaN in `values` never is.
Floats Larger(Floats largest, Floats values) { return values > largest ? values : largest; }

bool AnyLane(Ints lanes) {
  uint64_t halves[2];
  std::memcpy(halves, &lanes, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// The lanes set in `lanes`, as bits from lane 0 up.
unsigned LaneBits(Ints lanes) {
  Ints bits = lanes & kLaneBits;
  bits |= __builtin_shufflevector(bits, bits, 2, 3, 0, 1);
  bits |= __builtin_shufflevector(bits, bits, 1, 0, 3, 2);
  return static_cast<unsigned>(bits[0]);
}

// Lanes from..to - 1 of the vector that holds lanes offset .. offset + kLanes - 1 of a block.
Ints LaneRange(int offset, int from, int to) {
  const Ints lane = kLaneNumbers + offset;
  return (lane >= from) & (lane < to);
}

float LargestLane(Floats lanes) {
  lanes = Larger(lanes, __builtin_shufflevector(lanes, lanes, 2, 3, 0, 1));
  lanes = Larger(lanes, __builtin_shufflevector(lanes, lanes, 1, 0, 3, 2));
  return lanes[0];
}

// The half waves as they are closed, each with its wave.
class HalfWaveList {
 public:
  HalfWaveList(const float* samples, int64_t first, int64_t end)
      : samples_(samples), end_(end), from_(first) {
    // The first half wave began where its sign did, also before the range.
    start_ = first;
    while (start_ > 1 && Positive(samples[start_ - 1]) == Positive(samples[first])) --start_;
  }

  // Ends the half wave before sample `next` with the largest magnitude of its samples other than
  // NaN.
  void Close(int64_t next, float magnitude) {
    // A running maximum that starts as NaN stays NaN.
    if (std::isnan(samples_[from_])) magnitude = std::fabs(samples_[from_]);
    // A wave runs from the sample before its half wave to the one that ends the next half wave,
    // so each wave is closed when the half wave after next ends; where the record has no
    // crossing before the half wave, the wave starts at its peak.
    const size_t n = peaks_.size();
    if (n >= 2) peaks_[n - 2].waveSamples = static_cast<int>(start_ - lowers_[n % 2] - 1);
    lowers_[n % 2] = start_ > 1 ? start_ - 1 : PeakOf(from_, magnitude, next);
    peaks_.push_back({static_cast<int>(from_), magnitude, 0});
    from_ = start_ = next;
  }

  // After the last half wave: the last two waves end where the record's crossings do, the last
  // one at its peak.
  std::vector<HalfWavePeak> Finish(int64_t lastStart) {
    const size_t n = peaks_.size();
    if (n >= 2) peaks_[n - 2].waveSamples = static_cast<int>(lastStart - lowers_[n % 2] - 1);
    HalfWavePeak& last = peaks_[n - 1];
    const int64_t peak = PeakOf(last.first, last.magnitude, end_);
    last.waveSamples = static_cast<int>(peak - lowers_[(n - 1) % 2] - 1);
    return std::move(peaks_);
  }

  int64_t Start() const { return start_; }

 private:
  // The peak of the half wave samples[from .. end - 1] of that magnitude: its first sample of
  // that magnitude, the first sample when it is NaN. Only the waves at the record's ends need it.
  int64_t PeakOf(int64_t from, float magnitude, int64_t end) const {
    int64_t i = from;
    if (std::isnan(magnitude)) return i;
    for (; i + kLanes <= end; i += kLanes) {
      const unsigned equal = LaneBits(Abs(Load(samples_ + i)) == magnitude);
      if (equal != 0) return i + std::countr_zero(equal);
    }
    while (i + 1 < end && std::fabs(samples_[i]) != magnitude) ++i;
    return i;
  }

  const float* samples_;
  int64_t end_;    // of the range
  int64_t from_;   // the first sample of the open half wave within the range
  int64_t start_;  // where it started, before the range for the first one
  std::vector<HalfWavePeak> peaks_;
  int64_t lowers_[2] = {};  // where the waves of the last two half waves start, by parity
};

}  // namespace

std::vector<HalfWavePeak> HalfWavePeaks(const TSingleDynArray& samples, int first, int count) {
  first = std::max(first, 1);
  const int64_t end =
      std::min<int64_t>(int64_t{first} + std::max(count, 0), static_cast<int64_t>(samples.size()));
  if (first >= end) return {};
  const float* data = samples.data();
  ClearUpperVectorHalves();
  HalfWaveList list(data, first, end);
  bool positive = Positive(data[first]);
  Floats largest = kNoMagnitude;  // per lane, of the open half wave
  // Samples i .. i + valid - 1 of `block`: closes every half wave that ends among them.
  const auto scanChanges = [&](const float* block, int64_t i, int valid) {
    const Floats low = Abs(Load(block));
    const Floats high = Abs(Load(block + kLanes));
    const unsigned signs =
        LaneBits(Load(block) >= Floats{}) | LaneBits(Load(block + kLanes) >= Floats{}) << kLanes;
    // Each sample whose sign differs from the one before it ends a half wave.
    unsigned changes = (signs ^ ((signs << 1) | (positive ? 1u : 0u))) & ((1u << valid) - 1);
    int from = 0;
    for (; changes != 0; changes &= changes - 1) {
      const int to = std::countr_zero(changes);
      largest = Larger(largest, Masked(low, LaneRange(0, from, to)));
      largest = Larger(largest, Masked(high, LaneRange(kLanes, from, to)));
      list.Close(i + to, LargestLane(largest));
      largest = kNoMagnitude;
      from = to;
    }
    largest = Larger(largest, Masked(low, LaneRange(0, from, valid)));
    largest = Larger(largest, Masked(high, LaneRange(kLanes, from, valid)));
    positive = (signs >> (valid - 1)) & 1u;
  };
  int64_t i = first;
  for (; i + kBlock <= end; i += kBlock) {
    const Floats low = Load(data + i);
    const Floats high = Load(data + i + kLanes);
    const Ints wanted = positive ? kAllLanes : Ints{};
    if (AnyLane(((low >= Floats{}) ^ wanted) | ((high >= Floats{}) ^ wanted))) {
      scanChanges(data + i, i, kBlock);
    } else {
      largest = Larger(Larger(largest, Abs(low)), Abs(high));
    }
  }
  if (i < end) {
    // Zeros past the range's end are no peak, and the sign changes there are left out.
    float tail[kBlock] = {};
    std::copy(data + i, data + end, tail);
    scanChanges(tail, i, static_cast<int>(end - i));
  }
  const int64_t lastStart = list.Start();
  list.Close(end, LargestLane(largest));
  return list.Finish(lastStart);
}

}  // namespace tembrix
