#include "data/readers/input_text.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "vcl/core/message_sink.h"
#include "vcl/core/text_file.h"

namespace tembrix {
namespace {

struct ByteCensus {
  bool plainAscii;
  size_t lineEnds;
};

// One pass, which the compiler vectorises: the text is too large to read twice for free.
ByteCensus TakeCensus(std::string_view bytes) {
  size_t lineEnds = 0;
  unsigned char allBits = 0;
  for (const char c : bytes) {
    lineEnds += c == '\n' ? 1 : 0;
    allBits |= static_cast<unsigned char>(c);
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
  if (mapping_ != nullptr) munmap(mapping_, mappingSize_);
  mapping_ = nullptr;
  mappingSize_ = 0;
  decoded_.clear();
  text_ = {};
  lineEnds_ = 0;
}

// False for a file that cannot be opened or is no regular file (a folder, a device that never
// ends).
bool InputText::Map(const std::string& fileName) {
  const FileDescriptor file(open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat status {};
  if (file.Get() < 0 || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  const auto size = static_cast<size_t>(status.st_size);
  if (size == 0) return true;
  void* mapping = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.Get(), 0);
  if (mapping == MAP_FAILED) return false;
  mapping_ = mapping;
  mappingSize_ = size;
  text_ = std::string_view(static_cast<const char*>(mapping), size);
  return true;
}

bool InputText::Read(const std::string& fileName) {
  Release();
  if (Map(fileName)) {
    const ByteCensus census = TakeCensus(text_);
    lineEnds_ = census.lineEnds;
    if (census.plainAscii) return true;
  }
  Release();
  std::optional<std::string> decoded = ReadTextFile(fileName);
  if (!decoded) {
    ShowErrorBox("error during assigning file " + fileName);
    return false;
  }
  decoded_ = std::move(*decoded);
  text_ = decoded_;
  lineEnds_ = TakeCensus(text_).lineEnds;
  return true;
}

}  // namespace tembrix
