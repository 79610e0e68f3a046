#include "vcl/core/ini_file.h"

#include <filesystem>
#include <unordered_set>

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

// Whether every byte of `line` at an index of `parity` is zero and every other byte is not.
bool ZeroAtEveryOther(std::string_view line, size_t parity) {
  for (size_t i = 0; i < line.size(); ++i) {
    if ((i % 2 == parity) != (line[i] == '\0')) return false;
  }
  return true;
}

// The text of the file's bytes. Some editors save UTF-16 without its byte-order mark: its first
// line, when it holds plain text, has a zero in every other byte. Zero bytes in any other
// pattern are no text: nullopt.
std::optional<std::string> DecodeIniText(std::string bytes) {
  const std::string_view view = bytes;
  if (view.find('\0') == std::string_view::npos || view.starts_with("\xFF\xFE") ||
      view.starts_with("\xFE\xFF")) {
    return DecodeText(std::move(bytes));
  }
  const std::string_view firstLine = view.substr(0, view.find('\n'));
  if (firstLine.size() < 2) return std::nullopt;
  const bool littleEndian = ZeroAtEveryOther(firstLine, 1);
  if (!littleEndian && !ZeroAtEveryOther(firstLine, 0)) return std::nullopt;
  // The byte-order mark the editor left out.
  std::string marked;
  marked.reserve(bytes.size() + 2);
  marked.push_back(littleEndian ? '\xFF' : '\xFE');
  marked.push_back(littleEndian ? '\xFE' : '\xFF');
  marked.append(bytes);
  return DecodeText(std::move(marked));
}

void DropTrailingBlankLines(std::vector<std::string_view>& lines) {
  while (!lines.empty() && TrimBlanksAndTabs(lines.back()).empty()) lines.pop_back();
}

}  // namespace

TIniFile::TIniFile(std::string path) : path_(std::move(path)) {
  std::error_code error;
  const bool exists = std::filesystem::exists(path_, error);
  if (exists || error) {
    std::optional<std::string> bytes = ReadFileBytes(path_);
    std::optional<std::string> text = bytes ? DecodeIniText(std::move(*bytes)) : std::nullopt;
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

const std::string_view* TIniFile::FindLine(const std::string& section,
                                           const std::string& key) const {
  const auto place = keys_.find(KeyId(section, key));
  if (place == keys_.end()) return nullptr;
  const Section& lines = sections_[place->second.section];
  return place->second.added ? &lines.added[place->second.line] : &lines.lines[place->second.line];
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
  const std::string_view* line = FindLine(section, key);
  if (line == nullptr) return defaultValue;
  // A key written with nothing a reader takes for a key ("", "[x]") is found by no one.
  const auto entry = ParseKeyValue(*line);
  return entry ? std::string(entry->value) : defaultValue;
}

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const {
  const std::string_view* line = FindLine(section, key);
  return line != nullptr && ParseKeyValue(*line).has_value();
}

std::vector<std::string_view> TIniFile::BodyLines(size_t index) const {
  const Section& section = sections_[index];
  const auto keyEnd = section.lines.begin() + static_cast<std::ptrdiff_t>(section.keyEnd);
  std::vector<std::string_view> lines(section.lines.begin(), keyEnd);
  lines.insert(lines.end(), section.added.begin(), section.added.end());
  lines.insert(lines.end(), keyEnd, section.lines.end());
  return lines;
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

void TIniFile::WriteWhole(const std::function<void(TextFileWriter&)>& write) const {
  const std::string unableToWrite = "Unable to write to " + path_;
  // A file we could not read must not be replaced by one that holds only our keys.
  if (unreadable_) throw EIniFileException(unableToWrite);
  TextFileWriter writer;
  if (writer.Open(path_)) write(writer);
  if (!writer.Close()) throw EIniFileException(unableToWrite);
}

void TIniFile::UpdateFile() const {
  WriteWhole([this](TextFileWriter& writer) {
    for (size_t i = 0; i < sections_.size(); ++i) {
      if (sections_[i].header) writer.WriteLine(*sections_[i].header);
      for (const std::string_view line : BodyLines(i)) writer.WriteLine(line);
    }
  });
}

void TIniFile::UpdateFileArranged(const std::vector<IniKeyName>& order) const {
  struct NamedSection {
    std::string header;
    std::vector<std::string_view> keyLines;
    std::vector<std::string_view> otherLines;
  };
  std::vector<NamedSection> named;
  std::unordered_map<std::string, size_t> namedIndex;
  std::unordered_set<std::string> namedKeys;
  for (const IniKeyName& name : order) {
    const auto [place, isNew] = namedIndex.try_emplace(Lower(name.section), named.size());
    if (isNew) {
      std::string header = "[";
      header.append(OnOneLine(name.section));
      header.push_back(']');
      named.push_back({std::move(header), {}, {}});
    }
    if (!namedKeys.insert(KeyId(name.section, name.key)).second) continue;
    if (const std::string_view* line = FindLine(name.section, name.key)) {
      named[place->second].keyLines.push_back(*line);
    }
  }
  std::vector<size_t> otherSections;
  for (size_t i = 1; i < sections_.size(); ++i) {
    const std::string section = Lower(*SectionName(*sections_[i].header));
    const auto place = namedIndex.find(section);
    if (place == namedIndex.end()) {
      otherSections.push_back(i);
      continue;
    }
    // The named keys stand in their place above; a second line of one of them is dropped.
    for (const std::string_view line : BodyLines(i)) {
      const auto entry = ParseKeyValue(line);
      if (entry && namedKeys.contains(KeyId(section, entry->key))) continue;
      named[place->second].otherLines.push_back(line);
    }
  }
  WriteWhole([&](TextFileWriter& writer) {
    bool first = true;
    auto writeSection = [&](std::string_view header, std::vector<std::string_view> lines) {
      DropTrailingBlankLines(lines);
      if (!first) writer.WriteLine("");
      first = false;
      writer.WriteLine(header);
      for (const std::string_view line : lines) writer.WriteLine(line);
    };
    std::vector<std::string_view> before = BodyLines(0);
    DropTrailingBlankLines(before);
    for (const std::string_view line : before) writer.WriteLine(line);
    first = before.empty();
    for (NamedSection& section : named) {
      section.keyLines.insert(section.keyLines.end(), section.otherLines.begin(),
                              section.otherLines.end());
      writeSection(section.header, std::move(section.keyLines));
    }
    for (const size_t i : otherSections) writeSection(*sections_[i].header, BodyLines(i));
  });
}

}  // namespace tembrix
