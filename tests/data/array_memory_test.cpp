#include "data/array_memory.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace tembrix {
namespace {

bool BitwiseZeroFrom(const std::vector<float>& values, size_t first) {
  return std::all_of(values.begin() + static_cast<std::ptrdiff_t>(first), values.end(),
                     [](float v) { return std::bit_cast<uint32_t>(v) == 0; });
}

// How many whole pages of [first, last) the process holds in memory.
size_t ResidentPages(const float* first, const float* last) {
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t start = (reinterpret_cast<uintptr_t>(first) + page - 1) & ~(page - 1);
  const uintptr_t end = reinterpret_cast<uintptr_t>(last) & ~(page - 1);
  if (start >= end) return 0;
  std::vector<unsigned char> resident((end - start) / page);
  if (mincore(reinterpret_cast<void*>(start), end - start, resident.data()) != 0) return SIZE_MAX;
  return static_cast<size_t>(std::count_if(resident.begin(), resident.end(),
                                           [](unsigned char flags) { return (flags & 1) != 0; }));
}

TEST(ResizeWithZeroTail, KeepsTheFilledPartAndZeroesTheRest) {
  struct Case {
    const char* what;
    size_t held;      // elements before, all 5.0 except the element written below
    size_t capacity;  // reserved before
    size_t count;
    size_t filled;
  };
  const Case cases[] = {
      {"grown from empty", 0, 0, 70001, 50001},
      {"grown, the old elements past the filled part cleared", 60000, 60000, 131073, 50001},
      {"same length, a dirty tail", 131073, 131073, 131073, 70001},
      {"shrunk within its storage", 131073, 131073, 1025, 1000},
      {"grown within its storage", 100, 131073, 131073, 100},
      {"a small array", 5, 5, 9, 4},
      {"filled past the count", 10, 10, 8, 20},
  };
  for (const Case& c : cases) {
    std::vector<float> values;
    values.reserve(c.capacity);
    values.assign(c.held, 5.0f);
    if (c.held > 0) values.back() = -0.0f;
    ResizeWithZeroTail(values, c.count, c.filled);
    const size_t filled = std::min(c.filled, c.count);
    const size_t kept = std::min({c.held, filled});
    ASSERT_EQ(values.size(), c.count) << c.what;
    EXPECT_TRUE(std::all_of(
        values.begin(), values.begin() + static_cast<std::ptrdiff_t>(kept),
        [&](float v) { return v == 5.0f || std::bit_cast<uint32_t>(v) == 0x80000000u; }))
        << c.what;
    EXPECT_TRUE(BitwiseZeroFrom(values, kept)) << c.what;
  }
}

// The padded tail of a long trace is half its array: it must read as zero without being held.
TEST(ResizeWithZeroTail, HoldsNoMemoryForTheTail) {
  constexpr size_t kCount = (size_t{1} << 20) + 1;
  constexpr size_t kFilled = 530001;
  std::vector<float> values;
  ResizeWithZeroTail(values, kCount, kFilled);
  std::fill(values.begin(), values.begin() + kFilled, 1.0f);
  EXPECT_EQ(ResidentPages(values.data() + kFilled, values.data() + kCount), 0u);
  // Nor for the room reserved past the elements.
  EXPECT_EQ(ResidentPages(values.data() + kCount, values.data() + values.capacity()), 0u);

  // What the processing left in the tail is cleared by handing the pages back, not by writing.
  std::fill(values.begin() + kFilled, values.end(), 2.0f);
  ResizeWithZeroTail(values, kCount, kFilled);
  EXPECT_EQ(ResidentPages(values.data() + kFilled, values.data() + kCount), 0u);
  EXPECT_TRUE(BitwiseZeroFrom(values, kFilled));
  EXPECT_EQ(values[kFilled - 1], 1.0f);
}

}  // namespace
}  // namespace tembrix
