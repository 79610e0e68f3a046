/*
 * Unit tests for the small file and text helpers: splitting a path into extension, stem and
 * upper-cased file name, joining a folder with a name, checking that a path opens as a file,
 * mapping the global LengthUnit to a factor per meter, lenient integer parsing for edit texts, and
 * a text prompt answered through a MessageRecorder. Each test calls the helpers directly with
 * literal inputs. LengthUnitFactor reads the shared LengthUnit global, so its test puts the value
 * back afterwards.
 */
#include "data/file_helpers.h"

#include <gtest/gtest.h>

#include "data/vibration_funct.h"
#include "tests/data/scratch_directory.h"
#include "vcl/core/conversions.h"
#include "vcl/core/message_sink.h"

namespace tembrix {
namespace {

// Only the part after the last separator is searched for a dot. "/data.d/rec01" has no extension
// and stays whole, "a.b.c" loses only ".c", and a trailing dot as in "rec." counts as no extension
// and is kept. A name that is only an extension, "/data/.wav", still gives WAV and strips down to
// the folder.
TEST(NamePieces, LookOnlyAtTheFileNamePart) {
  struct Case {
    std::string name;
    std::string extension;
    std::string stripped;
  };
  for (const Case& c :
       {Case{"/data/rec01.wav", "WAV", "/data/rec01"}, Case{"/data.d/rec01", "", "/data.d/rec01"},
        Case{"rec01.Sg2", "SG2", "rec01"}, Case{"a.b.c", "C", "a.b"}, Case{"rec.", "", "rec."},
        Case{"/data/.wav", "WAV", "/data/"}, Case{"", "", ""}}) {
    EXPECT_EQ(ExtractExtensionUpper(c.name), c.extension) << c.name;
    std::string name = c.name;
    StripExtension(name);
    EXPECT_EQ(name, c.stripped) << c.name;
  }
}

// A path ending in a separator has an empty name part, so the result is empty rather than the
// folder's name.
TEST(NamePieces, FileNameUpperKeepsTheWholeNameWithoutAFolder) {
  EXPECT_EQ(ExtractFileNameUpper("/data/intPeakValues.csv"), "INTPEAKVALUES.CSV");
  EXPECT_EQ(ExtractFileNameUpper("intPeakValues.csv"), "INTPEAKVALUES.CSV");
  EXPECT_EQ(ExtractFileNameUpper("/data/"), "");
  EXPECT_EQ(ExtractFileNameUpper(""), "");
}

// A slash at the end of the folder and one at the start of the name are merged into one. An empty
// folder returns the name unchanged, with no separator added.
TEST(JoinPath, PutsExactlyOneSeparatorBetweenFolderAndName) {
  struct Case {
    const char* folder;
    const char* name;
    const char* path;
  };
  const Case cases[] = {{"/data/", "a.sg2", "/data/a.sg2"},
                        {"/data", "a.sg2", "/data/a.sg2"},
                        {"/data/", "/a.sg2", "/data/a.sg2"},
                        {"/", "a.sg2", "/a.sg2"},
                        {"", "a.sg2", "a.sg2"}};
  for (const Case& c : cases) EXPECT_EQ(JoinPath(c.folder, c.name), c.path) << c.folder << c.name;
}

// Only the written file counts as openable; a missing name and a directory both give false.
TEST(FileCanBeOpened, AnswersForFilesOnly) {
  ScratchDirectory scratch;
  EXPECT_TRUE(FileCanBeOpened(scratch.Write("settings.fil", "x")));
  EXPECT_FALSE(FileCanBeOpened(scratch.File("missing.fil")));
  EXPECT_FALSE(FileCanBeOpened(scratch.File("")));  // the directory itself
}

// Matching is exact and case-sensitive: lowercase mm and the empty string fall back to 1, the same
// as METER. Factors are units per meter, so 1 m gives 39.370079 inches. EXPECT_EQ on floats
// requires exactly these values.
TEST(LengthUnitFactor, KnowsFourUnitsByTheirExactName) {
  struct Case {
    const char* unit;
    float factor;
  };
  for (const Case& c :
       {Case{"MM", 1000.0f}, Case{"CM", 100.0f}, Case{"INCH", 39.370079f}, Case{"FOOT", 3.2808399f},
        Case{"METER", 1.0f}, Case{"mm", 1.0f}, Case{"", 1.0f}}) {
    LengthUnit = c.unit;
    EXPECT_EQ(LengthUnitFactor(), c.factor) << c.unit;
  }
  // LengthUnit is a global that other tests read, so METER is restored.
  LengthUnit = "METER";
}

// While a number is still being typed, the edit can hold texts like these, and they leave the
// value untouched. A complete number replaces the value. Any other text throws EConvertError and
// keeps the previous value.
TEST(SafeStrToInt, KeepsTheValueForTheTextsOfAnEditBeingTyped) {
  for (const char* text : {"", "-", ".", ","}) {
    int32_t value = 17;
    SafeStrToInt(text, value);
    EXPECT_EQ(value, 17) << text;
  }
  int32_t value = 17;
  SafeStrToInt("-250", value);
  EXPECT_EQ(value, -250);
  EXPECT_THROW(SafeStrToInt("12a", value), EConvertError);
  EXPECT_EQ(value, -250);
}

// One EnterNext answers one prompt with OK and that text. A prompt with nothing scripted counts as
// Cancel and leaves the value as it was. Both prompts are recorded, giving two entries.
TEST(AskForText, TakesTheEnteredTextOnlyOnOk) {
  MessageRecorder recorder;
  std::string value = "start";
  recorder.EnterNext("house 3");
  EXPECT_TRUE(AskForText("compliance curve", "name:", value));
  EXPECT_EQ(value, "house 3");
  EXPECT_FALSE(AskForText("compliance curve", "name:", value));  // nothing scripted: Cancel
  EXPECT_EQ(value, "house 3");
  EXPECT_EQ(recorder.Entries().size(), 2u);
}

}  // namespace
}  // namespace tembrix
