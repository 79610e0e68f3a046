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
// A handed-back page costs a page fault when it is next written or read, and the next load writes
// it again: worth it for the megabytes of a long record's tail, not for the few pages of a short
// one.
constexpr size_t kReleaseMinBytes = size_t{1} << 20;

size_t PageBytes() {
  static const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return page;
}

bool IsPowerOfTwo(size_t value) { return value != 0 && (value & (value - 1)) == 0; }

// A block that is zero already is only read, which costs far less than writing it.
void ClearWhereNotZero(unsigned char* start, unsigned char* end) {
  while (start < end) {
    const size_t length = std::min<size_t>(kClearBlockBytes, static_cast<size_t>(end - start));
    unsigned char bits = 0;
    for (size_t i = 0; i < length; ++i) bits |= start[i];
    if (bits != 0) std::memset(start, 0, length);
    start += length;
  }
}

// Hands the pages of [start, end), both page-aligned, back to the kernel; false where it refuses.
// The arrays come from the C++ allocator, whose memory is private and anonymous: such pages read
// as zero afterwards. They must not come back as huge pages either: the kernel's background
// merging would fill a 2 MB page around one written byte, here and in the tail around it.
bool ReleasePages(unsigned char* start, unsigned char* end) {
#if defined(MADV_DONTNEED) && defined(MADV_NOHUGEPAGE)
  const auto bytes = static_cast<size_t>(end - start);
  madvise(start, bytes, MADV_NOHUGEPAGE);
  return madvise(start, bytes, MADV_DONTNEED) == 0;
#else
  (void)start;
  (void)end;
  return false;
#endif
}

}  // namespace

void PrepareFreshStorage(void* start, size_t bytes, size_t filled) {
  const size_t page = PageBytes();
  if (start == nullptr || bytes < page || !IsPowerOfTwo(page)) return;
  const auto address = reinterpret_cast<uintptr_t>(start);
  const auto alignDown = [](uintptr_t value, size_t unit) { return value & ~uintptr_t{unit - 1}; };
  const auto alignUp = [&](uintptr_t value, size_t unit) {
    return alignDown(value + unit - 1, unit);
  };
#ifdef MADV_HUGEPAGE
  // Only a 2 MB range on a 2 MB boundary can be a huge page: advice beyond one only splits the
  // mapping. The ones that hold data are asked for; one past the data would be handed back at
  // once.
  const uintptr_t hugeFirst = alignUp(address, kHugePageBytes);
  const uintptr_t hugeEnd = std::min(alignDown(address + bytes, kHugePageBytes),
                                     alignUp(address + filled, kHugePageBytes));
  if (hugeEnd > hugeFirst) {
    madvise(reinterpret_cast<void*>(hugeFirst), hugeEnd - hugeFirst, MADV_HUGEPAGE);
  }
#endif
#ifdef MADV_POPULATE_WRITE
  // The tail too: resize() writes its zeros before they are handed back, and a page mapped with
  // all the others costs less than one faulted in alone. Whole pages: the first one starts before
  // the array (the allocator's own header, or its neighbour on the heap), for which the request
  // is as harmless as for the array.
  const uintptr_t first = alignDown(address, page);
  madvise(reinterpret_cast<void*>(first), alignUp(address + bytes, page) - first,
          MADV_POPULATE_WRITE);
#endif
}

void ZeroWithoutHolding(unsigned char* start, unsigned char* end) {
  if (start >= end) return;
  const size_t page = PageBytes();
  if (!IsPowerOfTwo(page)) {
    ClearWhereNotZero(start, end);
    return;
  }
  const auto firstWhole = reinterpret_cast<unsigned char*>(
      (reinterpret_cast<uintptr_t>(start) + page - 1) & ~uintptr_t{page - 1});
  const auto endWhole =
      reinterpret_cast<unsigned char*>(reinterpret_cast<uintptr_t>(end) & ~uintptr_t{page - 1});
  if (firstWhole >= endWhole || static_cast<size_t>(endWhole - firstWhole) < kReleaseMinBytes) {
    ClearWhereNotZero(start, end);
    return;
  }
  ClearWhereNotZero(start, firstWhole);
  if (!ReleasePages(firstWhole, endWhole)) ClearWhereNotZero(firstWhole, endWhole);
  ClearWhereNotZero(endWhole, end);
}

}  // namespace tembrix
