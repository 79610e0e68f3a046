#include "data/array_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace tembrix {
namespace {

// Below this size no huge page fits into an array, and the advice would only cost a system call.
constexpr size_t kHugePageBytes = size_t{2} << 20;
constexpr size_t kClearBlockBytes = 4096;

}  // namespace

void AdviseHugePages(void* start, size_t bytes) {
#ifdef MADV_HUGEPAGE
  if (start == nullptr || bytes < kHugePageBytes) return;
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  if (page == 0 || (page & (page - 1)) != 0) return;
  // The advice is for whole pages: the first one starts before the array (the allocator's own
  // header, or its neighbour on the heap), for which the advice is as harmless as for the array.
  const uintptr_t first = reinterpret_cast<uintptr_t>(start) & ~(page - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(start) + bytes + page - 1) & ~(page - 1);
  madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
  (void)start;
  (void)bytes;
#endif
}

void ClearBytesNotZero(unsigned char* start, unsigned char* end) {
  while (start < end) {
    const size_t length = std::min<size_t>(kClearBlockBytes, static_cast<size_t>(end - start));
    unsigned char bits = 0;
    for (size_t i = 0; i < length; ++i) bits |= start[i];
    if (bits != 0) std::memset(start, 0, length);
    start += length;
  }
}

}  // namespace tembrix
