// Number <-> text conversions of the program's one format-settings record: '.' is the decimal
// separator whatever the process locale says, and failures raise the framework's texts.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tembrix {

// Raised by every conversion that cannot read its text; unwinds the running handler chain.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  // A text read from a file also tells where it stood, so that the box names the file and, in a
  // text file, the line (counted from 1; 0 where there are no lines). The first source set stays.
  void SetLine(int64_t line) {
    if (line_ == 0) line_ = line;
  }
  void SetFile(const std::string& file) {
    if (file_.empty()) file_ = file;
  }
  const std::string& File() const { return file_; }
  int64_t Line() const { return line_; }

 private:
  std::string file_;
  int64_t line_ = 0;
};

// What the error box adds below the message of `error`: the file on a line of its own, then the
// line number on another; empty for a text that came from no file.
std::string ConvertErrorSource(const EConvertError& error);

// Leading blanks, an optional sign, then decimal digits or hex digits after "$" or "0x"; nothing
// may follow. Decimal values outside the type's range fail like non-numbers; hex digits may fill
// every bit ("$FFFFFFFF" is -1 for StrToInt) as the framework reads them.
int StrToInt(std::string_view text);
int64_t StrToInt64(std::string_view text);
int StrToIntDef(std::string_view text, int defaultValue);
bool TryStrToInt(std::string_view text, int& value);

// Leading and trailing blanks, an optional sign, digits with '.' as decimal separator and an
// optional exponent ("1.5E-3"); "1,5", "inf" and "nan" are no numbers. A value too large for a
// double fails, one too small to be told from zero reads as 0.
double StrToFloat(std::string_view text);
double StrToFloatDef(std::string_view text, double defaultValue);
bool TryStrToFloat(std::string_view text, double& value);

// "True"/"False" in any case, or a number as StrToFloat reads it (0 is False, anything else True).
bool StrToBool(std::string_view text);
bool TryStrToBool(std::string_view text, bool& value);

std::string IntToStr(int64_t value);
// General format with up to 15 significant digits ("0.1", "2500", "1E20").
std::string FloatToStr(double value);
// "True"/"False" when useBoolStrs, else "-1"/"0" as the framework writes them.
std::string BoolToStr(bool value, bool useBoolStrs = false);

}  // namespace tembrix
