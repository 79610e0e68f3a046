#include "processing/file_matching.h"

#include <vector>

namespace tembrix {
namespace {

// A name's characters: a UTF-8 sequence is one character, so "?" takes "ä" whole.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    characters.push_back(text.substr(start, end - start));
    start = end;
  }
  return characters;
}

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameCharacter(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}

// Matches the whole of `name` from `at` against `pattern` from `p`, which holds no "*".
bool MatchesTail(const std::vector<std::string_view>& name, size_t at,
                 const std::vector<std::string_view>& pattern, size_t p) {
  for (; p < pattern.size(); ++p) {
    if (pattern[p] == "?") {
      if (at < name.size()) ++at;
      continue;
    }
    if (at == name.size() || !SameCharacter(name[at], pattern[p])) return false;
    ++at;
  }
  return at == name.size();
}

}  // namespace

std::string FileListExtension(std::string_view formatCaption) {
  return std::string(formatCaption.substr(0, 3));
}

bool MatchesFileList(std::string_view name, std::string_view extension) {
  std::string dotted(name);
  if (dotted.find('.') == std::string::npos) dotted += '.';
  const std::vector<std::string_view> characters = Characters(dotted);
  std::string tail(1, '.');
  tail.append(extension);
  tail.push_back('?');
  const std::vector<std::string_view> pattern = Characters(tail);
  // The leading "*" may take any run of the name, the empty one too.
  for (size_t start = 0; start <= characters.size(); ++start) {
    if (MatchesTail(characters, start, pattern, 0)) return true;
  }
  return false;
}

}  // namespace tembrix
