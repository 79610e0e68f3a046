// What a printed PDF says, read with poppler's command-line tools.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <string>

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

}  // namespace tembrix::testing
