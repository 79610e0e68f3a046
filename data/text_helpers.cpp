/*
 * Implements the token readers and character filters. TakeToken does the 1-based scanning for both
 * token readers, and KeepOnly does the filtering. FindFrom is the 1-based search that
 * InsertAtEachMatch loops on. EscapeUnprintable walks the bytes once, keeping printable ASCII and
 * whole UTF-8 sequences and escaping the rest.
 */
#include "data/text_helpers.h"

#include <algorithm>

#include "vcl/core/conversions.h"

namespace tembrix {
namespace {

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }
bool IsTokenSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }
bool IsBlankChar(char c) { return c == ' ' || c == '\t' || c == '\0'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNumericChar(char c) { return IsDigit(c) || c == '-' || c == '.'; }
bool IsFloatChar(char c) { return IsNumericChar(c) || c == '+' || c == 'E' || c == 'e'; }

// Works on 1-based positions, so line[pos - 1] is the character at pos. With "  12 34" and pos 1,
// the first loop stops at 3 and the second at 5, on the blank, so the token is "12".
template <typename Separator>
void TakeToken(std::string_view line, std::string& token, int& pos, Separator isSeparator) {
  token.clear();
  const int length = static_cast<int>(line.size());
  pos = std::max(pos, 1);
  while (pos <= length && isSeparator(line[pos - 1])) ++pos;
  const int start = pos;
  while (pos <= length && !isSeparator(line[pos - 1])) ++pos;
  token.assign(line.substr(start - 1, pos - start));
}

template <typename Keep>
std::string KeepOnly(std::string_view text, Keep keep) {
  std::string result;
  std::copy_if(text.begin(), text.end(), std::back_inserter(result), keep);
  return result;
}

}  // namespace

void NextBlankToken(std::string_view line, std::string& token, int& pos) {
  if (pos > static_cast<int>(line.size())) {
    token.clear();
    return;
  }
  TakeToken(line, token, pos, IsBlankOrTab);
  if (!token.empty() && token.back() == '.') token += '0';
}

void NextToken(std::string_view line, int& pos, std::string& token) {
  if (pos > static_cast<int>(line.size())) {
    token.clear();
    return;
  }
  TakeToken(line, token, pos, IsTokenSeparator);
  while (pos <= static_cast<int>(line.size()) && IsTokenSeparator(line[pos - 1])) ++pos;
}

std::string PadRight(std::string_view text, int width) {
  // Characters, not bytes: "Gerät:" lines up with "Device:" in a UTF-8 file.
  const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
    // UTF-8 continuation bytes (10xxxxxx) are not counted. "Gerät:" is 7 bytes but 6 characters,
    // so PadRight("Gerät:", 10) appends 4 blanks.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  std::string result(text);
  if (characters < width) result.append(static_cast<size_t>(width - characters), ' ');
  return result;
}

std::string KeepNumericChars(std::string_view text) { return KeepOnly(text, IsNumericChar); }
std::string KeepFloatChars(std::string_view text) { return KeepOnly(text, IsFloatChar); }
std::string KeepDigits(std::string_view text) { return KeepOnly(text, IsDigit); }

void RemoveBlanks(std::string& text) { std::erase_if(text, IsBlankChar); }

void TrimLeftBlanks(std::string& text) {
  text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), IsBlankChar));
}

void RemoveChar(std::string& text, char c) { std::erase(text, c); }

void InsertCharAt(std::string& text, char c, int p) {
  // An empty text is left as is, even for p 0.
  if (text.empty() || p < 0 || p > static_cast<int>(text.size())) return;
  text.insert(text.begin() + p, c);
}

void ReplaceChar(std::string& text, std::string_view oldText, std::string_view newText) {
  if (oldText.empty() || newText.empty()) return;
  std::replace(text.begin(), text.end(), oldText.front(), newText.front());
}

void CommaToPoint(std::string& text) { std::replace(text.begin(), text.end(), ',', '.'); }

int CountSeparators(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(),
                                        [](char c) { return c == ',' || c == '.' || c == ':'; }));
}

bool FindFrom(std::string_view text, std::string_view pattern, int& pos) {
  // pos is 1-based, so the search starts at index pos - 1. pos is cleared before any early return,
  // so every failed search leaves it 0.
  const size_t start = pos > 0 ? static_cast<size_t>(pos) - 1 : 0;
  pos = 0;
  if (pattern.empty() || pattern.size() > text.size() || start >= text.size()) return false;
  const size_t found = text.find(pattern, start);
  if (found == std::string_view::npos) return false;
  // found is 0-based and the match is pattern.size() long, so their sum is the 1-based position of
  // the match's last character. For ",," in "a,,b", found is 1 and pos becomes 3.
  pos = static_cast<int>(found + pattern.size());
  return true;
}

void InsertAtEachMatch(std::string& text, std::string_view pattern, std::string_view insertion) {
  const int patternLength = static_cast<int>(pattern.size());
  int pos = 0;
  while (FindFrom(text, pattern, pos)) {
    // pos - 1 is the 0-based index of the match's last character, so the insertion goes in front
    // of it; lastChar is where that character has moved to.
    text.insert(static_cast<size_t>(pos) - 1, insertion);
    const int lastChar = pos + static_cast<int>(insertion.size());
    // The next match may begin with this match's last character (",,," holds two ",,"), but it
    // must end past it, or a one-character pattern would be found again forever.
    pos = std::max(lastChar, lastChar - patternLength + 2);
  }
}

char ByteToAnsiChar(uint8_t b) { return static_cast<char>(b); }

namespace {

void AppendEscapedByte(std::string& out, uint8_t byte) {
  constexpr char kHexDigits[] = "0123456789abcdef";
  out += "\\x";
  out += kHexDigits[byte >> 4];
  out += kHexDigits[byte & 0x0F];
}

// The bytes of the UTF-8 sequence that `lead` begins, 0 for a byte no sequence begins with.
size_t SequenceLength(uint8_t lead) {
  // These are the UTF-8 lead-byte ranges: C2..DF start two-byte sequences, E0..EF three-byte ones
  // and F0..F4 four-byte ones. C0, C1, F5 and above, and continuation bytes start none.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string EscapeUnprintable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<uint8_t>(text[i]);
    if (byte >= 0x20 && byte < 0x7F) {
      out += text[i++];
      continue;
    }
    const size_t length = SequenceLength(byte);
    // A sequence counts only when all its bytes are in the text and each byte after the lead is a
    // continuation byte. Otherwise only the lead is escaped, and the following bytes are looked at
    // one by one, so the continuation bytes of a cut sequence are escaped too.
    const bool whole = length > 0 && i + length <= text.size() &&
                       std::all_of(text.begin() + i + 1, text.begin() + i + length,
                                   [](char c) { return IsContinuation(static_cast<uint8_t>(c)); });
    const auto second = whole ? static_cast<uint8_t>(text[i + 1]) : uint8_t{0};
    if (!whole) {
      AppendEscapedByte(out, byte);
      ++i;
    } else if (byte == 0xC2 && second < 0xA0) {
      AppendEscapedByte(out, second);  // U+0080..U+009F
      i += 2;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}

int DecimalStrToInt(std::string_view text) {
  // Any '$', 'x' or 'X' anywhere is refused before StrToInt sees the text, so "0x10" and "$10"
  // both raise EConvertError with the text quoted.
  if (text.find_first_of("$xX") != std::string_view::npos) {
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
  }
  return StrToInt(text);
}

}  // namespace tembrix
