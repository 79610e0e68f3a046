// Text files: each line is read as UTF-8 when its bytes are valid UTF-8, otherwise as
// Windows-1252, and a file with a UTF-16 byte-order mark as UTF-16 (all become UTF-8 inside the
// program); written as UTF-8 with CR LF line ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tembrix {

// The whole file, decoded; nullopt when it cannot be opened or read or is no regular file.
std::optional<std::string> ReadTextFile(const std::string& path);
// The whole file as its bytes, under the same conditions.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Valid UTF-8 is returned unchanged; otherwise each line that is not valid UTF-8 is read as
// Windows-1252 and becomes UTF-8. Text after a UTF-16 byte-order mark (either byte order) is
// UTF-16. A leading byte-order mark is dropped.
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
  // Whether the line handed out last ended with a line end; only the text's last line may not.
  bool LineEnded() const { return lineEnded_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
  size_t lineNumber_ = 0;
  bool lineEnded_ = true;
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

// Buffered whole-file writer; WriteLine ends the line with CR LF. What is written goes to a
// temporary file beside the target, which replaces the target at Close() only when every write
// succeeded: a full disk or a failing device leaves the target with its old content (or absent)
// and no partial file behind. Failures are sticky and reported by Close(), so a caller checks once
// at the end. A writer that is destroyed or opened again before Close() keeps nothing it wrote.
class TextFileWriter {
 public:
  TextFileWriter() = default;
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;
  ~TextFileWriter();

  // Creates the file or replaces it at Close(). False when the target cannot be written: a folder
  // or a device, a file without write permission, or a folder where no file can be created.
  bool Open(const std::string& path);
  // As Open, but the new text follows the file's old content.
  bool OpenAppend(const std::string& path);
  void Write(std::string_view text);
  void WriteLine(std::string_view text);
  // True while nothing is written yet or the text written so far ends with a line end.
  bool AtLineStart() const { return atLineStart_; }
  bool Close();  // true when every write since Open succeeded and the file is in place
  bool IsOpen() const { return descriptor_ >= 0; }

 private:
  bool Begin(const std::string& path);
  bool CopyOldContent();
  void WriteOut(const char* data, size_t size);
  void Flush();
  void Discard();
  int descriptor_ = -1;
  std::string target_;
  std::string temporary_;
  std::vector<char> buffer_;
  bool failed_ = false;
  bool atLineStart_ = true;
};

}  // namespace tembrix
