/*
 * Splits and joins '/' paths, capitalises only ASCII letters, probes a file with open and fstat,
 * maps LengthUnit to a factor and wraps integer conversion and the input query. ExtensionDot is
 * the one rule for extensions, shared by ExtractExtensionUpper and StripExtension so they agree.
 */
#include "data/file_helpers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "data/text_helpers.h"
#include "data/vibration_funct.h"
#include "vcl/core/conversions.h"
#include "vcl/core/message_sink.h"

namespace tembrix {
namespace {

size_t FileNameStart(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? 0 : slash + 1;
}

// Where the extension's "." stands, or npos. A "." that begins the file name starts an extension
// of its own (".wav" is all extension), as the framework has it.
size_t ExtensionDot(std::string_view name) {
  const size_t dot = name.rfind('.');
  // Dots in folder parts are ignored: "a.b/c" has its dot at 1, before the name start 4, so no
  // extension; "x." has none either.
  if (dot == std::string_view::npos || dot < FileNameStart(name) || dot + 1 == name.size()) {
    return std::string_view::npos;
  }
  return dot;
}

std::string UpperAsciiLetters(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), [](char c) {
    // Only a to z change, so the bytes of multibyte UTF-8 names pass through untouched.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  return result;
}

}  // namespace

std::string ExtractExtensionUpper(std::string_view name) {
  const size_t dot = ExtensionDot(name);
  return dot == std::string_view::npos ? std::string() : UpperAsciiLetters(name.substr(dot + 1));
}

void StripExtension(std::string& name) {
  const size_t dot = ExtensionDot(name);
  if (dot != std::string::npos) name.erase(dot);
}

std::string ExtractFileNameUpper(std::string_view path) {
  return UpperAsciiLetters(path.substr(FileNameStart(path)));
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  // "/data/" and "/x" give "/data/x", as do "/data" and "x"; an empty name yields the folder with
  // a closing '/'.
  if (folder.back() == '/' && !name.empty() && name.front() == '/') name.remove_prefix(1);
  std::string path(folder);
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

std::string WriteErrorMessage(const std::string& fileName) {
  return "error during writing file " + fileName;
}

bool FileCanBeOpened(const std::string& name) {
  // O_CLOEXEC keeps the descriptor out of child processes started meanwhile.
  const int descriptor = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  struct stat status {};
  // Opening a directory read-only succeeds on POSIX, so fstat is what rejects folders.
  const bool isFile = fstat(descriptor, &status) == 0 && !S_ISDIR(status.st_mode);
  close(descriptor);
  return isFile;
}

float LengthUnitFactor() {
  // Exact, case-sensitive comparisons: "mm" gives 1.
  if (LengthUnit == "MM") return 1000.0f;
  if (LengthUnit == "CM") return 100.0f;
  if (LengthUnit == "INCH") return 39.370079f;
  if (LengthUnit == "FOOT") return 3.2808399f;
  return 1.0f;
}

void SafeStrToInt(std::string_view text, int32_t& value) {
  if (text.empty() || text == "-" || text == "." || text == ",") return;
  value = DecimalStrToInt(text);
}

bool AskForText(const std::string& caption, const std::string& prompt, std::string& value) {
  return InputQuery(caption, prompt, value);
}

}  // namespace tembrix
