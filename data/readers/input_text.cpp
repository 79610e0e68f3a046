#include "data/readers/input_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

#include "data/array_memory.h"
#include "vcl/core/text_file.h"

namespace tembrix {
namespace {

// Loads follow one another, and faulting in fresh memory for a 50 MB text costs more than
// reading it: the buffer of one read is kept for the next. A second text read while the first is
// still held gets a buffer of its own.
std::string keptBuffer;
bool keptBufferInUse = false;

struct ByteCensus {
  bool plainAscii;
  size_t lineEnds;
};

// One pass, which the compiler vectorises: the text is too large to read twice for free. The line
// ends of a block are counted in a byte, whose sums run on whole vectors.
ByteCensus TakeCensus(std::string_view bytes) {
  constexpr size_t kBlockBytes = 128;  // a byte counts at most 255
  size_t lineEnds = 0;
  unsigned char allBits = 0;
  for (size_t start = 0; start < bytes.size(); start += kBlockBytes) {
    const size_t end = std::min(bytes.size(), start + kBlockBytes);
    unsigned char blockLineEnds = 0;
    for (size_t i = start; i < end; ++i) {
      blockLineEnds += bytes[i] == '\n' ? 1 : 0;
      allBits |= static_cast<unsigned char>(bytes[i]);
    }
    lineEnds += blockLineEnds;
  }
  return {allBits < 0x80, lineEnds};
}

// Closes the descriptor on every way out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

InputText::~InputText() { Release(); }

void InputText::Release() {
  if (holdsKeptBuffer_) keptBufferInUse = false;
  holdsKeptBuffer_ = false;
  bytes_ = nullptr;
  ownBytes_.clear();
  decoded_.clear();
  text_ = {};
  lineEnds_ = 0;
}

// False for a file that cannot be opened or read, or is no regular file (a folder, a device that
// never ends). A file that shrinks while it is read gives the bytes that were there.
bool InputText::ReadBytes(const std::string& fileName) {
  const FileDescriptor file(open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat status {};
  if (file.Get() < 0 || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  holdsKeptBuffer_ = !keptBufferInUse;
  keptBufferInUse = keptBufferInUse || holdsKeptBuffer_;
  bytes_ = holdsKeptBuffer_ ? &keptBuffer : &ownBytes_;
  std::string& bytes = *bytes_;
  ResizeInHugePages(bytes, static_cast<size_t>(status.st_size));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = read(file.Get(), bytes.data() + done, bytes.size() - done);
    if (got < 0) return false;
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  bytes.resize(done);
  return true;
}

bool InputText::Read(const std::string& fileName) {
  Release();
  if (ReadBytes(fileName)) {
    text_ = *bytes_;
    const ByteCensus census = TakeCensus(text_);
    lineEnds_ = census.lineEnds;
    if (census.plainAscii) return true;
    decoded_ = DecodeText(*bytes_);
    text_ = decoded_;
    lineEnds_ = TakeCensus(text_).lineEnds;
    return true;
  }
  Release();
  return false;
}

}  // namespace tembrix
