/*
 * Breaks a text into lines that fit a pixel width in the surface's current font. WrapText splits
 * the text at single blanks with Words and packs words onto each line while they fit. A word wider
 * than the room alone goes to BreakWord, which cuts it between UTF-8 characters; the last piece of
 * that word stays open as the current line. WidestWord uses the same word split to measure.
 */
#include "processing/report_text_wrap.h"

#include <algorithm>

namespace tembrix {
namespace {

// Splits at each single blank, so two blanks in a row give an empty word: "a  b" yields "a", "",
// "b".
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  size_t start = 0;
  for (size_t blank; (blank = text.find(' ', start)) != std::string::npos; start = blank + 1) {
    words.push_back(text.substr(start, blank - start));
  }
  words.push_back(text.substr(start));
  return words;
}

// The length of the character that starts at `at`, so that no UTF-8 sequence is split.
size_t CharacterLength(const std::string& text, size_t at) {
  size_t end = at + 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return end - at;
}

// `word` in pieces of at most `width` pixels, each holding one character at least.
std::vector<std::string> BreakWord(ReportSurface& surface, const std::string& word, int width) {
  std::vector<std::string> pieces;
  std::string piece;
  for (size_t at = 0; at < word.size();) {
    const size_t length = CharacterLength(word, at);
    const std::string longer = piece + word.substr(at, length);
    // The non-empty test keeps a character wider than `width` in a piece of its own, so no piece
    // is ever empty.
    if (!piece.empty() && surface.TextWidth(longer) > width) {
      pieces.push_back(piece);
      piece = word.substr(at, length);
    } else {
      piece = longer;
    }
    at += length;
  }
  pieces.push_back(piece);
  return pieces;
}

}  // namespace

std::vector<std::string> WrapText(ReportSurface& surface, const std::string& text, int width) {
  // An empty text or one that fits comes back unchanged as a single line.
  if (text.empty() || surface.TextWidth(text) <= width) return {text};
  std::vector<std::string> lines;
  std::string line;
  bool started = false;
  for (const std::string& word : Words(text)) {
    if (started && surface.TextWidth(line + " " + word) <= width) {
      line += " " + word;
      continue;
    }
    if (started) lines.push_back(line);
    started = true;
    if (surface.TextWidth(word) <= width) {
      line = word;
      continue;
    }
    std::vector<std::string> pieces = BreakWord(surface, word, width);
    // The word's last piece becomes the current line, so a following word that fits is joined to
    // it with a blank.
    line = pieces.back();
    pieces.pop_back();
    lines.insert(lines.end(), pieces.begin(), pieces.end());
  }
  lines.push_back(line);
  return lines;
}

int WidestWord(ReportSurface& surface, const std::string& text) {
  int widest = 0;
  for (const std::string& word : Words(text)) widest = std::max(widest, surface.TextWidth(word));
  return widest;
}

}  // namespace tembrix
