// Memory for the measurement's big arrays. A record of 24 traces of 530000 samples is padded to
// 2^20 + 1 elements per trace: 100 MB of arrays of which half is the zero tail. Such tails hold no
// memory at all: the kernel reads pages that nobody wrote as zero, so a long tail's whole pages are
// handed back instead of being kept zero; a short one is kept, as its pages would only fault again.
// Fresh storage is mapped in one request rather than a page fault per 4 KB page, which costs more
// than filling the page, and its samples are backed by 2 MB pages where the system can.
#pragma once

#include <algorithm>
#include <cstddef>

namespace tembrix {

// Bytes to reserve past `bytes` of fresh storage: room up to the end of the huge page that holds
// its last bytes, so that those are not mapped page by page.
size_t FreshStorageRoom(size_t bytes);

// Readies fresh storage of `reserved` bytes before anything is written into it, of which the first
// `bytes` are about to be written: the kernel is asked to back every 2 MB page of it on a 2 MB
// boundary with a huge page, and to map the `bytes` at once, which costs one system call instead
// of a page fault per page. Where the system cannot do either, nothing changes.
void PrepareFreshStorage(void* start, size_t bytes, size_t reserved);

// Hands the whole pages of [start, end), storage that holds no element, back to the kernel.
void HandBackStorage(unsigned char* start, unsigned char* end);

// Sets bytes [start, end) to zero. Where they span a megabyte or more, their whole pages are handed
// back to the kernel, which reads them as zero without holding memory for them until they are
// written again (where it refuses, they are cleared); other bytes are written only where they hold
// a set bit.
void ZeroWithoutHolding(unsigned char* start, unsigned char* end);

// Resizes `values` (a vector or a string) to `count` elements, of which only the first `filled`
// are to hold data: those keep what they held (as far as they held anything); every element from
// `filled` on is zero, its whole pages holding no memory.
template <class Container>
void ResizeWithZeroTail(Container& values, size_t count, size_t filled) {
  using Value = typename Container::value_type;
  filled = std::min(filled, count);
  const bool fresh = count > values.capacity();
  if (fresh) {
    Container grown;
    grown.reserve(count + FreshStorageRoom(count * sizeof(Value)) / sizeof(Value));
    PrepareFreshStorage(grown.data(), count * sizeof(Value), grown.capacity() * sizeof(Value));
    grown.assign(values.begin(), values.begin() + std::min(values.size(), filled));
    values.swap(grown);
  }
  values.resize(count);
  auto* const bytes = reinterpret_cast<unsigned char*>(values.data());
  ZeroWithoutHolding(bytes + filled * sizeof(Value), bytes + count * sizeof(Value));
  // The room past the elements was mapped only where a huge page reached into it.
  if (fresh) {
    HandBackStorage(bytes + count * sizeof(Value), bytes + values.capacity() * sizeof(Value));
  }
}

// Resizes `values` to `count` elements that are all about to be written, as a whole file read
// into a buffer.
template <class Container>
void ResizeInHugePages(Container& values, size_t count) {
  ResizeWithZeroTail(values, count, count);
}

}  // namespace tembrix
