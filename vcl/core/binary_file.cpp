#include "vcl/core/binary_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

namespace tembrix {

namespace {

constexpr int64_t kBufferSize = 64 * 1024;

// Reads up to `count` bytes at `offset`; returns how many arrived.
int64_t ReadAt(std::FILE* file, int64_t offset, unsigned char* destination, int64_t count) {
  if (fseeko(file, static_cast<off_t>(offset), SEEK_SET) != 0) return 0;
  return static_cast<int64_t>(std::fread(destination, 1, static_cast<size_t>(count), file));
}

}  // namespace

BinaryFile::~BinaryFile() { Close(); }

bool BinaryFile::Open(const std::string& path) {
  Close();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  struct stat status {};
  if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) {
    std::fclose(file);
    return false;
  }
  // Our own buffer serves the small reads; a second one in stdio would only copy twice.
  std::setvbuf(file, nullptr, _IONBF, 0);
  file_ = file;
  size_ = static_cast<int64_t>(status.st_size);
  return true;
}

void BinaryFile::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  size_ = 0;
  position_ = 0;
  buffer_.clear();
  bufferStart_ = 0;
}

int64_t BinaryFile::Read(void* destination, int64_t count) {
  if (file_ == nullptr || count <= 0 || position_ >= size_) return 0;
  count = std::min(count, size_ - position_);
  auto* out = static_cast<unsigned char*>(destination);
  int64_t done = 0;
  while (done < count) {
    const int64_t bufferEnd = bufferStart_ + static_cast<int64_t>(buffer_.size());
    if (position_ >= bufferStart_ && position_ < bufferEnd) {
      const int64_t take = std::min(count - done, bufferEnd - position_);
      std::memcpy(out + done, buffer_.data() + (position_ - bufferStart_),
                  static_cast<size_t>(take));
      done += take;
      position_ += take;
      continue;
    }
    const int64_t rest = count - done;
    if (rest >= kBufferSize) {
      // A large block goes straight to its destination; copying it through the buffer gains
      // nothing.
      const int64_t got = ReadAt(file_, position_, out + done, rest);
      done += got;
      position_ += got;
      break;
    }
    buffer_.resize(static_cast<size_t>(kBufferSize));
    bufferStart_ = position_;
    const int64_t got = ReadAt(file_, position_, buffer_.data(), kBufferSize);
    buffer_.resize(static_cast<size_t>(got));
    if (got == 0) break;  // the file shrank or failed under us
  }
  return done;
}

void BinaryFile::Seek(int64_t position) { position_ = std::max<int64_t>(position, 0); }

}  // namespace tembrix
