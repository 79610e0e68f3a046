/*
 * Tests the field tokenizers and number parsing of the text readers. A FieldSyntax names separator
 * characters and characters dropped from tokens, and tokenizers hand out tokens until an empty one
 * marks the end. A NumberFilter decides which characters of a token reach the conversion and
 * whether an empty result reads as zero.
 */
#include "data/readers/text_scanning.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vcl/core/conversions.h"

namespace tembrix {
namespace {

using testing::ElementsAre;

template <typename Tokenizer>
std::vector<std::string> AllTokens(Tokenizer tokens) {
  std::vector<std::string> all;
  // An empty token marks the end, so the loop stops at the first one.
  for (std::string_view token = tokens.Next(); !token.empty(); token = tokens.Next()) {
    all.emplace_back(token);
  }
  return all;
}

TEST(TextScanning, BlankTokensSplitAtRunsOfBlanksTabsAndTheFormatsSeparator) {
  // A run of separators counts as one, so no empty tokens appear, and a trailing point stays as
  // written.
  EXPECT_THAT(AllTokens(FieldTokenizer("  1.5\t 2.  x ")), ElementsAre("1.5", "2.", "x"));
  constexpr FieldSyntax kSemicolons(" \t;");
  EXPECT_THAT(AllTokens(FieldTokenizer("04.05.2023;10:20:30,5;;1,5", kSemicolons)),
              ElementsAre("04.05.2023", "10:20:30,5", "1,5"));
  EXPECT_THAT(AllTokens(FieldTokenizer(" \t ")), ElementsAre());
}

TEST(TextScanning, DroppedCharactersJoinTheTokenAroundThem) {
  // T and Z act as separators that split the stamp into date and time. Quotes are dropped, so "2"3
  // joins to 23 and an empty quoted field vanishes.
  constexpr FieldSyntax kIsoStampRow(" \t,TZ", "\"");
  EXPECT_THAT(AllTokens(FieldTokenizer(R"("2023-05-04T10:59:59.999Z",1.0,"2"3,"")", kIsoStampRow)),
              ElementsAre("2023-05-04", "10:59:59.999", "1.0", "23"));
  FieldTokenizer numbers(R"("1.5",-2"5",3)", kIsoStampRow);
  EXPECT_EQ(numbers.NextFloat(kPlainNumber), 1.5f);
  EXPECT_EQ(numbers.NextFloat(kPlainNumber), -25.0f);
  EXPECT_EQ(numbers.NextFloat(kPlainNumber), 3.0f);
  EXPECT_EQ(numbers.Next(), "");
}

TEST(TextScanning, CsvTokensSkipEmptyFieldsUnlessEmptyQuotesCountAsZero) {
  const std::string row = R"("a","",b,,"c"	d)";
  EXPECT_THAT(AllTokens(FieldTokenizer(row, kCsvFields)), ElementsAre("a", "b", "c", "d"));
  // CsvTokenizer turns an empty quoted field into 0, but a bare empty field between commas is
  // still skipped. Four quotes in a row give three zeros.
  EXPECT_THAT(AllTokens(CsvTokenizer(row)), ElementsAre("a", "0", "b", "c", "d"));
  EXPECT_THAT(AllTokens(CsvTokenizer(R"("""")")), ElementsAre("0", "0", "0"));
}

TEST(TextScanning, NumbersFollowTheirFormatsFilter) {
  struct Case {
    const char* token;
    NumberFilter filter;
    double value;
  };
  // A filter removes characters before conversion. The numeric filter drops the comma, so 0,51
  // reads as 51. DecimalComma makes the comma a point, and a point still reads as one.
  const std::vector<Case> cases = {
      {"-1.25", kPlainNumber, -1.25},
      {"12.", kPlainNumber, 12.0},  // a trailing point counts as point zero
      {".", kPlainNumber, 0.0},
      {"+5", kPlainNumber, 5.0},
      {"1e3", kPlainNumber, 1000.0},
      {"", kPlainNumberOrZero, 0.0},
      {"0,51", kNumericCharsOrZero, 51.0},  // the comma is dropped, not read as a point
      {"1.25 mm/s", kNumericCharsOrZero, 1.25},
      {"mm/s", kNumericCharsOrZero, 0.0},
      {"1,5E-3", DecimalComma(kFloatCharsOrZero), 0.0015},
      {"1.5", DecimalComma(kFloatChars), 1.5},
      {"-3,5", DecimalComma(kFloatChars), -3.5},
      {"30,0005", DecimalComma(kPlainNumber), 30.0005},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ParseDouble(c.token, c.filter), c.value) << c.token;
  }
}

TEST(TextScanning, NumbersThatDoNotConvertNameTheFilteredText) {
  struct Case {
    const char* token;
    NumberFilter filter;
    const char* message;
  };
  // The message quotes the token after filtering: the numeric filter strips the E from 1.5E-3, and
  // the float filter leaves nothing of x. Filters without OrZero raise on an empty result.
  const std::vector<Case> cases = {
      {"1.5E-3", kNumericCharsOrZero, "'1.5-3' is not a valid floating point value"},
      {"1.2.3", kNumericCharsOrZero, "'1.2.3' is not a valid floating point value"},
      {"-", kNumericCharsOrZero, "'-' is not a valid floating point value"},
      {"", kPlainNumber, "'' is not a valid floating point value"},
      {"1,5", kPlainNumber, "'1,5' is not a valid floating point value"},
      {"+-5", kPlainNumber, "'+-5' is not a valid floating point value"},
      {"inf", kPlainNumber, "'inf' is not a valid floating point value"},
      {"1e999", kFloatChars, "'1e999' is not a valid floating point value"},
      {"x", kFloatChars, "'' is not a valid floating point value"},
  };
  for (const Case& c : cases) {
    try {
      ParseFloat(c.token, c.filter);
      ADD_FAILURE() << c.token << " converted";
    } catch (const EConvertError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(TextScanning, SubstringsPastTheEndAreShorter) {
  // Mid counts from 1 and shortens a range that runs past the end, and a start past the end gives
  // an empty string.
  EXPECT_EQ(Mid("2019-05-03", 9, 2), "03");
  EXPECT_EQ(Mid("2019-05", 6, 5), "05");
  EXPECT_EQ(Mid("2019", 6, 2), "");
  EXPECT_TRUE(IsBlankLine(" \t\r"));
  EXPECT_FALSE(IsBlankLine(" x"));
}

}  // namespace
}  // namespace tembrix
