#include "vcl/core/ini_file.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "vcl/core/ascii.h"
#include "vcl/core/text_file.h"

namespace tembrix {

namespace {

// "[name]" with blanks allowed around the line and the name; a missing ']' ends the name at the
// end of the line.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = TrimBlanksAndTabs(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  line.remove_prefix(1);
  return TrimBlanksAndTabs(line.substr(0, line.find(']')));
}

struct KeyValue {
  std::string_view key;
  std::string_view value;
};

// "key=value"; comments (';') and lines without '=' or without a key hold none.
std::optional<KeyValue> ParseKeyValue(std::string_view line) {
  const std::string_view trimmed = TrimBlanksAndTabs(line);
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return std::nullopt;
  const size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view key = TrimBlanksAndTabs(trimmed.substr(0, equals));
  if (key.empty()) return std::nullopt;
  return KeyValue{key, TrimBlanksAndTabs(trimmed.substr(equals + 1))};
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  LineReader reader(text);
  std::string_view line;
  while (reader.ReadLine(line)) lines.push_back(line);
  return lines;
}

// Where a key is, or where it would go, among the lines of a file.
struct KeyPlace {
  std::optional<size_t> keyLine;     // the line holding the key
  std::optional<size_t> sectionEnd;  // after the last key (or the header) of the first section
};

// The first matching key of any matching section counts, for reading and writing alike.
KeyPlace FindKey(const std::vector<std::string_view>& lines, std::string_view section,
                 std::string_view key) {
  section = TrimBlanksAndTabs(section);
  key = TrimBlanksAndTabs(key);
  KeyPlace place;
  bool inSection = false;
  bool inFirstSection = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (const auto name = SectionName(lines[i])) {
      inSection = EqualsIgnoringAsciiCase(*name, section);
      inFirstSection = inSection && !place.sectionEnd;
      if (inFirstSection) place.sectionEnd = i + 1;
      continue;
    }
    if (!inSection) continue;
    const auto entry = ParseKeyValue(lines[i]);
    if (!entry) continue;
    if (EqualsIgnoringAsciiCase(entry->key, key)) {
      place.keyLine = i;
      return place;
    }
    if (inFirstSection) place.sectionEnd = i + 1;
  }
  return place;
}

// A line break inside a written text would end its line early and turn the rest into a line of
// its own, possibly a key or a section.
std::string OnOneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return line;
}

}  // namespace

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
  const std::optional<std::string> text = ReadTextFile(path_);
  if (!text) return defaultValue;
  const std::vector<std::string_view> lines = SplitLines(*text);
  const KeyPlace place = FindKey(lines, section, key);
  if (!place.keyLine) return defaultValue;
  return std::string(ParseKeyValue(lines[*place.keyLine])->value);
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
  const std::string unableToWrite = "Unable to write to " + path_;
  std::error_code error;
  const bool exists = std::filesystem::exists(path_, error);
  std::string text;
  if (exists || error) {
    // A file we cannot read must not be replaced by one that holds only the new key.
    std::optional<std::string> current = ReadTextFile(path_);
    if (!current) throw EIniFileException(unableToWrite);
    text = std::move(*current);
  }
  std::vector<std::string_view> lines = SplitLines(text);
  const std::string keyLine = OnOneLine(key) + "=" + OnOneLine(value);
  std::string sectionLine = OnOneLine(section);
  sectionLine.insert(sectionLine.begin(), '[');
  sectionLine.push_back(']');
  const KeyPlace place = FindKey(lines, section, key);
  if (place.keyLine) {
    lines[*place.keyLine] = keyLine;
  } else if (place.sectionEnd) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*place.sectionEnd), keyLine);
  } else {
    if (!lines.empty() && !TrimBlanksAndTabs(lines.back()).empty()) lines.emplace_back();
    lines.emplace_back(sectionLine);
    lines.emplace_back(keyLine);
  }
  TextFileWriter writer;
  if (writer.Open(path_)) {
    for (const std::string_view line : lines) writer.WriteLine(line);
  }
  if (!writer.Close()) throw EIniFileException(unableToWrite);
}

}  // namespace tembrix
