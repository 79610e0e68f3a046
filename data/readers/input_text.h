// A text export read whole for parsing. Exports are large (a million rows is some 50 MB) and
// almost always plain ASCII, which every decoding leaves as it is: those bytes are parsed as
// read. Any other text is decoded as ReadTextFile decodes it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "data/load_result.h"
#include "vcl/core/conversions.h"

namespace tembrix {

class InputText {
 public:
  InputText() = default;
  ~InputText();
  InputText(const InputText&) = delete;
  InputText& operator=(const InputText&) = delete;

  // Reads the whole file; false when it cannot be opened or read.
  bool Read(const std::string& fileName);
  std::string_view Text() const { return text_; }
  // The LF characters of the text: at most this many rows follow.
  size_t LineEnds() const { return lineEnds_; }

 private:
  bool ReadBytes(const std::string& fileName);
  void Release();

  std::string* bytes_ = nullptr;  // the file's bytes: the kept buffer or ownBytes_
  std::string ownBytes_;
  bool holdsKeptBuffer_ = false;
  std::string decoded_;  // the text when the bytes are not plain ASCII
  std::string_view text_;
  size_t lineEnds_ = 0;
};

// Reads the whole file and parses it with `parse(input, args...)`, which returns the ReadResult.
// The result's errors, and a conversion error raised on the way, name the file.
template <typename Parse, typename... Args>
ReadResult ParseInputFile(const std::string& fileName, Parse&& parse, Args&&... args) {
  InputText input;
  if (!input.Read(fileName)) return ReadResult::CannotOpen(fileName);
  try {
    ReadResult result = parse(input, std::forward<Args>(args)...);
    result.report.NameFile(fileName);
    return result;
  } catch (EConvertError& error) {
    error.SetFile(fileName);
    throw;
  }
}

}  // namespace tembrix
