#include "processing/file_matching.h"

#include <string>

namespace tembrix {
namespace {

// Where the character at `start` ends: a UTF-8 sequence is one character, so "?" takes "ä" whole.
size_t CharacterEnd(std::string_view text, size_t start) {
  size_t end = start + 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return end;
}

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameCharacter(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}

// Matches the whole of `name` from `at` against `pattern`, which holds no "*". Both are walked
// character by character in place: a folder of thousands of names costs no allocation.
bool MatchesTail(std::string_view name, size_t at, std::string_view pattern) {
  for (size_t p = 0; p < pattern.size();) {
    const size_t patternEnd = CharacterEnd(pattern, p);
    const std::string_view wanted = pattern.substr(p, patternEnd - p);
    p = patternEnd;
    if (wanted == "?") {
      if (at < name.size()) at = CharacterEnd(name, at);
      continue;
    }
    if (at == name.size()) return false;
    const size_t nameEnd = CharacterEnd(name, at);
    if (!SameCharacter(name.substr(at, nameEnd - at), wanted)) return false;
    at = nameEnd;
  }
  return at == name.size();
}

bool MatchesDotted(std::string_view name, std::string_view extension) {
  std::string tail(1, '.');
  tail.append(extension);
  tail.push_back('?');
  // The leading "*" may take any run of the name, the empty one too.
  for (size_t start = 0; start <= name.size(); start = CharacterEnd(name, start)) {
    if (MatchesTail(name, start, tail)) return true;
  }
  return false;
}

}  // namespace

std::string FileListExtension(std::string_view formatCaption) {
  return std::string(formatCaption.substr(0, 3));
}

bool MatchesFileList(std::string_view name, std::string_view extension) {
  if (name.find('.') != std::string_view::npos) return MatchesDotted(name, extension);
  return MatchesDotted(std::string(name) + '.', extension);
}

}  // namespace tembrix
