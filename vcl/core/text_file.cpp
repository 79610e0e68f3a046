#include "vcl/core/text_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace tembrix {

namespace {

constexpr size_t kWriteBufferSize = 64 * 1024;

}  // namespace

std::optional<std::string> ReadTextFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  // Folders open on Linux, and devices such as /dev/zero never end.
  struct stat status {};
  if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) {
    std::fclose(file);
    return std::nullopt;
  }
  // Read to the end rather than trusting the size, which may change while we read.
  std::string bytes(static_cast<size_t>(status.st_size), '\0');
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  char chunk[4096];
  size_t count;
  while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, count);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return DecodeText(std::move(bytes));
}

bool LineReader::ReadLine(std::string_view& line) {
  if (pos_ >= text_.size()) return false;
  size_t end = text_.find('\n', pos_);
  if (end == std::string_view::npos) end = text_.size();
  line = text_.substr(pos_, end - pos_);
  // A CR that ends the text is a line end whose LF went missing.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  pos_ = end + 1;
  ++lineNumber_;
  return true;
}

bool TextFileReader::Open(const std::string& path) {
  std::optional<std::string> text = ReadTextFile(path);
  lines_.reset();
  if (!text) return false;
  text_ = std::move(*text);
  lines_.emplace(text_);
  return true;
}

bool TextFileReader::ReadLine(std::string& line) {
  std::string_view view;
  if (!lines_ || !lines_->ReadLine(view)) return false;
  line.assign(view);
  return true;
}

bool TextFileReader::Eof() const { return !lines_ || lines_->Eof(); }

TextFileWriter::~TextFileWriter() { Close(); }

bool TextFileWriter::OpenMode(const std::string& path, const char* mode) {
  Close();
  file_ = std::fopen(path.c_str(), mode);
  failed_ = file_ == nullptr;
  cutAtClose_ = false;
  if (file_ != nullptr) {
    // Our own buffer already batches the writes; a second one in stdio would hide write errors
    // until fclose.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    buffer_.reserve(kWriteBufferSize);
  }
  return file_ != nullptr;
}

bool TextFileWriter::Open(const std::string& path) { return OpenMode(path, "wb"); }

bool TextFileWriter::OpenAppend(const std::string& path) { return OpenMode(path, "ab"); }

bool TextFileWriter::OpenOverwrite(const std::string& path) {
  if (!OpenMode(path, "r+b") && !Open(path)) return false;
  cutAtClose_ = true;
  return true;
}

void TextFileWriter::Write(std::string_view text) {
  if (file_ == nullptr) {
    failed_ = true;
    return;
  }
  if (buffer_.size() + text.size() > kWriteBufferSize) {
    Flush();
    if (text.size() >= kWriteBufferSize) {
      if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
      return;
    }
  }
  buffer_.insert(buffer_.end(), text.begin(), text.end());
}

void TextFileWriter::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void TextFileWriter::Flush() {
  if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
    failed_ = true;
  }
  buffer_.clear();
}

bool TextFileWriter::Close() {
  if (file_ != nullptr) {
    Flush();
    if (cutAtClose_ && !failed_) {
      const long end = std::ftell(file_);
      if (end < 0 || ::ftruncate(::fileno(file_), end) != 0) failed_ = true;
    }
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
  }
  return !failed_;
}

}  // namespace tembrix
