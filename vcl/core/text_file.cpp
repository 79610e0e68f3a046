#include "vcl/core/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

namespace tembrix {

namespace {

constexpr size_t kWriteBufferSize = 64 * 1024;

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path) {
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
  return bytes;
}

std::optional<std::string> ReadTextFile(const std::string& path) {
  std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  return DecodeText(std::move(*bytes));
}

bool LineReader::ReadLine(std::string_view& line) {
  if (pos_ >= text_.size()) return false;
  size_t end = text_.find('\n', pos_);
  lineEnded_ = end != std::string_view::npos;
  if (!lineEnded_) end = text_.size();
  line = text_.substr(pos_, end - pos_);
  // A CR that ends the text is a line end whose LF went missing.
  if (!line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
    lineEnded_ = true;
  }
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

TextFileWriter::~TextFileWriter() { Discard(); }

namespace {

// A symbolic link stays a link: the file it points to is the one replaced, or made when the link
// points to nothing yet. Nothing for a loop of links, which cannot be written.
std::optional<std::string> ResolvedTarget(const std::string& path) {
  constexpr int kMostLinksFollowed = 40;  // as the system follows them when it opens a path
  std::filesystem::path target = path;
  for (int followed = 0; followed < kMostLinksFollowed; ++followed) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error)) || error) {
      return target.string();
    }
    const std::filesystem::path next = std::filesystem::read_symlink(target, error);
    if (error) return target.string();
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return std::nullopt;
}

// A hidden name beside the target that no file list or folder scan takes for data.
std::string TemporaryName(const std::filesystem::path& target, unsigned number) {
  constexpr size_t kLongestNamePart = 200;
  const std::string name = target.filename().string().substr(0, kLongestNamePart);
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, ".%08x.tmp", number);
  return (target.parent_path() / ("." + name + suffix)).string();
}

}  // namespace

bool TextFileWriter::Begin(const std::string& path) {
  Discard();
  failed_ = true;
  atLineStart_ = true;
  const std::optional<std::string> target = ResolvedTarget(path);
  if (!target) return false;
  target_ = *target;
  struct stat status {};
  const bool exists = stat(target_.c_str(), &status) == 0;
  // Renaming over a file needs no right to write it, but its owner took that right away.
  if (exists && (!S_ISREG(status.st_mode) || access(target_.c_str(), W_OK) != 0)) return false;
  static std::mt19937 numbers{std::random_device{}()};
  for (int attempt = 0; attempt < 100 && descriptor_ < 0; ++attempt) {
    temporary_ = TemporaryName(target_, static_cast<unsigned>(numbers()));
    descriptor_ = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor_ < 0 && errno != EEXIST) break;
  }
  if (descriptor_ < 0) return false;
  if (exists) fchmod(descriptor_, status.st_mode & 07777);
  failed_ = false;
  buffer_.reserve(kWriteBufferSize);
  return true;
}

bool TextFileWriter::Open(const std::string& path) { return Begin(path); }

bool TextFileWriter::OpenAppend(const std::string& path) {
  if (!Begin(path)) return false;
  if (CopyOldContent()) return true;
  Discard();
  failed_ = true;
  return false;
}

bool TextFileWriter::CopyOldContent() {
  std::FILE* old = std::fopen(target_.c_str(), "rb");
  if (old == nullptr) return errno == ENOENT;
  char chunk[kWriteBufferSize];
  size_t count;
  while ((count = std::fread(chunk, 1, sizeof chunk, old)) > 0) Write({chunk, count});
  const bool readFailed = std::ferror(old) != 0;
  std::fclose(old);
  return !readFailed && !failed_;
}

void TextFileWriter::WriteOut(const char* data, size_t size) {
  while (size > 0 && !failed_) {
    const ssize_t written = ::write(descriptor_, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      failed_ = true;
      return;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
}

void TextFileWriter::Write(std::string_view text) {
  if (descriptor_ < 0) {
    failed_ = true;
    return;
  }
  if (text.empty()) return;
  atLineStart_ = text.back() == '\n';
  if (buffer_.size() + text.size() > kWriteBufferSize) {
    Flush();
    if (text.size() >= kWriteBufferSize) {
      WriteOut(text.data(), text.size());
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
  WriteOut(buffer_.data(), buffer_.size());
  buffer_.clear();
}

void TextFileWriter::Discard() {
  if (descriptor_ < 0) return;
  ::close(descriptor_);
  descriptor_ = -1;
  ::unlink(temporary_.c_str());
  buffer_.clear();
}

bool TextFileWriter::Close() {
  if (descriptor_ < 0) return !failed_;
  Flush();
  // A disk that fills up may say so only when the data reach it, not at the write.
  if (!failed_ && ::fsync(descriptor_) != 0) failed_ = true;
  if (::close(descriptor_) != 0) failed_ = true;
  descriptor_ = -1;
  if (!failed_ && std::rename(temporary_.c_str(), target_.c_str()) != 0) failed_ = true;
  if (failed_) ::unlink(temporary_.c_str());
  buffer_.clear();
  return !failed_;
}

}  // namespace tembrix
