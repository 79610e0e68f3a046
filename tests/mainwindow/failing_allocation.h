// A memory that runs out: while one of these lives, the first allocation of at least the given
// size fails with std::bad_alloc, as it would on a machine whose memory is used up. Smaller
// allocations, and every allocation after that one, succeed.
#pragma once

#include <cstddef>

namespace tembrix::testing {

class FailingAllocation {
 public:
  explicit FailingAllocation(std::size_t bytes);
  ~FailingAllocation();
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;

  // True once an allocation has failed.
  bool Failed() const;
};

}  // namespace tembrix::testing
