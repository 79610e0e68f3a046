// Token readers and character filters of the text formats. Positions count from 1, as the
// readers' column rules do; a substring that runs past the end of a text is shorter, never an
// error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tembrix {

// Skips blanks and tabs from `pos`, then takes the characters up to the next blank, tab or the
// end; `pos` is left on that separator (or one past the end). A token ending in "." gets a "0"
// appended, so "12." reads as 12.0. Empty token when nothing is left.
void NextBlankToken(std::string_view line, std::string& token, int& pos);
// As NextBlankToken with tab, blank and comma as separators and without the appended "0"; the
// separators after the token are skipped too, so `pos` rests on the next token.
void NextToken(std::string_view line, int& pos, std::string& token);

// `text` followed by blanks up to `width` characters; a longer text comes back unchanged.
std::string PadRight(std::string_view text, int width);
// Only '-', '.' and the digits.
std::string KeepNumericChars(std::string_view text);
// Only '+', '-', '.', the digits, 'E' and 'e'.
std::string KeepFloatChars(std::string_view text);
std::string KeepDigits(std::string_view text);

// Removes every blank, tab and NUL character.
void RemoveBlanks(std::string& text);
// Removes the blanks, tabs and NULs in front of the first other character.
void TrimLeftBlanks(std::string& text);
void RemoveChar(std::string& text, char c);
// Inserts `c` after character `p`; 0 inserts it in front. A `p` outside the text leaves it as is.
void InsertCharAt(std::string& text, char c, int p);
// Replaces every occurrence of the first character of `oldText` by the first character of
// `newText`; nothing happens when either is empty.
void ReplaceChar(std::string& text, std::string_view oldText, std::string_view newText);
void CommaToPoint(std::string& text);
// The number of ',', '.' and ':' characters.
int CountSeparators(std::string_view text);

// Searches `pattern` from position `pos` (from 1 when pos < 1). On a match returns true with
// `pos` on the match's last character; otherwise returns false with `pos` 0.
bool FindFrom(std::string_view text, std::string_view pattern, int& pos);
// Inserts `insertion` in front of the last character of every match of `pattern`; the search
// resumes after the inserted text. With ",," and "0" every empty CSV field becomes 0:
// "a,,b" -> "a,0,b", ",,," -> ",0,0,".
void InsertAtEachMatch(std::string& text, std::string_view pattern, std::string_view insertion);

char ByteToAnsiChar(uint8_t b);

// `text` as a box can show it: control characters, the C1 controls a Windows-1252 byte without a
// character becomes, and bytes that are no UTF-8 are written "\x03", two hex digits of the byte;
// printable text, in any script, stays.
std::string EscapeUnprintable(std::string_view text);

// A decimal integer, blanks around it allowed. Unlike StrToInt no hexadecimal form is taken:
// a file field "$10" is no 16. Raises EConvertError.
int DecimalStrToInt(std::string_view text);

}  // namespace tembrix
