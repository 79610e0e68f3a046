#include "processing/component_transforms.h"

#include <algorithm>
#include <utility>

#include "processing/component_lanes.h"

namespace tembrix {
namespace {

// The arrays of the last transforms given up, kept for the next.
std::array<TSingleDynArray, kComponentCount>& SpareArrays() {
  thread_local std::array<TSingleDynArray, kComponentCount> spare;
  return spare;
}

}  // namespace

ComponentTransforms ComponentTransforms::OfCurrentMeasurement() {
  ComponentTransforms transforms;
  transforms.padded_ = NextPowerOfTwo(std::max(NumberOfSamples, 0));
  // A record too long for a transform has none; nothing is then read from them.
  if (transforms.padded_ == 0) return transforms;
  for (size_t c = 0; c < transforms.packed_.size(); ++c) {
    transforms.packed_[c] = std::move(SpareArrays()[c]);
    transforms.packed_[c].resize(static_cast<size_t>(transforms.padded_) + 1);
  }
  const auto traces = ComponentTraces();
  ForEachComponent(transforms.padded_, kLaneCount, [&](int component, int) {
    PaddedForwardTransform(traces[component]->TraceDataSingle, transforms.padded_,
                           transforms.packed_[static_cast<size_t>(component - 1)]);
  });
  return transforms;
}

ComponentTransforms::~ComponentTransforms() {
  for (size_t c = 0; c < packed_.size(); ++c) {
    if (packed_[c].capacity() > SpareArrays()[c].capacity()) {
      SpareArrays()[c] = std::move(packed_[c]);
    }
  }
}

const TSingleDynArray* ComponentTransforms::Over(int component, int length) const {
  return padded_ > 0 && length == padded_ ? &packed_[static_cast<size_t>(component - 1)] : nullptr;
}

}  // namespace tembrix
