#include "vcl/core/ini_file.h"

#include <filesystem>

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

std::string Lower(std::string_view text) {
  std::string lower(TrimBlanksAndTabs(text));
  for (char& c : lower) c = AsciiLower(c);
  return lower;
}

std::string KeyId(std::string_view section, std::string_view key) {
  std::string id = Lower(section);
  id.push_back('\n');
  id.append(Lower(key));
  return id;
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

TIniFile::TIniFile(std::string path) : path_(std::move(path)) {
  std::error_code error;
  const bool exists = std::filesystem::exists(path_, error);
  if (exists || error) {
    std::optional<std::string> text = ReadTextFile(path_);
    unreadable_ = !text;
    if (text) text_ = std::move(*text);
  }
  sections_.emplace_back();
  LineReader reader(text_);
  std::string_view line;
  while (reader.ReadLine(line)) {
    if (const auto name = SectionName(line)) {
      sections_.push_back({line, {}, 0, {}});
      sectionIndex_.try_emplace(Lower(*name), sections_.size() - 1);
      continue;
    }
    Section& section = sections_.back();
    section.lines.push_back(line);
    if (!section.header) continue;
    const auto entry = ParseKeyValue(line);
    if (!entry) continue;
    const std::string sectionName = Lower(*SectionName(*section.header));
    keys_.try_emplace(KeyId(sectionName, entry->key),
                      KeyPlace{sections_.size() - 1, false, section.lines.size() - 1});
    // New keys of a section go after its last key, in its first occurrence only.
    if (sectionIndex_.at(sectionName) == sections_.size() - 1) {
      section.keyEnd = section.lines.size();
    }
  }
}

std::string_view& TIniFile::LineAt(const KeyPlace& place) {
  Section& section = sections_[place.section];
  return place.added ? section.added[place.line] : section.lines[place.line];
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
  const auto place = keys_.find(KeyId(section, key));
  if (place == keys_.end()) return defaultValue;
  const Section& lines = sections_[place->second.section];
  const std::string_view line =
      place->second.added ? lines.added[place->second.line] : lines.lines[place->second.line];
  // A key written with nothing a reader takes for a key ("", "[x]") is found by no one.
  const auto entry = ParseKeyValue(line);
  return entry ? std::string(entry->value) : defaultValue;
}

void TIniFile::AddSection(std::string_view name) {
  // A blank line sets the new section apart from the text before it.
  Section& last = sections_.back();
  std::string_view lastLine;
  if (!last.lines.empty() && last.lines.size() > last.keyEnd) {
    lastLine = last.lines.back();
  } else if (!last.added.empty()) {
    lastLine = last.added.back();
  } else if (!last.lines.empty()) {
    lastLine = last.lines.back();
  } else if (last.header) {
    lastLine = *last.header;
  }
  if (!TrimBlanksAndTabs(lastLine).empty()) last.lines.emplace_back();
  std::string header = "[";
  header.append(OnOneLine(name));
  header.push_back(']');
  ownLines_.push_back(std::move(header));
  sections_.push_back({ownLines_.back(), {}, 0, {}});
  sectionIndex_.try_emplace(Lower(name), sections_.size() - 1);
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
  std::string keyLine = OnOneLine(key);
  keyLine.push_back('=');
  keyLine.append(OnOneLine(value));
  const std::string id = KeyId(section, key);
  if (const auto place = keys_.find(id); place != keys_.end()) {
    ownLines_.push_back(std::move(keyLine));
    LineAt(place->second) = ownLines_.back();
    return;
  }
  if (!sectionIndex_.contains(Lower(section))) AddSection(section);
  const size_t index = sectionIndex_.at(Lower(section));
  ownLines_.push_back(std::move(keyLine));
  sections_[index].added.push_back(ownLines_.back());
  keys_.emplace(id, KeyPlace{index, true, sections_[index].added.size() - 1});
}

void TIniFile::UpdateFile() const {
  const std::string unableToWrite = "Unable to write to " + path_;
  // A file we could not read must not be replaced by one that holds only our keys.
  if (unreadable_) throw EIniFileException(unableToWrite);
  TextFileWriter writer;
  if (writer.Open(path_)) {
    for (const Section& section : sections_) {
      if (section.header) writer.WriteLine(*section.header);
      for (size_t i = 0; i < section.keyEnd; ++i) writer.WriteLine(section.lines[i]);
      for (const std::string_view line : section.added) writer.WriteLine(line);
      for (size_t i = section.keyEnd; i < section.lines.size(); ++i) {
        writer.WriteLine(section.lines[i]);
      }
    }
  }
  if (!writer.Close()) throw EIniFileException(unableToWrite);
}

}  // namespace tembrix
