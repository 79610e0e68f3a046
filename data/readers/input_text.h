// A text export read whole for parsing. Exports are large (a million rows is some 50 MB) and
// almost always plain ASCII, which every decoding leaves as it is: those bytes are parsed in the
// file's own pages, mapped read-only, with no copy. Any other text is decoded as ReadTextFile
// decodes it. A file that another program truncates while it is parsed ends the program with
// SIGBUS, as every mapped file does; files that are written in place are not loaded while they
// are written (the automatic report waits until a file's size has settled).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tembrix {

class InputText {
 public:
  InputText() = default;
  ~InputText();
  InputText(const InputText&) = delete;
  InputText& operator=(const InputText&) = delete;

  // Reads the whole file; false after the error box "error during assigning file <path>".
  bool Read(const std::string& fileName);
  std::string_view Text() const { return text_; }
  // The LF characters of the text: at most this many rows follow.
  size_t LineEnds() const { return lineEnds_; }

 private:
  bool Map(const std::string& fileName);
  void Release();

  void* mapping_ = nullptr;  // the file's pages
  size_t mappingSize_ = 0;
  std::string decoded_;  // the text when the bytes are not plain ASCII
  std::string_view text_;
  size_t lineEnds_ = 0;
};

}  // namespace tembrix
