// What a printed PDF says, read with poppler's command-line tools.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <string>
#include <vector>

namespace tembrix::testing {

// The text of page `page` (from 1), or of every page when `page` is 0; empty past the last page.
inline std::string PdfText(const std::string& pdf, int page = 0) {
  QStringList arguments;
  if (page > 0) arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
  arguments << "-layout" << QString::fromStdString(pdf) << "-";
  QProcess process;
  process.start("pdftotext", arguments);
  process.waitForFinished();
  return process.readAllStandardOutput().toStdString();
}

// The number of pages; 0 for a file that is no complete PDF.
inline int PdfPageCount(const std::string& pdf) {
  QProcess process;
  process.start("pdfinfo", {QString::fromStdString(pdf)});
  process.waitForFinished();
  const QRegularExpressionMatch pages =
      QRegularExpression(R"(Pages:\s+(\d+))").match(process.readAllStandardOutput());
  return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

// A word of a page with its box in points from the page's top left corner.
struct PdfWord {
  std::string text;
  double left, top, right, bottom;
  bool Meets(const PdfWord& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

// The words of page `page` (from 1) with their boxes, as poppler's "pdftotext -bbox" finds them.
inline std::vector<PdfWord> PdfWords(const std::string& pdf, int page = 1) {
  QProcess process;
  process.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-bbox",
                              QString::fromStdString(pdf), "-"});
  process.waitForFinished();
  const QString html = QString::fromUtf8(process.readAllStandardOutput());
  static const QRegularExpression word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<PdfWord> words;
  for (auto match = word.globalMatch(html); match.hasNext();) {
    const QRegularExpressionMatch m = match.next();
    words.push_back({m.captured(5).toStdString(), m.captured(1).toDouble(),
                     m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()});
  }
  return words;
}

}  // namespace tembrix::testing
