#include "tests/processing/lane_allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "processing/component_lanes.h"

namespace {

std::atomic<int64_t> laneAllocations{0};

void* Allocate(std::size_t size) {
  if (tembrix::InsideLane()) ++laneAllocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

// Every form that frees with free, so that no memory from one allocator reaches the other (the
// address sanitizer brings forms of its own); no lane asks for over-aligned memory, whose forms
// stay the library's.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
  return operator new(size, nothrow);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace tembrix::testing {

int64_t LaneAllocations() { return laneAllocations.load(); }

}  // namespace tembrix::testing
