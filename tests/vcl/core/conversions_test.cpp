/*
 * Checks the text and number conversions. Integers accept leading blanks, a sign, and hex written
 * with $ or 0x, but no trailing blanks. Floats accept blanks on both sides, only a point decimal
 * and an exponent, and refuse inf, nan and overflow. Booleans accept words in any case or numbers.
 * Each failure leaves the out value unchanged, the Def variants return their default, and the
 * throwing variants raise EConvertError naming the text. Output uses a point decimal whatever the
 * process locale.
 */
#include "vcl/core/conversions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/vcl/core/test_support.h"

namespace tembrix {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

struct IntCase {
  const char* text;
  int64_t value;
};

TEST(StrToInt, ReadsDecimalAndHexWithLeadingBlanksAndSign) {
  // "$FFFFFFFF" reads as -1, so hex wraps into a 32-bit int, while the decimal "2147483648" is
  // refused in the next test.
  const IntCase cases[] = {
      {"0", 0},
      {"42", 42},
      {"  -17", -17},
      {"+8", 8},
      {"\t5", 5},
      {"007", 7},
      {"$1F", 31},
      {"-$10", -16},
      {"0x7fffffff", 2147483647},
      {"$FFFFFFFF", -1},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int>::min()},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrToInt(c.text), c.value);
    int value = 0;
    EXPECT_TRUE(TryStrToInt(c.text, value));
    EXPECT_EQ(value, c.value);
  }
}

TEST(StrToInt, RejectsAnythingButOneWholeNumber) {
  // A leading blank is accepted but "12 " is not; 32-bit overflow in decimal or hex and anything
  // with more than one number are refused.
  const char* const texts[] = {"",           " ",           "-",          "+",
                               "12 ",        "1.5",         "1,5",        "1e3",
                               "12a",        "$",           "0x",         "--1",
                               "+-1",        "- 1",         "$G",         "1 2",
                               "2147483648", "-2147483649", "$100000000", "99999999999999999999"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    int value = 123;
    EXPECT_FALSE(TryStrToInt(text, value));
    EXPECT_EQ(value, 123);
    EXPECT_EQ(StrToIntDef(text, -5), -5);
    EXPECT_THROW(StrToInt(text), EConvertError);
  }
}

TEST(StrToInt, ErrorNamesTheTextAsGiven) {
  // The message quotes the text unchanged, blanks included.
  EXPECT_THAT([] { StrToInt(" 12x "); },
              ThrowsMessage<EConvertError>(StrEq("' 12x ' is not a valid integer value")));
}

TEST(StrToInt64, ReadsTheWholeRange) {
  EXPECT_EQ(StrToInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(StrToInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(StrToInt64(" 8589934592"), 8589934592);
  EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
}

struct FloatCase {
  const char* text;
  double value;
};

TEST(StrToFloat, ReadsPointDecimalsWithBlanksAndExponent) {
  // Underflow becomes zero: "1e-400" reads 0, while "1e400" is refused in the next test.
  const FloatCase cases[] = {
      {"1.5", 1.5},        {" 1.5 ", 1.5},
      {"-0.25", -0.25},    {"+3", 3.0},
      {".5", 0.5},         {"5.", 5.0},
      {"1e3", 1000.0},     {"1.5E-3", 0.0015},
      {"-2.5e+2", -250.0}, {"007.10", 7.1},
      {"\t12\t", 12.0},    {"1e-400", 0.0},
      {"0.1", 0.1},        {"123456789012345678901234567890", 1.2345678901234568e29},
  };
  for (const FloatCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrToFloat(c.text), c.value);
  }
}

TEST(StrToFloat, RejectsCommaDecimalsAndNonNumbers) {
  const char* const texts[] = {"1,5", "",     " ",   "abc", "1.5x", "1.5.2", ".",
                               "-",   "e5",   "1e",  "1e+", "inf",  "nan",   "-inf",
                               "INF", "0x10", "$10", "1 5", "--1",  "1e400", "1,5E-3"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    double value = 9.0;
    EXPECT_FALSE(TryStrToFloat(text, value));
    EXPECT_EQ(value, 9.0);
    EXPECT_EQ(StrToFloatDef(text, -1.0), -1.0);
  }
}

TEST(StrToFloat, CommaDecimalRaisesTheFloatError) {
  EXPECT_THAT([] { StrToFloat("1,5"); },
              ThrowsMessage<EConvertError>(StrEq("'1,5' is not a valid floating point value")));
}

TEST(StrToBool, ReadsWordsInAnyCaseAndNumbers) {
  // Any non-zero number is true: "2.5" is true, and " 0 " with blanks is false. A word with a
  // leading blank, such as " True", is refused.
  const std::pair<const char*, bool> cases[] = {{"True", true}, {"FALSE", false}, {"true", true},
                                                {"-1", true},   {"0", false},     {"2.5", true},
                                                {" 0 ", false}, {"0.0", false}};
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(StrToBool(text), expected);
  }
  bool value = true;
  EXPECT_FALSE(TryStrToBool("yes", value));
  EXPECT_FALSE(TryStrToBool(" True", value));
  EXPECT_THAT([] { StrToBool("yes"); },
              ThrowsMessage<EConvertError>(StrEq("'yes' is not a valid boolean value")));
}

TEST(ToText, WritesIntegersBooleansAndGeneralFloats) {
  // BoolToStr gives "-1" for true unless words are asked for. FloatToStr keeps 15 significant
  // digits (1/3 gives fifteen threes) and writes exponents with no plus sign or leading zeros.
  EXPECT_EQ(IntToStr(-9223372036854775807 - 1), "-9223372036854775808");
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(BoolToStr(true), "-1");
  EXPECT_EQ(BoolToStr(false), "0");
  EXPECT_EQ(BoolToStr(true, true), "True");
  EXPECT_EQ(BoolToStr(false, true), "False");
  EXPECT_EQ(FloatToStr(0.1), "0.1");
  EXPECT_EQ(FloatToStr(2500), "2500");
  EXPECT_EQ(FloatToStr(1e20), "1E20");
  EXPECT_EQ(FloatToStr(1e-7), "1E-7");
  EXPECT_EQ(FloatToStr(-1.5), "-1.5");
  EXPECT_EQ(FloatToStr(1.0 / 3.0), "0.333333333333333");
}

TEST(Conversions, IgnoreTheGermanProcessLocale) {
  testutil::GermanLocale german;
  // Skipped where that locale cannot be made active, since a comma-decimal locale is what this
  // case needs.
  if (!german.Active()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  EXPECT_EQ(StrToFloat("1.5"), 1.5);
  EXPECT_EQ(StrToFloat(" -2.5e-1 "), -0.25);
  double value = 0;
  EXPECT_FALSE(TryStrToFloat("1,5", value));
  EXPECT_THAT([] { StrToFloat("1,5"); },
              ThrowsMessage<EConvertError>(StrEq("'1,5' is not a valid floating point value")));
  EXPECT_EQ(FloatToStr(0.1), "0.1");
  EXPECT_EQ(StrToBool("0.5"), true);
  EXPECT_EQ(IntToStr(1234567), "1234567");
}

}  // namespace
}  // namespace tembrix
