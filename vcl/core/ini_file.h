// The settings files' INI format with the framework's semantics: sections and keys match without
// regard to case, values come back trimmed, and writing replaces a value in place. The file is
// read once, when the object is made; writes are gathered and go to the file with UpdateFile, as
// one whole write, so a settings file is never left half written.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tembrix {

class TextFileWriter;

class EIniFileException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One key of one section, as a list of keys that gives the order of a written file names it.
struct IniKeyName {
  std::string section;
  std::string key;
};

class TIniFile {
 public:
  // Reads the file as text files are read, and also UTF-16 without its byte-order mark when its
  // first line has a zero in every other byte; a missing file is an empty one. A file that cannot
  // be read, or holds zero bytes in another pattern (no text), is read as empty and never written.
  explicit TIniFile(std::string path);

  const std::string& FileName() const { return path_; }
  // False for a file that exists but could not be read as text.
  bool Readable() const { return !unreadable_; }
  bool ValueExists(const std::string& section, const std::string& key) const;
  // The default comes back when the file, the section or the key is missing. Lines starting with
  // ';' are comments; of keys given twice the first counts.
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  // Sets the key in memory: creates the section and the key as needed, replaces an existing value
  // in place and keeps every other line. Line breaks in the names or the value become blanks, so
  // a value cannot add lines of its own.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  // Writes the whole file as UTF-8 with CR LF line ends. Raises EIniFileException "Unable to write
  // to <path>" when the file could not be read or cannot be written; the file on disk is then
  // unchanged.
  void UpdateFile() const;
  // UpdateFile with the lines arranged: those before the first section stay first; then the
  // sections that `order` names, in the order it first names them, each under its header as
  // `order` spells it, with the keys of `order` in that order followed by the section's other
  // lines as read (unknown keys, comments; a section given twice becomes one); then the sections
  // `order` does not name, as read. One blank line sets each section apart.
  void UpdateFileArranged(const std::vector<IniKeyName>& order) const;

 private:
  // The lines of one section in file order: its header (none for the lines before the first
  // section), the lines up to its last key, the keys added to it, and the lines after that.
  struct Section {
    std::optional<std::string_view> header;
    std::vector<std::string_view> lines;
    size_t keyEnd = 0;
    std::vector<std::string_view> added;
  };
  struct KeyPlace {
    size_t section;
    bool added;
    size_t line;
  };
  std::string_view& LineAt(const KeyPlace& place);
  const std::string_view* FindLine(const std::string& section, const std::string& key) const;
  void AddSection(std::string_view name);
  // Writes the file through `write` as one whole write; raises "Unable to write to <path>".
  void WriteWhole(const std::function<void(TextFileWriter&)>& write) const;
  // The lines of sections_[index] after its header, in the order they are written.
  std::vector<std::string_view> BodyLines(size_t index) const;

  std::string path_;
  bool unreadable_ = false;
  std::string text_;
  std::deque<std::string> ownLines_;  // lines written since the read; references stay valid
  std::vector<Section> sections_;
  // Lower-case "section\nkey" to its first line, and lower-case section to its first section.
  std::unordered_map<std::string, KeyPlace> keys_;
  std::unordered_map<std::string, size_t> sectionIndex_;
};

}  // namespace tembrix
