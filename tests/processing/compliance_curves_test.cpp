#include "processing/compliance_curves.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../data/scratch_directory.h"
#include "vcl/core/conversions.h"

namespace tembrix {
namespace {

TEST(ComplianceCurves, BuiltInCurveShowsAsItsThreeLineTexts) {
  const TComplianceTable table = BuiltInComplianceCurve();
  EXPECT_EQ(ComplianceLineText(table[0]), "0_3|10_3|50_8|100_10|");
  EXPECT_EQ(ComplianceLineText(table[1]), "0_5|10_5|50_15|100_20|");
  EXPECT_EQ(ComplianceLineText(table[2]), "0_20|10_20|50_40|100_50|");
  EXPECT_EQ(table[3].Count, 0);
  EXPECT_EQ(ComplianceLineText(table[4]), "");
}

TEST(ComplianceCurves, LineTextsParseFromTheirTokenOrder) {
  struct Case {
    const char* text;
    int count;
    std::vector<std::pair<float, float>> points;  // every point that is not (0, 0)
  };
  const Case cases[] = {
      {"0,3 10,3 50,8 100,10", 4, {{0, 3}, {10, 3}, {50, 8}, {100, 10}}},
      {"5_2|7", 1, {{5, 2}, {7, 0}}},  // the last frequency is stored, not counted
      {"  2.5__4.25 ||\t 0 0 60 1.5|", 3, {{2.5f, 4.25f}, {60, 1.5f}}},
      {"", 0, {}},
      {"1 1 2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 9 10 10 11 11 12 12", 10, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ComplianceLine line = ParseComplianceLine(c.text);
    EXPECT_EQ(line.Count, c.count);
    if (c.count == 10) {
      EXPECT_EQ(line.Frequency[9], 10.0f);  // twelve pairs: the first ten are taken
      continue;
    }
    std::vector<std::pair<float, float>> points;
    for (int j = 0; j < kCompliancePointCount; ++j) {
      if (line.Frequency[j] != 0 || line.Velocity[j] != 0) {
        points.emplace_back(line.Frequency[j], line.Velocity[j]);
      }
    }
    EXPECT_EQ(points, c.points);
  }
  EXPECT_EQ(ComplianceLineText(ParseComplianceLine("2.5 3 0 0 7.125 0.1")), "2.5_3|7.125_0.1|");
}

// A value beyond the range of a float would be stored as infinity, saved as "INF" and read back
// as 0: it is refused as no number where it is typed.
TEST(ComplianceCurves, ALineThatDoesNotParseGivesNoTable) {
  for (const char* broken : {"7 x8", "1e39 5", "5 -1e39", "7 3.5e38"}) {
    SCOPED_TRACE(broken);
    std::array<std::string, kComplianceLineCount> texts{"1 2 3 4", "5 6", broken, "", ""};
    EXPECT_THROW(ParseComplianceLines(texts), EConvertError);
  }
  EXPECT_THROW(
      {
        try {
          ParseComplianceLine("1e39 5");
        } catch (const EConvertError& error) {
          EXPECT_STREQ(error.what(), "'1e39' is not a valid floating point value");
          throw;
        }
      },
      EConvertError);
  std::array<std::string, kComplianceLineCount> texts{"1 2 3 4", "5 6", "7 3.4e38", "", ""};
  EXPECT_EQ(ParseComplianceLines(texts)[2].Velocity[0], 3.4e38f);
}

class ComplianceCurveFile : public testing::Test {
 protected:
  ScratchDirectory scratch_;
  std::string path_ = scratch_.File(kComplianceCurveFileName);
};

TEST_F(ComplianceCurveFile, SavedCurveHasItsFixedWidthBytesAndListsAgain) {
  ASSERT_TRUE(AppendComplianceCurve(path_, "test", BuiltInComplianceCurve()));
  const std::string zeros = "    0.00    0.00    0.00    0.00    0.00    0.00";
  std::string expected = "test\r\n";
  const char* builtIn[3][2] = {
      {"    0.00   10.00   50.00  100.00", "    3.00    3.00    8.00   10.00"},
      {"    0.00   10.00   50.00  100.00", "    5.00    5.00   15.00   20.00"},
      {"    0.00   10.00   50.00  100.00", "   20.00   20.00   40.00   50.00"}};
  for (const auto& line : builtIn) {
    expected += std::string("  4\r\n") + line[0] + zeros + "\r\n" + line[1] + zeros + "\r\n";
  }
  for (int i = 0; i < 2; ++i)
    expected +=
        "  0\r\n" + zeros + zeros.substr(0, 32) + "\r\n" + zeros + zeros.substr(0, 32) + "\r\n";
  EXPECT_EQ(ScratchDirectory::Read(path_), expected);

  ASSERT_TRUE(AppendComplianceCurve(path_, "wide", ParseComplianceLines({"10000.5 -1000.25"})));
  EXPECT_EQ(ReadComplianceCurveNames(path_), (std::vector<std::string>{"test", "wide"}));
  // A value too wide for its field keeps a blank before it and reads back.
  const TComplianceTable wide = ReadComplianceCurve(path_, "wide");
  EXPECT_EQ(wide[0].Count, 1);
  EXPECT_EQ(wide[0].Frequency[0], 10000.5f);
  EXPECT_EQ(wide[0].Velocity[0], -1000.25f);
  EXPECT_EQ(ReadComplianceCurve(path_, "test")[2].Velocity[3], 50.0f);
}

TEST_F(ComplianceCurveFile, LastCurveOfANameWinsAndUnknownNamesGiveAnEmptyTable) {
  ASSERT_TRUE(AppendComplianceCurve(path_, "twice", ParseComplianceLines({"1 1", "2 2"})));
  ASSERT_TRUE(AppendComplianceCurve(path_, "twice", ParseComplianceLines({"3 3 4 4"})));
  EXPECT_EQ(ReadComplianceCurveNames(path_), (std::vector<std::string>{"twice", "twice"}));
  const TComplianceTable table = ReadComplianceCurve(path_, "twice");
  EXPECT_EQ(table[0].Count, 2);
  EXPECT_EQ(table[0].Frequency[1], 4.0f);
  EXPECT_EQ(table[1].Count, 0);
  EXPECT_EQ(ReadComplianceCurve(path_, "Twice")[0].Count, 0);
  EXPECT_TRUE(ReadComplianceCurveNames(scratch_.File("missing.fil")).empty());
}

TEST_F(ComplianceCurveFile, DamagedFieldsReadAsZeroAndCountsStayInTheTable) {
  scratch_.Write(kComplianceCurveFileName, "odd\n 99\nabc 5\n1 2 3\n -4\n1 1\n");
  const TComplianceTable table = ReadComplianceCurve(path_, "odd");
  EXPECT_EQ(table[0].Count, 10);
  EXPECT_EQ(table[0].Frequency[0], 0.0f);
  EXPECT_EQ(table[0].Frequency[1], 5.0f);
  EXPECT_EQ(table[0].Velocity[2], 3.0f);
  EXPECT_EQ(table[1].Count, 0);
  EXPECT_EQ(table[4].Count, 0);  // cut short
}

// A curve whose file holds a value no float holds is refused with the file and its line, as the
// program once wrote such values; another curve of the file still loads.
TEST_F(ComplianceCurveFile, AValueNoFloatHoldsRefusesItsCurveWithItsLine) {
  ASSERT_TRUE(AppendComplianceCurve(path_, "good", BuiltInComplianceCurve()));
  ASSERT_TRUE(AppendComplianceCurve(path_, "bad", BuiltInComplianceCurve()));
  std::vector<std::string> lines;
  std::istringstream file(ScratchDirectory::Read(path_));
  for (std::string line; std::getline(file, line);) lines.push_back(line + "\n");
  constexpr size_t kBadVelocities = 16 + 3;  // "bad", its first count and frequencies come first
  for (const std::string value : {"1e39", "INF", "-inf", "NAN"}) {
    SCOPED_TRACE(value);
    std::vector<std::string> changed = lines;
    changed[kBadVelocities] = "    3.00 " + value + changed[kBadVelocities].substr(16);
    std::string text;
    for (const std::string& line : changed) text += line;
    scratch_.Write(kComplianceCurveFileName, text);
    try {
      ReadComplianceCurve(path_, "bad");
      ADD_FAILURE() << "the curve was taken";
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.what(), "'" + value + "' is not a valid floating point value");
      EXPECT_EQ(error.File(), path_);
      EXPECT_EQ(error.Line(), static_cast<int64_t>(kBadVelocities) + 1);
    }
    EXPECT_EQ(ReadComplianceCurve(path_, "good")[0].Velocity[1], 3.0f);
  }
}

// A curve file that an editor saved as UTF-16 is written whole in the program's encoding: the new
// curve never follows the old bytes in another encoding.
TEST_F(ComplianceCurveFile, SavingIntoAUtf16FileWritesTheWholeFileAsUtf8) {
  ASSERT_TRUE(AppendComplianceCurve(path_, "Baugrund \xC3\xA4", BuiltInComplianceCurve()));
  const std::string utf8 = ScratchDirectory::Read(path_);
  std::string utf16 = "\xFF\xFE";
  for (size_t i = 0; i < utf8.size(); ++i) {
    // Every character is ASCII but the one "\xC3\xA4", U+00E4.
    const bool umlaut = utf8.compare(i, 2, "\xC3\xA4") == 0;
    utf16 += umlaut ? '\xE4' : utf8[i];
    utf16 += '\0';
    if (umlaut) ++i;
  }
  scratch_.Write(kComplianceCurveFileName, utf16);
  ASSERT_TRUE(AppendComplianceCurve(path_, "new", ParseComplianceLines({"1 2"})));
  const std::string written = ScratchDirectory::Read(path_);
  EXPECT_TRUE(written.starts_with(utf8 + "new\r\n")) << written;
  EXPECT_EQ(written.find('\0'), std::string::npos);
  EXPECT_EQ(ReadComplianceCurveNames(path_),
            (std::vector<std::string>{"Baugrund \xC3\xA4", "new"}));
  EXPECT_EQ(ReadComplianceCurve(path_, "new")[0].Velocity[0], 2.0f);
}

TEST_F(ComplianceCurveFile, AShortFileReadsWhole) {
  // Small enough that its text lives inside the string object rather than on the heap.
  scratch_.Write(kComplianceCurveFileName, "c\n  1\n 5 6\n 7 8");
  EXPECT_EQ(ReadComplianceCurveNames(path_), std::vector<std::string>{"c"});
  const TComplianceTable table = ReadComplianceCurve(path_, "c");
  EXPECT_EQ(table[0].Count, 1);
  EXPECT_EQ(table[0].Frequency[1], 6.0f);
  EXPECT_EQ(table[0].Velocity[0], 7.0f);
}

TEST_F(ComplianceCurveFile, ACurveAppendedToALastLineWithoutItsEndStartsOnANewLine) {
  ASSERT_TRUE(AppendComplianceCurve(path_, "house", BuiltInComplianceCurve()));
  std::string text = ScratchDirectory::Read(path_);
  text.resize(text.size() - 2);
  scratch_.Write(kComplianceCurveFileName, text);
  ASSERT_TRUE(AppendComplianceCurve(path_, "my curve", ParseComplianceLines({"1 2"})));
  EXPECT_EQ(ReadComplianceCurveNames(path_), (std::vector<std::string>{"house", "my curve"}));
  EXPECT_EQ(ReadComplianceCurve(path_, "house")[4].Velocity, BuiltInComplianceCurve()[4].Velocity);
  EXPECT_EQ(ReadComplianceCurve(path_, "my curve")[0].Velocity[0], 2.0f);
}

// Files as people edit them: blank lines after the last curve or between curves, a last curve cut
// short. Each lists only its names, and a curve saved into it is listed and reads back; a short
// curve reads its missing numbers as 0 and is written back whole, and no blank line is kept.
TEST_F(ComplianceCurveFile, BlankLinesAndAShortLastCurveCostNoCurve) {
  ASSERT_TRUE(AppendComplianceCurve(path_, "house", BuiltInComplianceCurve()));
  const std::string house = ScratchDirectory::Read(path_);
  const std::string cut = house.substr(0, house.find("  0\r\n"));  // lines 1 to 3 only
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"one blank line at the end", house + "\r\n", {"house"}},
      {"two blank lines at the end", house + "\r\n \t\r\n", {"house"}},
      {"blank lines between curves", "\r\n" + house + "\r\n\r\n" + house, {"house", "house"}},
      {"a short last curve", cut, {"house"}},
      {"a short last curve and a blank line", cut + "\r\n", {"house"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scratch_.Write(kComplianceCurveFileName, c.text);
    EXPECT_EQ(ReadComplianceCurveNames(path_), c.names);
    EXPECT_EQ(ReadComplianceCurve(path_, "house")[2].Velocity[3], 50.0f);
    EXPECT_EQ(ReadComplianceCurve(path_, "house")[3].Count, 0);

    ASSERT_TRUE(AppendComplianceCurve(path_, "new", ParseComplianceLines({"1 2"})));
    std::vector<std::string> names = c.names;
    names.push_back("new");
    EXPECT_EQ(ReadComplianceCurveNames(path_), names);
    EXPECT_EQ(ReadComplianceCurve(path_, "new")[0].Velocity[0], 2.0f);
    // Every curve now has its 16 lines, as the program writes them.
    std::string whole;
    for (size_t i = 0; i < c.names.size(); ++i) whole += house;
    EXPECT_TRUE(ScratchDirectory::Read(path_).starts_with(whole + "new\r\n"));
  }
}

TEST_F(ComplianceCurveFile, FileThatCannotBeWrittenIsReported) {
  // A directory in the file's place fails for every user, root included.
  std::filesystem::create_directory(path_);
  EXPECT_FALSE(AppendComplianceCurve(path_, "test", BuiltInComplianceCurve()));
}

}  // namespace
}  // namespace tembrix
