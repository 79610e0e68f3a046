/*
 * Checks the texts of the about box figures: byte counts become kilobytes rounded to the nearest
 * whole and grouped by thousands with commas, bits per pixel become a colour-depth name, and the
 * share of physical memory in use becomes a percentage. AboutTexts is checked on one full set of
 * figures, the helpers on their own.
 */
#include "processing/about_figures.h"

#include <gtest/gtest.h>

namespace tembrix {
namespace {

TEST(AboutFigures, KilobytesAreRoundedAndGroupedByThousands) {
  // 1535 bytes are 1.499 KB and round down, 1536 are 1.5 KB and round up; 511 and 0 round to zero
  // KB, which leaves no digits before the unit.
  const std::pair<uint64_t, const char*> cases[] = {{8589934592ull, "8,388,608 KB"},
                                                    {1024, "1 KB"},
                                                    {1535, "1 KB"},
                                                    {1536, "2 KB"},
                                                    {511, " KB"},
                                                    {0, " KB"},
                                                    {1024ull * 999, "999 KB"},
                                                    {1024ull * 1000, "1,000 KB"},
                                                    {140737488355328ull, "137,438,953,472 KB"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(KilobyteText(bytes), text) << bytes;
}

TEST(AboutFigures, ColourDepthByBitsPerPixel) {
  // 1 to 15 bits give a count of colours, 16 bits give High Color, and 24 or 32 give True Color.
  const std::pair<int, const char*> cases[] = {
      {1, "16"},          {4, "16"},          {8, "256"},        {15, "256"},
      {16, "High Color"}, {24, "True Color"}, {32, "True Color"}};
  for (const auto& [bits, text] : cases) EXPECT_EQ(ColourDepthText(bits), text) << bits;
}

TEST(AboutFigures, TextsOfEveryFigure) {
  SystemFigures figures;
  figures.PhysicalBytes = 8589934592ull;
  figures.AvailablePhysicalBytes = 5411658956ull;  // 37 % in use
  figures.TotalVirtualBytes = 1ull << 40;
  figures.AvailableVirtualBytes = (1ull << 40) - (1ull << 30);
  figures.FreeDiskBytes = 2048;
  figures.HeapBytes = 3 * 1024 * 1024;
  figures.BitsPerPixel = 32;
  const AboutFigureTexts texts = AboutTexts(figures);
  EXPECT_EQ(texts.PhysMem, "8,388,608 KB");
  EXPECT_EQ(texts.FreeRes, "37 %");
  EXPECT_EQ(texts.AvailMem, "5,284,823 KB");
  EXPECT_EQ(texts.TotalVirt, "1,073,741,824 KB");
  // (2^40 - 2^30) bytes divided by 1024 is 2^30 - 2^20 = 1,072,693,248 KB.
  EXPECT_EQ(texts.AvailVirt, "1,072,693,248 KB");
  EXPECT_EQ(texts.FreeDiskSpace, "2 KB");
  EXPECT_EQ(texts.TotalMemoryAllocated, "3,072 KB");
  EXPECT_EQ(texts.ColorsAvailable, "True Color");
}

TEST(AboutFigures, MemoryLoadWithoutATotalIsZero) {
  EXPECT_EQ(MemoryLoadPercent(0, 0), 0);
  EXPECT_EQ(MemoryLoadPercent(100, 200), 0);
  EXPECT_EQ(MemoryLoadPercent(100, 0), 100);
}

}  // namespace
}  // namespace tembrix
