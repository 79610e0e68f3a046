/*
 * Checks BinaryFile reads against a known byte pattern: sequential reads across its buffers, seeks
 * followed by small and large reads, reads at or past the end, counts of zero or less, and failing
 * opens. Each read checks the returned count, the bytes and the position after it.
 */
#include "vcl/core/binary_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/vcl/core/test_support.h"

namespace tembrix {
namespace {

using testutil::TempDir;

class BinaryFileTest : public ::testing::Test {
 protected:
  static constexpr int64_t kSize = 200003;  // three buffers and an odd tail

  void SetUp() override {
    content_.resize(kSize);
    // The byte depends on both the low and the high part of the position, so reading from a wrong
    // offset gives different bytes.
    for (int64_t i = 0; i < kSize; ++i)
      content_[static_cast<size_t>(i)] = static_cast<char>(i * 7 + i / 256);
    path_ = dir_.File("data.bin");
    testutil::WriteBytes(path_, content_);
    ASSERT_TRUE(file_.Open(path_));
  }

  // Reads `count` bytes at the current position and checks them against the file's content.
  void ExpectRead(int64_t count, int64_t expectedCount) {
    const int64_t start = file_.Position();
    // One byte longer than the read, with a size of at least one, so data() stays valid even for
    // zero or negative counts; the 0x55 filler shows any bytes written beyond what was asked.
    std::vector<char> data(static_cast<size_t>(std::max<int64_t>(count, 0)) + 1, '\x55');
    ASSERT_EQ(file_.Read(data.data(), count), expectedCount) << "at " << start;
    if (expectedCount > 0) {
      EXPECT_EQ(std::string(data.data(), static_cast<size_t>(expectedCount)),
                content_.substr(static_cast<size_t>(start), static_cast<size_t>(expectedCount)))
          << "at " << start;
    }
    EXPECT_EQ(file_.Position(), start + expectedCount);
  }

  TempDir dir_;
  std::string path_;
  std::string content_;
  BinaryFile file_;
};

TEST_F(BinaryFileTest, ReadsSequentiallyAcrossBufferBoundaries) {
  EXPECT_EQ(file_.Size(), kSize);
  while (file_.Position() + 997 <= kSize) ExpectRead(997, 997);
  ExpectRead(997, kSize % 997);
  EXPECT_TRUE(file_.Eof());
  ExpectRead(10, 0);
}

TEST_F(BinaryFileTest, SeeksAnywhereAndReadsLargeBlocksDirectly) {
  const std::pair<int64_t, int64_t> reads[] = {
      // position, count
      {70000, 10}, {65530, 20},    {10, 150000}, {199990, 4},     {0, kSize},
      {131071, 3}, {65536, 65536}, {5, 1},       {199000, 70000},
  };
  for (const auto& [position, count] : reads) {
    file_.Seek(position);
    // The expected count is cut at the end of the file: 199000+70000 gives 1003, while 0+kSize
    // reads the whole file.
    ExpectRead(count, std::min(count, kSize - position));
  }
}

TEST_F(BinaryFileTest, ReadsNothingBeyondTheEndOrForEmptyCounts) {
  // A seek past the end is kept as it is and reads nothing; a negative seek is clamped to 0.
  file_.Seek(kSize + 100);
  EXPECT_TRUE(file_.Eof());
  ExpectRead(5, 0);
  EXPECT_EQ(file_.Position(), kSize + 100);
  file_.Seek(-20);
  EXPECT_EQ(file_.Position(), 0);
  ExpectRead(0, 0);
  ExpectRead(-4, 0);
  ExpectRead(3, 3);
}

TEST_F(BinaryFileTest, OpenRefusesMissingFilesAndFolders) {
  // A failed Open leaves the file closed, and Read on a closed file returns 0. A folder is refused
  // as well, and a later successful Open starts again at position 0.
  EXPECT_FALSE(file_.Open(dir_.File("missing.bin")));
  EXPECT_FALSE(file_.IsOpen());
  char byte;
  EXPECT_EQ(file_.Read(&byte, 1), 0);
  EXPECT_FALSE(file_.Open(dir_.Path().string()));
  ASSERT_TRUE(file_.Open(path_));
  EXPECT_EQ(file_.Position(), 0);
  ExpectRead(1, 1);
}

TEST(BinaryFile, EmptyFileIsAtItsEnd) {
  TempDir dir;
  testutil::WriteBytes(dir.File("empty.bin"), "");
  BinaryFile file;
  ASSERT_TRUE(file.Open(dir.File("empty.bin")));
  EXPECT_EQ(file.Size(), 0);
  EXPECT_TRUE(file.Eof());
  char byte;
  EXPECT_EQ(file.Read(&byte, 1), 0);
}

}  // namespace
}  // namespace tembrix
