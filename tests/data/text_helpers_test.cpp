/*
 * Unit tests of the string helpers the text readers build on: tokenizers that walk a line by a
 * 1-based position passed by reference, character filters and edits, padding, hex escaping for
 * display, and pattern search and insertion. The cases include empty input and positions outside
 * the text.
 */
#include "data/text_helpers.h"

#include <gtest/gtest.h>

#include "vcl/core/conversions.h"

namespace tembrix {
namespace {

TEST(NextBlankToken, ReadsTokensAcrossBlanksAndTabsAndCompletesATrailingPoint) {
  const std::string line = "  1.5\t2.";
  std::string token = "stale";
  int pos = 1;
  // Positions are 1-based. The token takes characters 3 to 5, so pos ends on the tab at 6, the
  // separator after it.
  NextBlankToken(line, token, pos);
  EXPECT_EQ(token, "1.5");
  EXPECT_EQ(pos, 6);  // on the tab
  NextBlankToken(line, token, pos);
  // A token ending in a point gains a zero, and pos 9 lies one past the 8-character line.
  EXPECT_EQ(token, "2.0");
  EXPECT_EQ(pos, 9);
  NextBlankToken(line, token, pos);
  EXPECT_EQ(token, "");
}

TEST(NextBlankToken, GivesAnEmptyTokenWhenOnlySeparatorsAreLeft) {
  for (const std::string line : {"", " \t ", "ab"}) {
    std::string token = "stale";
    // Position 3 already lies past the 2-character text, and in every case the stale token is
    // replaced by an empty one.
    int pos = line == "ab" ? 3 : 1;
    NextBlankToken(line, token, pos);
    EXPECT_EQ(token, "") << line;
  }
}

TEST(NextToken, SplitsAtCommasAndBlanksAndRestsOnTheNextToken) {
  const std::string line = "a, b";
  std::string token;
  int pos = 1;
  // Unlike NextBlankToken, pos also skips the comma and blank after the token: 'a' is character 1,
  // so pos lands on 'b' at 4.
  NextToken(line, pos, token);
  EXPECT_EQ(token, "a");
  EXPECT_EQ(pos, 4);
  NextToken(line, pos, token);
  EXPECT_EQ(token, "b");
  EXPECT_EQ(pos, 5);
}

TEST(CharacterFilters, KeepOnlyTheirClassInOrder) {
  const std::string text = "T = -1.5e+3 s, 7";
  // The numeric filter keeps digits, the sign and the point but drops 'e' and '+', which the float
  // filter keeps. All three drop the comma, so the '7' joins the earlier digits.
  EXPECT_EQ(KeepNumericChars(text), "-1.537");
  EXPECT_EQ(KeepFloatChars(text), "-1.5e+37");
  EXPECT_EQ(KeepDigits(text), "1537");
  EXPECT_EQ(KeepDigits(""), "");
}

TEST(PadRight, FillsWithBlanksAndLeavesLongerTextsAlone) {
  EXPECT_EQ(PadRight("ab", 5), "ab   ");
  EXPECT_EQ(PadRight("abcdef", 3), "abcdef");
  // UTF-8 text is padded by its characters.
  EXPECT_EQ(PadRight("Gerät:", 8), "Gerät:  ");
  // '€' is one character of three bytes, so a width of 2 adds one blank.
  EXPECT_EQ(PadRight("€", 2), "€ ");
}

TEST(BlankRemoval, CountsBlankTabAndNulAsBlanks) {
  // NUL counts as a blank: trimming keeps the trailing NUL, while removal drops every kind.
  std::string text = std::string(" \t\0a b\0", 7);
  std::string trimmed = text;
  TrimLeftBlanks(trimmed);
  EXPECT_EQ(trimmed, std::string("a b\0", 4));
  RemoveBlanks(text);
  EXPECT_EQ(text, "ab");
}

TEST(InsertCharAt, InsertsAfterTheGivenCharacterOrNotAtAll) {
  struct Case {
    std::string text;
    int p;
    std::string expected;
  };
  // Position p inserts after character p, so 0 prepends and the length appends. A position past
  // the end or a negative one changes nothing, and empty text stays empty even at 0.
  for (const Case& c : {Case{"abc", 0, "_abc"}, Case{"abc", 1, "a_bc"}, Case{"abc", 3, "abc_"},
                        Case{"abc", 4, "abc"}, Case{"abc", -1, "abc"}, Case{"", 0, ""}}) {
    std::string text = c.text;
    InsertCharAt(text, '_', c.p);
    EXPECT_EQ(text, c.expected) << c.text << " at " << c.p;
  }
}

TEST(CharacterEdits, ReplaceRemoveAndCount) {
  std::string text = "1,5;2,5";
  CommaToPoint(text);
  EXPECT_EQ(text, "1.5;2.5");
  // Each character of the first set becomes the character at the same place in the second, so ';'
  // turns into a tab. An empty first set changes nothing.
  ReplaceChar(text, ";x", "\tz");
  EXPECT_EQ(text, "1.5\t2.5");
  ReplaceChar(text, "", "z");
  EXPECT_EQ(text, "1.5\t2.5");
  RemoveChar(text, '.');
  EXPECT_EQ(text, "15\t25");
  // The two points, two colons and the comma make 5, so the blank between date and time is not
  // counted.
  EXPECT_EQ(CountSeparators("12.03.2024 10:00:00,5"), 5);
}

TEST(EscapeUnprintable, WritesControlsAndStrayBytesAsHexAndKeepsText) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"12.5 mm/s", "12.5 mm/s"},
      {"a\x03\tb\x7f", "a\\x03\\x09b\\x7f"},
      {"\xC2\xB0 Gr\xC3\xBC\xC3\x9F"
       "e \xE2\x82\xAC",
       "\xC2\xB0 Gr\xC3\xBC\xC3\x9F"
       "e \xE2\x82\xAC"},
      {"\xC2\x81", "\\x81"},       // a C1 control, as an undefined Windows-1252 byte reads
      {"\xFF\xC3", "\\xff\\xc3"},  // no UTF-8, and a sequence cut off
      {std::string("\0", 1), "\\x00"},
  };
  // Controls, DEL, NUL and bytes outside valid UTF-8 become lowercase \xNN, one per byte, while
  // valid multibyte sequences pass unchanged.
  for (const auto& c : cases) EXPECT_EQ(EscapeUnprintable(c.text), c.shown) << c.text;
}

TEST(FindFrom, FindsEveryMatchAndReportsItsLastCharacter) {
  struct Case {
    std::string text;
    std::string pattern;
    int start;
    bool found;
    int pos;
  };
  for (const Case& c : {
           Case{"aab", "ab", 1, true, 3},  // a restart inside a partial match
           Case{"a,,b,,c", ",,", 0, true, 3},
           Case{"a,,b,,c", ",,", 3, true, 6},
           Case{"a,,b,,c", ",,", 6, false, 0},
           Case{"abc", "", 1, false, 0},
           Case{"ab", "abc", 1, false, 0},
           Case{"abc", "c", 9, false, 0},
       }) {
    // On success pos holds the 1-based place of the match's last character, so feeding it back
    // resumes past that match. On failure pos becomes 0, including for an empty pattern, a pattern
    // longer than the text, and a start past the end.
    int pos = c.start;
    EXPECT_EQ(FindFrom(c.text, c.pattern, pos), c.found) << c.text << " " << c.pattern;
    EXPECT_EQ(pos, c.pos) << c.text << " " << c.pattern;
  }
}

TEST(InsertAtEachMatch, FillsEveryEmptyFieldAndEnds) {
  struct Case {
    std::string text;
    std::string pattern;
    std::string insertion;
    std::string expected;
  };
  for (const Case& c : {
           // Overlapping matches each get the insertion, so three commas give ",0,0,".
           Case{"a,,b", ",,", "0", "a,0,b"}, Case{",,,", ",,", "0", ",0,0,"},
           Case{"1,,,,2,,3", ",,", "0", "1,0,0,0,2,0,3"}, Case{"abc", "x", "0", "abc"},
           Case{"aa", "a", "a", "aaaa"},  // the insertion holds the pattern: no endless loop
       }) {
    std::string text = c.text;
    InsertAtEachMatch(text, c.pattern, c.insertion);
    EXPECT_EQ(text, c.expected) << c.text;
  }
}

TEST(DecimalStrToInt, RefusesHexadecimalForms) {
  EXPECT_EQ(DecimalStrToInt("-12"), -12);
  // The dollar and 0x prefixes raise EConvertError instead of being read as hexadecimal.
  EXPECT_THROW(DecimalStrToInt("$10"), EConvertError);
  EXPECT_THROW(DecimalStrToInt("0x10"), EConvertError);
}

}  // namespace
}  // namespace tembrix
