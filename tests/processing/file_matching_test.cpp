// Which directory entries the file list shows for a data format.
#include "processing/file_matching.h"

#include <gtest/gtest.h>

namespace tembrix {
namespace {

// The match ignores case and allows one character after the extension, counting "ä" as one. Only
// the last extension counts, and a name without a dot fails. "?\?\?" is escaped so it cannot form
// a trigraph, and it accepts any extension of up to four characters or none. An empty extension
// accepts none or one character.
TEST(FileListMatching, TakesTheFormatsExtensionWithOneOptionalCharacter) {
  struct Case {
    const char* name;
    const char* extension;
    bool listed;
  };
  const Case cases[] = {
      {"a.SEG2", "seg", true},     {"b.seg", "seg", true},    {"c.sg2", "seg", false},
      {"d.seg21", "seg", false},   {"seg", "seg", false},     {"e.part.seg2", "seg", true},
      {"f.segä", "seg", true},     {"g.sgy", "sgy", true},    {"h.SGY1", "sgy", true},
      {"i.txt", "?\?\?", true},    {"j.abcd", "?\?\?", true}, {"k.abcde", "?\?\?", false},
      {"noext", "?\?\?", true},    {"l.", "?\?\?", true},     {"m.a", "", true},
      {"noext", "", true},         {"n.ab", "", false},       {"o.csv", "csv", true},
      {"p.csv.bak", "csv", false}, {"q.txt", "seg", false},
  };
  // Each failure names its file and extension.
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesFileList(c.name, c.extension), c.listed)
        << c.name << " with \"" << c.extension << "\"";
  }
}

// Whatever follows the first three characters, including a dash, is dropped.
TEST(FileListMatching, ExtensionIsTheCaptionsFirstThreeCharacters) {
  EXPECT_EQ(FileListExtension("seg2"), "seg");
  EXPECT_EQ(FileListExtension("?\?\?-free form."), "?\?\?");
  EXPECT_EQ(FileListExtension("csv-DMT"), "csv");
  EXPECT_EQ(FileListExtension(""), "");
}

}  // namespace
}  // namespace tembrix
