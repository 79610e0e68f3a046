#include "data/readers/input_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/data/scratch_directory.h"

namespace tembrix {
namespace {

// The line ends bound the rows a reader reserves for, and one byte that is not ASCII anywhere in
// the file makes the whole text decoded: both must count every byte, in every block of the count.
TEST(InputText, CountsEveryLineEndAndFindsTheOneByteThatIsNotAscii) {
  const ScratchDirectory scratch;
  struct Case {
    const char* what;
    bool finalLineEnd;
    size_t oddByte;  // where a byte that is not ASCII stands; npos for none
  };
  // 300 lines of 13 bytes: the last block of 128 starts at byte 3840.
  const Case cases[] = {
      {"plain, with a final line end", true, std::string::npos},
      {"plain, ending within a line", false, std::string::npos},
      {"an odd byte in the last, short block", true, 3897},
      {"an odd byte in the first block", true, 5},
  };
  for (const Case& c : cases) {
    std::string bytes;
    for (int line = 0; line < 300; ++line) bytes += "12.5 -3.25 7\n";
    if (!c.finalLineEnd) bytes.pop_back();
    const bool odd = c.oddByte != std::string::npos;
    if (odd) bytes[c.oddByte] = '\xE9';  // Windows-1252 e acute
    InputText input;
    ASSERT_TRUE(input.Read(scratch.Write("text.txt", bytes))) << c.what;
    EXPECT_EQ(input.LineEnds(), c.finalLineEnd ? 300u : 299u) << c.what;
    EXPECT_EQ(input.Text().size(), odd ? bytes.size() + 1 : bytes.size()) << c.what;  // UTF-8
  }
}

}  // namespace
}  // namespace tembrix
