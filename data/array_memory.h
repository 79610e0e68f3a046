// Memory for the measurement's big arrays. A record of 24 traces takes some 100 MB of fresh arrays;
// in 4 KB pages that is 25000 page faults, each of which costs more than filling its page. The
// arrays are therefore grown in memory for which the kernel is asked to use 2 MB pages, and the
// zero tails of a reload are only written where they are not zero already.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tembrix {

// Asks the kernel to back the pages of [start, start + bytes) with huge pages where it can; where
// it cannot (another system, huge pages switched off), nothing changes.
void AdviseHugePages(void* start, size_t bytes);

// Resizes `values` (a vector or a string) to `count` elements as resize() does. Where it needs
// more room, the new storage is advised for huge pages before anything is written into it.
template <class Container>
void ResizeInHugePages(Container& values, size_t count) {
  if (count > values.capacity()) {
    Container grown;
    grown.reserve(count);
    AdviseHugePages(grown.data(), count * sizeof(typename Container::value_type));
    grown.assign(values.begin(), values.end());
    values.swap(grown);
  }
  values.resize(count);
}

// Sets bytes [start, end) to zero, writing only the blocks that hold a set bit: a block that is
// zero already is read, which costs far less than writing it.
void ClearBytesNotZero(unsigned char* start, unsigned char* end);

// values[from .. to) := 0 bit for bit (a -0.0 is cleared too) as far as `values` holds them,
// writing only what is not 0.
template <class T>
void ClearWhereNotZero(std::vector<T>& values, size_t from, size_t to) {
  to = std::min(to, values.size());
  if (from >= to) return;
  auto* const bytes = reinterpret_cast<unsigned char*>(values.data());
  ClearBytesNotZero(bytes + from * sizeof(T), bytes + to * sizeof(T));
}

}  // namespace tembrix
