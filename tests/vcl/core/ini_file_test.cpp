/*
 * Tests the settings-file class against real files in a temporary folder. The file is read once
 * when the object is made, reads and writes then work on that copy, and only UpdateFile or
 * UpdateFileArranged writes it back whole. Cases check matching without case or blanks, that
 * replacing or adding a value keeps every other line, the encodings read, and that a failed write
 * leaves the old file as it was.
 */
#include "vcl/core/ini_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/vcl/core/file_size_limit.h"
#include "tests/vcl/core/test_support.h"

namespace tembrix {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

using testutil::ReadBytes;
using testutil::TempDir;
using testutil::WriteBytes;

// Writes stay in memory until UpdateFile, which writes CRLF line ends and a blank line between
// sections; the second "file type" replaces the first in place.
TEST(TIniFile, WritesNewSectionsAndKeysAndReadsThemBack) {
  TempDir dir;
  TIniFile ini(dir.File("settings.fil"));
  ini.WriteString("global settings", "project directory", "/home/user/data/");
  ini.WriteString("global settings", "file type", "0");
  ini.WriteString("fonts", "main caption name", "DejaVu Sans");
  ini.WriteString("global settings", "file type", "1");
  ini.UpdateFile();
  EXPECT_EQ(ReadBytes(ini.FileName()),
            "[global settings]\r\nproject directory=/home/user/data/\r\nfile type=1\r\n\r\n"
            "[fonts]\r\nmain caption name=DejaVu Sans\r\n");
  EXPECT_EQ(ini.ReadString("global settings", "project directory", ""), "/home/user/data/");
  EXPECT_EQ(ini.ReadString("global settings", "file type", ""), "1");
  EXPECT_EQ(ini.ReadString("fonts", "main caption name", ""), "DejaVu Sans");
}

TEST(TIniFile, ReplacesInPlaceAndKeepsEveryOtherLine) {
  TempDir dir;
  const std::string path = dir.File("settings.fil");
  // A comment, a padded key, a line without '=' and a blank line, all of which must come through
  // untouched.
  const std::string before =
      "; written by hand\r\n"
      "[main menu]\r\n"
      "  width = 1198 \r\n"
      "odd line without equals\r\n"
      "height=605\r\n"
      "\r\n"
      "; the next section\r\n"
      "[report options menu]\r\n"
      "logo size=100\r\n";
  WriteBytes(path, before);
  TIniFile ini(path);

  ini.WriteString("main menu", "width", "1300");
  ini.UpdateFile();
  std::string expected = before;
  // Only the matched line is rewritten, as key=value without blanks; 15 is the length of the
  // padded line.
  expected.replace(expected.find("  width = 1198 "), 15, "width=1300");
  EXPECT_EQ(ReadBytes(path), expected);

  // A new key goes after the last key of its section, before blank lines and comments.
  ini.WriteString("MAIN MENU", "left", "10");
  ini.UpdateFile();
  // 12 is the length of "height=605\r\n"; "MAIN MENU" found the section although it is written in
  // another case.
  expected.insert(expected.find("height=605\r\n") + 12, "left=10\r\n");
  EXPECT_EQ(ReadBytes(path), expected);
}

TEST(TIniFile, MatchesSectionsAndKeysWithoutCaseOrSurroundingBlanks) {
  TempDir dir;
  const std::string path = dir.File("settings.fil");
  // Lines end in bare LF, and the first key comes before any section, so no section name, not even
  // an empty one, reaches it.
  WriteBytes(path,
             "orphan=before any section\n"
             "[ Fonts ]\n"
             "Font Name/Size =  Tahoma 10  \n"
             ";width=5\n"
             "empty=\n"
             "a=b=c\n"
             "[other]\n"
             "width=7\n");
  const TIniFile ini(path);
  // Names are trimmed and compared without case, values are trimmed, and only the first '=' splits
  // a line, so "a=b=c" gives "b=c".
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"fonts", "font name/size", "Tahoma 10"},
      {" FONTS ", " FONT NAME/SIZE ", "Tahoma 10"},
      {"fonts", "a", "b=c"},
      {"fonts", "empty", ""},
      {"fonts", "width", "default"},  // a comment holds no key
      {"fonts", "orphan", "default"},
      {"", "orphan", "default"},
      {"other", "width", "7"},
      {"missing", "width", "default"},
      {"fonts", "missing", "default"},
  };
  for (const auto& [section, key, value] : cases) {
    SCOPED_TRACE(testing::Message() << section << " / " << key);
    EXPECT_EQ(ini.ReadString(section, key, "default"), value);
  }
}

TEST(TIniFile, MissingFileGivesTheDefault) {
  TempDir dir;
  const TIniFile ini(dir.File("missing.fil"));
  EXPECT_EQ(ini.ReadString("main menu", "width", "1198"), "1198");
}

TEST(TIniFile, ReadsWindows1252ValuesAsText) {
  TempDir dir;
  const std::string path = dir.File("legacy.fil");
  // The single high bytes of this file come back as two-byte UTF-8 sequences.
  WriteBytes(path, "[report]\r\ntitle=Ersch\xFCtterungsmessung K\xF6ln\r\n");
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("report", "title", ""), "Ersch\xC3\xBCtterungsmessung K\xC3\xB6ln");
}

TEST(TIniFile, FirstOfDuplicateKeysIsReadAndReplaced) {
  TempDir dir;
  const std::string path = dir.File("twice.fil");
  // The section appears twice; a read searches both in order and takes the first match, a write
  // replaces the first "k", and a new key follows the last key of the first copy.
  WriteBytes(path, "[s]\r\nk=1\r\n[S]\r\nk=2\r\nj=3\r\n");
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("s", "k", ""), "1");
  EXPECT_EQ(ini.ReadString("s", "j", ""), "3");
  ini.WriteString("s", "k", "9");
  ini.WriteString("s", "new", "4");
  ini.UpdateFile();
  EXPECT_EQ(ReadBytes(path), "[s]\r\nk=9\r\nnew=4\r\n[S]\r\nk=2\r\nj=3\r\n");
}

TEST(TIniFile, LineBreaksInAWrittenValueCannotAddLines) {
  TempDir dir;
  TIniFile ini(dir.File("settings.fil"));
  // Each CR and each LF becomes a space, so the value stays on one line and no [x] section
  // appears.
  ini.WriteString("s", "title", "first\r\n[x]\ny=1");
  EXPECT_EQ(ini.ReadString("s", "title", ""), "first  [x] y=1");
  EXPECT_EQ(ini.ReadString("x", "y", "none"), "none");
}

TEST(TIniFile, WriteFailureNamesThePath) {
  TempDir dir;
  // Missing folders, a path that is itself a folder, and /dev/full, which refuses every write for
  // lack of space.
  const std::string paths[] = {dir.File("no/such/folder/settings.fil"), dir.Path().string(),
                               "/dev/full"};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    TIniFile ini(path);
    ini.WriteString("main menu", "width", "1198");
    EXPECT_THAT([&] { ini.UpdateFile(); },
                ThrowsMessage<EIniFileException>(StrEq("Unable to write to " + path)));
  }
}

TEST(TIniFile, ReadsTheFileOnceAndWritesItOnceWhole) {
  TempDir dir;
  const std::string path = dir.File("settings.fil");
  const std::string before = "[main menu]\r\nwidth=1198\r\nheight=605\r\n";
  WriteBytes(path, before);
  TIniFile ini(path);
  // What another program writes meanwhile is neither read nor kept.
  WriteBytes(path, "[main menu]\r\nwidth=1\r\n");
  EXPECT_EQ(ini.ReadString("main menu", "height", ""), "605");
  for (int i = 0; i < 100; ++i) ini.WriteString("fonts", "key " + std::to_string(i), "value");
  ini.WriteString("main menu", "width", "1300");
  // None of the writes has reached the file yet.
  EXPECT_EQ(ReadBytes(path), "[main menu]\r\nwidth=1\r\n");
  EXPECT_EQ(ini.ReadString("main menu", "width", ""), "1300");
  EXPECT_EQ(ini.ReadString("FONTS", "key 99", ""), "value");
  ini.UpdateFile();
  const std::string written = ReadBytes(path);
  // A new section goes after the old ones, behind a blank line, with its keys in the order they
  // were written; "FONTS" above found the lower-case section.
  EXPECT_TRUE(written.starts_with("[main menu]\r\nwidth=1300\r\nheight=605\r\n\r\n[fonts]\r\n"))
      << written;
  EXPECT_TRUE(written.ends_with("key 98=value\r\nkey 99=value\r\n")) << written;
}

// The settings are written whole in their own order: known sections and keys first, whatever
// order the file or the run gave them, each section's other lines kept after its keys.
TEST(TIniFile, ArrangedWriteFollowsTheOrderAndKeepsEveryOtherLine) {
  TempDir dir;
  const std::string path = dir.File("settings.fil");
  WriteBytes(path,
             "; by hand\r\n"
             "[Fonts]\r\nsize=8\r\n"
             "[other]\r\nx=1\r\n\r\n"
             "[main menu]\r\nremark=kept\r\nheight=605\r\n; note\r\nwidth=1198\r\n"
             "width=1\r\n\r\n\r\n"
             "[main menu]\r\nleft=3\r\n");
  TIniFile ini(path);
  ini.WriteString("report menu", "top", "4");
  ini.WriteString("main menu", "top", "5");
  // Worked through: the two [main menu] copies merge, the later width=1 is dropped, listed keys
  // come in list order with "remark" and "; note" after them, [report menu] is created, [Fonts] is
  // written as the list spells it, the unlisted [other] goes last, and a listed key never written
  // is not created.
  ini.UpdateFileArranged({{"main menu", "width"},
                          {"main menu", "height"},
                          {"main menu", "left"},
                          {"main menu", "top"},
                          {"report menu", "top"},
                          {"report menu", "left"},
                          {"fonts", "size"}});
  EXPECT_EQ(ReadBytes(path),
            "; by hand\r\n\r\n"
            "[main menu]\r\nwidth=1198\r\nheight=605\r\nleft=3\r\ntop=5\r\nremark=kept\r\n"
            "; note\r\n\r\n"
            "[report menu]\r\ntop=4\r\n\r\n"
            "[fonts]\r\nsize=8\r\n\r\n"
            "[other]\r\nx=1\r\n");
  EXPECT_TRUE(ini.ValueExists("MAIN MENU", "remark"));
  EXPECT_FALSE(ini.ValueExists("report menu", "left"));
}

// UTF-16 saved without its byte-order mark is recognised by the zeros of its first line; zero
// bytes in another pattern are no text: nothing is read, and the file is never written.
TEST(TIniFile, ReadsUtf16WithoutItsMarkAndRefusesOtherZeroBytes) {
  TempDir dir;
  const std::string path = dir.File("settings.fil");
  const std::string text = "[data menu]\r\ntaper width=250\r\n";
  std::string little;
  std::string big;
  for (const char c : text) {
    // Pairing each character with a zero byte after or before it gives little- and big-endian
    // UTF-16 without a mark.
    little += std::string{c, '\0'};
    big += std::string{'\0', c};
  }
  for (const std::string& bytes : {little, big}) {
    WriteBytes(path, bytes);
    const TIniFile ini(path);
    EXPECT_TRUE(ini.Readable());
    EXPECT_EQ(ini.ReadString("data menu", "taper width", ""), "250");
  }
  // The zeros sit only after the value, a pattern neither byte order makes; the length 32 keeps
  // the embedded zeros, where a plain literal would end.
  const std::string junk("[data menu]\r\ntaper width=250\0\0\r\n", 32);
  WriteBytes(path, junk);
  const TIniFile ini(path);
  EXPECT_FALSE(ini.Readable());
  EXPECT_EQ(ini.ReadString("data menu", "taper width", ""), "");
  EXPECT_THROW(ini.UpdateFileArranged({}), EIniFileException);
  EXPECT_EQ(ReadBytes(path), junk);
}

TEST(TIniFile, AFailedWriteLeavesTheOldFileAsItWas) {
  TempDir dir;
  const std::string path = dir.File("settings.fil");
  const std::string before = "[main menu]\r\nwidth=1198\r\n";
  WriteBytes(path, before);
  TIniFile ini(path);
  // A 64 KiB value makes the new file far larger than the 4096-byte limit below.
  ini.WriteString("report options menu", "report title", std::string(64 * 1024, 'x'));
  {
    // Inside this block a write past 4096 bytes fails as on a full disk; the limit ends with the
    // block, before the checks read the folder.
    const testutil::FileSizeLimit fullDisk(4096);
    EXPECT_THROW(ini.UpdateFile(), EIniFileException);
  }
  EXPECT_EQ(ReadBytes(path), before);
  // Only the original name remains, so the failed write leaves no other file behind.
  EXPECT_EQ(testutil::FileNames(dir.Path()), std::vector<std::string>{"settings.fil"});
}

}  // namespace
}  // namespace tembrix
