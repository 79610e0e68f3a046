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

// `unit` a power of two.
uintptr_t AlignDown(uintptr_t value, size_t unit) { return value & ~uintptr_t{unit - 1}; }
uintptr_t AlignUp(uintptr_t value, size_t unit) { return AlignDown(value + unit - 1, unit); }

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

size_t FreshStorageRoom(size_t bytes) { return bytes >= kHugePageBytes ? kHugePageBytes : 0; }

void PrepareFreshStorage(void* start, size_t bytes, size_t reserved) {
  const size_t page = PageBytes();
  if (start == nullptr || bytes < page || !IsPowerOfTwo(page)) return;
  const auto address = reinterpret_cast<uintptr_t>(start);
#ifdef MADV_HUGEPAGE
  // Only a 2 MB range on a 2 MB boundary can be a huge page: advice beyond one only splits the
  // mapping. A huge page past the data costs one fault where its small pages, which resize()
  // writes before the tail is handed back, would cost one each.
  const uintptr_t hugeFirst = AlignUp(address, kHugePageBytes);
  const uintptr_t hugeEnd = AlignDown(address + reserved, kHugePageBytes);
  if (hugeEnd > hugeFirst) {
    madvise(reinterpret_cast<void*>(hugeFirst), hugeEnd - hugeFirst, MADV_HUGEPAGE);
  }
#else
  (void)reserved;
#endif
#ifdef MADV_POPULATE_WRITE
  // The tail too: resize() writes its zeros before they are handed back, and a page mapped with
  // all the others costs less than one faulted in alone. Whole pages: the first one starts before
  // the array (the allocator's own header, or its neighbour on the heap), for which the request
  // is as harmless as for the array.
  const uintptr_t first = AlignDown(address, page);
  madvise(reinterpret_cast<void*>(first), AlignUp(address + bytes, page) - first,
          MADV_POPULATE_WRITE);
#endif
}

void HandBackStorage(unsigned char* start, unsigned char* end) {
  const size_t page = PageBytes();
  if (!IsPowerOfTwo(page)) return;
  const auto first =
      reinterpret_cast<unsigned char*>(AlignUp(reinterpret_cast<uintptr_t>(start), page));
  const auto last =
      reinterpret_cast<unsigned char*>(AlignDown(reinterpret_cast<uintptr_t>(end), page));
  if (first < last) ReleasePages(first, last);
}

void ZeroWithoutHolding(unsigned char* start, unsigned char* end) {
  if (start >= end) return;
  const size_t page = PageBytes();
  if (!IsPowerOfTwo(page)) {
    ClearWhereNotZero(start, end);
    return;
  }
  const auto firstWhole =
      reinterpret_cast<unsigned char*>(AlignUp(reinterpret_cast<uintptr_t>(start), page));
  const auto endWhole =
      reinterpret_cast<unsigned char*>(AlignDown(reinterpret_cast<uintptr_t>(end), page));
  if (firstWhole >= endWhole || static_cast<size_t>(endWhole - firstWhole) < kReleaseMinBytes) {
    ClearWhereNotZero(start, end);
    return;
  }
  ClearWhereNotZero(start, firstWhole);
  if (!ReleasePages(firstWhole, endWhole)) ClearWhereNotZero(firstWhole, endWhole);
  ClearWhereNotZero(endWhole, end);
}

}  // namespace tembrix
