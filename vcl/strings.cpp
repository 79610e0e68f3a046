/*
 * List operations built only on the virtual accessors Count, Get, Insert and Clear, so a list-like
 * control provides those primitives and inherits the rest.
 */
#include "vcl/strings.h"

#include <stdexcept>

namespace tembrix {

int TStrings::Add(const std::string& text) {
  const int index = Count();
  Insert(index, text);
  return index;
}

int TStrings::IndexOf(const std::string& text) const {
  for (int i = 0; i < Count(); ++i) {
    if (Get(i) == text) return i;
  }
  return -1;
}

void TStrings::Assign(const std::vector<std::string>& texts) {
  Clear();
  for (const std::string& text : texts) Add(text);
}

std::vector<std::string> TStrings::ToVector() const {
  std::vector<std::string> texts;
  texts.reserve(static_cast<size_t>(Count()));
  for (int i = 0; i < Count(); ++i) texts.push_back(Get(i));
  return texts;
}

std::string TStrings::Text() const {
  std::string text;
  for (int i = 0; i < Count(); ++i) text += Get(i) + "\n";
  return text;
}

void TStrings::SetText(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    // CR LF counts as one break, e.g. "a\r\nb\n" gives "a" and "b", while "a\n\nb" keeps an empty
    // middle item.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.push_back(std::move(line));
    line.clear();
  }
  // Only a non-empty unterminated tail is added, so an empty text gives no items at all and Assign
  // clears the list.
  if (!line.empty()) lines.push_back(std::move(line));
  Assign(lines);
}

void CheckListIndex(int index, int limit) {
  if (index < 0 || index >= limit) {
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  }
}

}  // namespace tembrix
