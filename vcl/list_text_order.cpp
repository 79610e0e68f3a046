#include "vcl/list_text_order.h"

#include <QString>
#include <algorithm>
#include <utility>

namespace tembrix {

bool ListTextLess(const std::string& a, const std::string& b) {
  const int folded =
      QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive);
  return folded != 0 ? folded < 0 : a < b;
}

namespace {
// The case-insensitive part of ListTextLess as a key: QString's case-insensitive comparison folds
// each UTF-16 unit on its own, a low surrogate together with the high one before it, and compares
// the folded values one by one, a shorter text first where one is the start of the other.
std::u32string FoldedKey(const std::string& text) {
  const QString units = QString::fromStdString(text);
  std::u32string key;
  key.reserve(static_cast<size_t>(units.size()));
  char32_t last = 0;
  for (const QChar unit : units) {
    char32_t codePoint = unit.unicode();
    if (QChar::isLowSurrogate(codePoint) && QChar::isHighSurrogate(last)) {
      codePoint = QChar::surrogateToUcs4(last, codePoint);
    }
    last = unit.unicode();
    key.push_back(QChar::toCaseFolded(codePoint));
  }
  return key;
}

// For a text of ASCII characters only, the folded key is the text with A to Z lowered: compared
// byte by byte it orders as the folded code points do, and needs no conversion to UTF-16.
std::string FoldedAsciiKey(const std::string& text) {
  std::string key = text;
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

bool IsAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

template <class FoldKey>
void SortByFoldedKeys(std::vector<std::string>& texts, FoldKey foldKey) {
  struct Keyed {
    decltype(foldKey(texts.front())) folded;
    std::string text;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(texts.size());
  for (std::string& text : texts) keyed.push_back({foldKey(text), std::move(text)});
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.folded != b.folded ? a.folded < b.folded : a.text < b.text;
  });
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = std::move(keyed[i].text);
}
}  // namespace

void SortListTexts(std::vector<std::string>& texts) {
  if (std::all_of(texts.begin(), texts.end(), IsAscii)) {
    SortByFoldedKeys(texts, FoldedAsciiKey);
  } else {
    SortByFoldedKeys(texts, FoldedKey);
  }
}

}  // namespace tembrix
