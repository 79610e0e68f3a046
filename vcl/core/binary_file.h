// Buffered binary file reading with the run-time input checks off: a read that meets the end of
// the file transfers what remains and reports nothing by itself.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace tembrix {

class BinaryFile {
 public:
  BinaryFile() = default;
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;
  ~BinaryFile();

  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }

  // Copies up to `count` bytes; returns how many were read (fewer only at the end of the file).
  int64_t Read(void* destination, int64_t count);
  // Positions beyond the end are allowed (later reads return 0); negative positions clamp to 0.
  void Seek(int64_t position);
  int64_t Position() const { return position_; }
  int64_t Size() const { return size_; }
  bool Eof() const { return position_ >= size_; }

 private:
  std::FILE* file_ = nullptr;
  int64_t size_ = 0;
  int64_t position_ = 0;
  std::vector<unsigned char> buffer_;
  int64_t bufferStart_ = 0;  // file position of buffer_[0]
};

}  // namespace tembrix
