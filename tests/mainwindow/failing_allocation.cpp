#include "tests/mainwindow/failing_allocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace tembrix::testing {
namespace {

// 0 while no allocation is to fail.
std::atomic<std::size_t> failingSize{0};
std::atomic<bool> failed{false};

// True for the one allocation that is to fail; the memory is there again for the next.
bool FailsNow(std::size_t size) {
  std::size_t limit = failingSize.load();
  if (limit == 0 || size < limit || !failingSize.compare_exchange_strong(limit, 0)) return false;
  failed = true;
  return true;
}

}  // namespace

FailingAllocation::FailingAllocation(std::size_t bytes) {
  failed = false;
  failingSize = bytes;
}

FailingAllocation::~FailingAllocation() { failingSize = 0; }

bool FailingAllocation::Failed() const { return failed; }

}  // namespace tembrix::testing

// The test program's allocations all pass through here, Qt's included.
void* operator new(std::size_t size) {
  if (tembrix::testing::FailsNow(size)) throw std::bad_alloc();
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
