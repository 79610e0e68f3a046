/*
 * Checks the text file layer. DecodeText turns bytes into UTF-8 line by line, and LineReader and
 * TextFileReader split text into lines. TextFileWriter writes CRLF lines into a file whose old
 * content stays in place until Close succeeds. A failed or missing Close leaves the old file, or
 * no file, and no side file.
 */
#include "vcl/core/text_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "tests/vcl/core/file_size_limit.h"
#include "tests/vcl/core/test_support.h"

namespace tembrix {
namespace {

using testutil::ReadBytes;
using testutil::TempDir;
using testutil::WriteBytes;

TEST(DecodeText, KeepsValidUtf8LinesReadsOtherLinesAsWindows1252AndUtf16AfterItsMark) {
  // Each pair is raw bytes and the expected UTF-8. A line that is valid UTF-8 stays as it is, with
  // a leading UTF-8 mark dropped. Any other line is read byte by byte as Windows-1252, e.g.
  // "Gr\xFC\xDF" gives "Gr\xC3\xBC\xC3\x9F", and bytes that code page leaves unassigned keep their
  // own code point. Malformed UTF-8 (overlong, surrogate, cut, too large) sends the whole line
  // that way. A UTF-16 mark, FF FE or FE FF, selects byte order, and an unpaired half or a stray
  // byte becomes U+FFFD.
  const std::pair<std::string, std::string> cases[] = {
      {"plain ascii", "plain ascii"},
      {"Gr\xC3\xBC\xC3\x9F"
       "e \xE2\x82\xAC",
       "Gr\xC3\xBC\xC3\x9F"
       "e \xE2\x82\xAC"},
      {"Gr\xFC\xDF"
       "e",
       "Gr\xC3\xBC\xC3\x9F"
       "e"},
      {"\x80 \x93x\x94 \x9F", "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D \xC5\xB8"},
      {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
      {"\xEF\xBB\xBFwith mark", "with mark"},
      {"\xEF\xBB\xBF\xB5m", "\xC2\xB5m"},
      {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                                  // overlong '/'
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},                  // surrogate
      {"abc\xC3", "abc\xC3\x83"},                                        // cut sequence at the end
      {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},  // above U+10FFFF
      {std::string("nul\0byte", 8), std::string("nul\0byte", 8)},
      // One odd line does not change how the others read.
      {"Bericht S\xFC"
       "d\r\nprojekt=Messung \xC3\xA4\r\n\xB5m",
       "Bericht S\xC3\xBC"
       "d\r\nprojekt=Messung \xC3\xA4\r\n\xC2\xB5m"},
      {std::string("\xFF\xFEM\0\xE4\0\r\0\n\0=\0", 12), "M\xC3\xA4\r\n="},
      {std::string("\xFE\xFF\0M\0\xE4\x20\xAC", 8), "M\xC3\xA4\xE2\x82\xAC"},
      {std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},  // a surrogate pair
      {"\xFF\xFE\x3D\xD8x", "\xEF\xBF\xBD\xEF\xBF\xBD"},                 // half a pair, an odd byte
  };
  for (const auto& [bytes, text] : cases) {
    // Prints the input bytes of a failing case.
    SCOPED_TRACE(bytes);
    EXPECT_EQ(DecodeText(bytes), text);
  }
}

// Collects every line and checks that LineNumber counts the lines read so far and that Eof holds
// once ReadLine fails.
std::vector<std::string> AllLines(std::string_view text) {
  LineReader reader(text);
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.ReadLine(line)) {
    lines.emplace_back(line);
    EXPECT_EQ(reader.LineNumber(), lines.size());
  }
  EXPECT_TRUE(reader.Eof());
  return lines;
}

TEST(LineReader, SplitsOnLineFeedsAndDropsTheCarriageReturnBeforeThem) {
  using Lines = std::vector<std::string>;
  // Only LF ends a line. A CR right before it, or at the very end of the text, is dropped, while
  // any other CR stays. A final line without LF still counts, a trailing LF adds no empty line,
  // and empty text has none.
  const std::pair<std::string, Lines> cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"a\rb\r\n", {"a\rb"}},
      {"a\r\r\n", {"a\r"}},
      {"last\r", {"last"}},
  };
  for (const auto& [text, lines] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(AllLines(text), lines);
  }
}

TEST(TextFileReader, ReadsAWindows1252FileLineByLine) {
  TempDir dir;
  const std::string path = dir.File("legacy.txt");
  WriteBytes(path, "Messung \xB5m/s\r\nOrt: K\xF6ln\r\n\r\nEnde");
  TextFileReader reader;
  ASSERT_TRUE(reader.Open(path));
  std::vector<std::string> lines;
  std::string line;
  // Eof is asked before each read, so the empty line from "\r\n\r\n" is kept and no line follows
  // "Ende".
  while (!reader.Eof()) {
    ASSERT_TRUE(reader.ReadLine(line));
    lines.push_back(line);
  }
  EXPECT_FALSE(reader.ReadLine(line));
  const std::vector<std::string> expected = {"Messung \xC2\xB5m/s", "Ort: K\xC3\xB6ln", "", "Ende"};
  EXPECT_EQ(lines, expected);
}

TEST(TextFileReader, FailsOnMissingFilesAndFolders) {
  TempDir dir;
  TextFileReader reader;
  EXPECT_FALSE(reader.Open(dir.File("missing.txt")));
  // After a failed Open, Eof is already true, so a read loop like the one above ends at once.
  EXPECT_TRUE(reader.Eof());
  EXPECT_FALSE(reader.Open(dir.Path().string()));
  EXPECT_FALSE(ReadTextFile(dir.File("missing.txt")).has_value());
  EXPECT_FALSE(ReadTextFile(dir.Path().string()).has_value());
}

// Write adds no line end, while WriteLine adds CRLF, even for empty text.
TEST(TextFileWriter, WritesCrLfLinesAndAppends) {
  TempDir dir;
  const std::string path = dir.File("out.txt");
  TextFileWriter writer;
  ASSERT_TRUE(writer.Open(path));
  writer.Write("x: ");
  writer.WriteLine("1.5");
  writer.WriteLine("");
  ASSERT_TRUE(writer.Close());
  EXPECT_EQ(ReadBytes(path), "x: 1.5\r\n\r\n");

  ASSERT_TRUE(writer.OpenAppend(path));
  writer.WriteLine("more");
  ASSERT_TRUE(writer.Close());
  EXPECT_EQ(ReadBytes(path), "x: 1.5\r\n\r\nmore\r\n");

  // Open without writing still empties the file once Close succeeds.
  ASSERT_TRUE(writer.Open(path));
  ASSERT_TRUE(writer.Close());
  EXPECT_EQ(ReadBytes(path), "");
}

// Mixes 20000 short lines with four 100000-byte blocks at i = 0, 5000, 10000 and 15000, filled
// with 'a', 'i', 'q' and 'y' (i % 26 = 0, 8, 16, 24), so small and large writes must land in
// order.
TEST(TextFileWriter, KeepsOrderAcrossBufferFlushesAndLargeWrites) {
  TempDir dir;
  const std::string path = dir.File("large.txt");
  std::string expected;
  TextFileWriter writer;
  ASSERT_TRUE(writer.Open(path));
  for (int i = 0; i < 20000; ++i) {
    const std::string line = "row " + std::to_string(i);
    writer.WriteLine(line);
    expected += line + "\r\n";
    if (i % 5000 == 0) {
      const std::string block(100000, static_cast<char>('a' + i % 26));
      writer.Write(block);
      expected += block;
    }
  }
  ASSERT_TRUE(writer.Close());
  EXPECT_EQ(ReadBytes(path), expected);
}

TEST(TextFileWriter, ReplacesAnOlderLongerFileWhole) {
  TempDir dir;
  const std::string path = dir.File("table.tab");
  TextFileWriter writer;
  ASSERT_TRUE(writer.Open(path));
  writer.WriteLine(std::string(200000, 'a'));
  ASSERT_TRUE(writer.Close());
  ASSERT_TRUE(writer.Open(path));
  writer.WriteLine("short");
  // Until it is complete the new text stays beside the file.
  EXPECT_EQ(ReadBytes(path).size(), 200002u);
  ASSERT_TRUE(writer.Close());
  EXPECT_EQ(ReadBytes(path), "short\r\n");
  // Only the file itself remains, so nothing written beside it outlives Close.
  EXPECT_EQ(testutil::FileNames(dir.Path()), std::vector<std::string>{"table.tab"});
}

TEST(TextFileWriter, AFailedWriteLeavesTheOldFileOrNoneAndNoPartialFile) {
  const std::optional<std::string> olds[] = {"old content\r\n", std::nullopt};
  for (const std::optional<std::string>& old : olds) {
    for (const bool append : {false, true}) {
      SCOPED_TRACE(testing::Message() << (old ? "existing" : "new") << (append ? ", append" : ""));
      TempDir dir;
      const std::string path = dir.File("export.wav");
      if (old) WriteBytes(path, *old);
      TextFileWriter writer;
      {
        // The limit lasts only for this block, so the checks after it read files without it. 20000
        // lines of 38 bytes need 760000 bytes, far past 100000.
        const testutil::FileSizeLimit fullDisk(100000);
        ASSERT_TRUE(append ? writer.OpenAppend(path) : writer.Open(path));
        for (int i = 0; i < 20000; ++i) writer.WriteLine("      1.2345      2.3456      3.4567");
        // WriteLine reports nothing, so the failure of the writes shows only here.
        EXPECT_FALSE(writer.Close());
      }
      const std::vector<std::string> left =
          old ? std::vector<std::string>{"export.wav"} : std::vector<std::string>{};
      EXPECT_EQ(testutil::FileNames(dir.Path()), left);
      if (old) {
        EXPECT_EQ(ReadBytes(path), *old);
      }
    }
  }
}

TEST(TextFileWriter, AWriterLeftUnclosedKeepsNothing) {
  TempDir dir;
  const std::string path = dir.File("summary.txt");
  WriteBytes(path, "kept");
  {
    TextFileWriter writer;
    ASSERT_TRUE(writer.Open(path));
    writer.WriteLine("half a report");
  }
  EXPECT_EQ(ReadBytes(path), "kept");
  EXPECT_EQ(testutil::FileNames(dir.Path()), std::vector<std::string>{"summary.txt"});
}

TEST(TextFileWriter, KeepsTheFilesPermissionsAndRefusesWhatItMayNotReplace) {
  TempDir dir;
  const std::string shared = dir.File("shared.txt");
  WriteBytes(shared, "old");
  std::filesystem::permissions(shared, std::filesystem::perms(0664));
  TextFileWriter writer;
  ASSERT_TRUE(writer.Open(shared));
  writer.WriteLine("new");
  ASSERT_TRUE(writer.Close());
  // Replacing the file keeps its mode bits.
  EXPECT_EQ(std::filesystem::status(shared).permissions(), std::filesystem::perms(0664));

  // Through a link the file it points to is written, and the link stays.
  const std::string link = dir.File("link.txt");
  std::filesystem::create_symlink(shared, link);
  ASSERT_TRUE(writer.Open(link));
  writer.WriteLine("through the link");
  ASSERT_TRUE(writer.Close());
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(shared), "through the link\r\n");

  // A relative link to a file not made yet, by way of a second link, makes that file; a loop of
  // links is refused and stays.
  std::filesystem::create_directory(dir.File("kept"));
  // Relative link targets resolve from the link's own folder: second.txt leads to first.txt, which
  // leads to kept/later.txt.
  std::filesystem::create_symlink("kept/later.txt", dir.File("first.txt"));
  std::filesystem::create_symlink("first.txt", dir.File("second.txt"));
  ASSERT_TRUE(writer.Open(dir.File("second.txt")));
  writer.WriteLine("made");
  ASSERT_TRUE(writer.Close());
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("second.txt")));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("first.txt")));
  EXPECT_EQ(ReadBytes(dir.File("kept/later.txt")), "made\r\n");
  std::filesystem::create_symlink("loop.txt", dir.File("loop.txt"));
  EXPECT_FALSE(writer.Open(dir.File("loop.txt")));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("loop.txt")));

  EXPECT_FALSE(writer.Open(dir.Path().string()));
  // Opening a device, a folder or a link loop fails at Open, not at Close.
  EXPECT_FALSE(writer.Open("/dev/full"));
  // Root ignores mode bits, so the read-only case runs only for other users.
  if (geteuid() != 0) {
    std::filesystem::permissions(shared, std::filesystem::perms(0444));
    EXPECT_FALSE(writer.Open(shared));
  }
}

TEST(TextFileWriter, AppendingKnowsWhetherTheOldTextEndsItsLastLine) {
  TempDir dir;
  const std::pair<std::string, bool> cases[] = {
      {"", true}, {"house\r\n", true}, {"house\n", true}, {"house", false}};
  for (const auto& [old, atLineStart] : cases) {
    SCOPED_TRACE(old);
    const std::string path = dir.File("curves.fil");
    WriteBytes(path, old);
    TextFileWriter writer;
    ASSERT_TRUE(writer.OpenAppend(path));
    // AtLineStart is true for empty text or text that ends in LF, with or without CR. WriteLine
    // still adds no line end of its own, so "house" becomes "housemore\r\n".
    EXPECT_EQ(writer.AtLineStart(), atLineStart);
    writer.WriteLine("more");
    ASSERT_TRUE(writer.Close());
    EXPECT_EQ(ReadBytes(path), old + "more\r\n");
  }
}

TEST(TextFileWriter, CloseReportsEveryFailure) {
  TempDir dir;
  TextFileWriter missingFolder;
  EXPECT_FALSE(missingFolder.Open(dir.File("no/such/folder.txt")));
  missingFolder.WriteLine("lost");
  // WriteLine after a failed Open, or with no Open at all, throws nothing, and Close then returns
  // false.
  EXPECT_FALSE(missingFolder.Close());

  TextFileWriter neverOpened;
  neverOpened.WriteLine("lost");
  EXPECT_FALSE(neverOpened.Close());
}

}  // namespace
}  // namespace tembrix
