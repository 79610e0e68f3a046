// 8-bit text files: read as UTF-8 when the bytes are valid UTF-8, otherwise as Windows-1252
// (both become UTF-8 inside the program); written as UTF-8 with CR LF line ends.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tembrix {

// The whole file, decoded; nullopt when it cannot be opened or read or is no regular file.
std::optional<std::string> ReadTextFile(const std::string& path);

// Valid UTF-8 is returned unchanged; otherwise every byte is read as Windows-1252 and becomes
// UTF-8. A leading UTF-8 byte order mark is dropped in both cases.
std::string DecodeText(std::string bytes);

// Splits a buffer into lines: LF or CR LF ends a line (the CR is dropped, as is a CR that ends the
// buffer), a final line end adds no empty line, a CR inside a line stays. The views point into
// the buffer.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}
  bool ReadLine(std::string_view& line);
  bool Eof() const { return pos_ >= text_.size(); }
  // Lines handed out so far (1 after the first ReadLine), for messages with line numbers.
  size_t LineNumber() const { return lineNumber_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
  size_t lineNumber_ = 0;
};

// Reads a text file line by line (the framework's Readln); the file is read and decoded at Open.
class TextFileReader {
 public:
  bool Open(const std::string& path);
  bool ReadLine(std::string& line);
  bool Eof() const;

 private:
  std::string text_;
  std::optional<LineReader> lines_;
};

// Buffered writer; WriteLine ends the line with CR LF. Failures are sticky and reported by
// Close(), so a caller checks once at the end.
class TextFileWriter {
 public:
  TextFileWriter() = default;
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;
  ~TextFileWriter();

  bool Open(const std::string& path);        // creates or truncates
  bool OpenAppend(const std::string& path);  // creates or appends
  // Creates the file, or writes over the old one from its start and cuts what is left of it at
  // Close(): the file that Open() gives, but a file of megabytes written again and again keeps
  // its place on the disk instead of being freed and allocated anew each time.
  bool OpenOverwrite(const std::string& path);
  void Write(std::string_view text);
  void WriteLine(std::string_view text);
  bool Close();  // true when every write since Open succeeded
  bool IsOpen() const { return file_ != nullptr; }

 private:
  bool OpenMode(const std::string& path, const char* mode);
  void Flush();
  std::FILE* file_ = nullptr;
  std::vector<char> buffer_;
  bool failed_ = false;
  bool cutAtClose_ = false;
};

}  // namespace tembrix
