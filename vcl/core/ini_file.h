// The settings files' INI format with the framework's semantics: sections and keys match without
// regard to case, values come back trimmed, and writing replaces a value in place.
#pragma once

#include <stdexcept>
#include <string>

namespace tembrix {

class EIniFileException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TIniFile {
 public:
  explicit TIniFile(std::string path) : path_(std::move(path)) {}

  const std::string& FileName() const { return path_; }
  // The default comes back when the file, the section or the key is missing. Lines starting with
  // ';' are comments; of keys given twice the first counts. The file is read as text files are
  // (UTF-8, else Windows-1252).
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  // Creates the file, the section and the key as needed, replaces an existing value in place and
  // keeps every other line; the file is written back as UTF-8 with CR LF line ends. Line breaks in
  // the names or the value become blanks, so a value cannot add lines of its own. Raises
  // EIniFileException "Unable to write to <path>" when the file cannot be read back or written.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);

 private:
  std::string path_;
};

}  // namespace tembrix
