#include "vcl/text_line.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPicture>

#include "tests/vcl/fallback_font.h"
#include "vcl/canvas.h"

namespace tembrix {
namespace {

const char* const kCyrillic = "Доминирующая частота [Гц]:";

// The rows of `image` that hold ink, as first and one past the last; {0, 0} for none.
std::pair<int, int> InkedRows(const QImage& image) {
  int first = image.height();
  int last = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) {
        first = std::min(first, y);
        last = y;
        break;
      }
    }
  }
  return last < 0 ? std::pair{0, 0} : std::pair{first, last + 1};
}

int Ink(const QImage& image) {
  int ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
  }
  return ink;
}

TEST(TextLine, ATextDrawnByAFallbackFontIsMeasuredAndDrawnWholeWithIt) {
  const std::optional<std::string> family =
      testing::FamilyWithTallerFallbackFor(QString::fromUtf8(kCyrillic));
  if (!family) GTEST_SKIP() << "no installed font leaves Cyrillic to a taller fallback font";
  QImage page = NewBitmap(400, 60);
  TCanvas canvas;
  canvas.SetDevice(&page);
  canvas.Font().SetName(*family);
  canvas.Font().SetSize(8);
  const int own = canvas.TextHeight("D");
  const int height = canvas.TextHeight(kCyrillic);
  EXPECT_GT(height, own) << *family;
  EXPECT_EQ(canvas.TextHeight(""), own);
  canvas.TextOut(10, 20, kCyrillic);
  const auto [first, end] = InkedRows(page);
  EXPECT_GE(first, 20);
  EXPECT_LE(end, 20 + height);

  // Every pixel the fonts ink where nothing clips them is inked on the canvas as well.
  QImage free = NewBitmap(400, 60);
  QPainter painter(&free);
  painter.setFont(canvas.Font().ToQFont());
  painter.drawText(QPoint(10, 40), QString::fromUtf8(kCyrillic));
  painter.end();
  EXPECT_EQ(Ink(page), Ink(free));
}

// The last row that holds ink in the columns from `left` to one before `right`.
int LastInkedRow(const QImage& image, int left, int right) {
  for (int y = image.height() - 1; y >= 0; --y) {
    for (int x = left; x < right; ++x) {
      if (qGray(image.pixel(x, y)) < 128) return y;
    }
  }
  return -1;
}

// A printed chart is recorded as a picture and replayed at the printer's resolution: a line
// whose characters come from a fallback font and from the font itself stands there on one
// baseline, as on the screen (replayed in two fonts, Tahoma's "Hz" stood above the Greek).
TEST(TextLine, ALineRecordedIntoAPictureReplaysOnOneBaselineAtThePrintersResolution) {
  const QString text = QString::fromUtf8("σε Hz");
  // The program's Tahoma has no Greek.
  const int added = QFontDatabase::addApplicationFont("/usr/share/wine/fonts/tahoma.ttf");
  if (added < 0) GTEST_SKIP() << "Tahoma is not installed";
  const QString family = QFontDatabase::applicationFontFamilies(added).value(0);
  QFont font(family);
  font.setPointSize(8);
  QPicture picture;
  {
    QPainter recorder(&picture);
    recorder.setFont(font);
    DrawTextLine(recorder, QPoint(0, 0), text);
  }
  QImage paper(1000, 300, QImage::Format_RGB32);
  paper.fill(Qt::white);
  constexpr int kDotsPerMeterAt1200Dpi = 47244;
  paper.setDotsPerMeterX(kDotsPerMeterAt1200Dpi);
  paper.setDotsPerMeterY(kDotsPerMeterAt1200Dpi);
  {
    QPainter printer(&paper);
    printer.drawPicture(20, 20, picture);
  }
  // "σε" and "Hz" have no descenders: their ink ends on the baseline. The blank between them is
  // the widest run of columns without ink.
  std::vector<bool> inked(static_cast<size_t>(paper.width()));
  for (int x = 0; x < paper.width(); ++x) inked[x] = LastInkedRow(paper, x, x + 1) >= 0;
  const int first = static_cast<int>(std::find(inked.begin(), inked.end(), true) - inked.begin());
  const int last = paper.width() - 1 -
                   static_cast<int>(std::find(inked.rbegin(), inked.rend(), true) - inked.rbegin());
  ASSERT_LT(first, last) << "nothing drawn";
  int gapStart = first, gapLength = 0;
  for (int x = first, run = 0; x <= last; ++x) {
    run = inked[x] ? 0 : run + 1;
    if (run > gapLength) gapLength = run, gapStart = x - run + 1;
  }
  EXPECT_NEAR(LastInkedRow(paper, first, gapStart), LastInkedRow(paper, gapStart, last + 1), 2)
      << family.toStdString();
}

TEST(TextLine, ATextOfTheFontsOwnCharactersKeepsTheFontsMetrics) {
  QFont font("DejaVu Sans");
  font.setPointSize(8);
  const QFontMetrics metrics(font);
  const TextLineBox box = MeasureTextLine(font, nullptr, "Date: 07.01.2013");
  EXPECT_EQ(box.height, metrics.height());
  EXPECT_EQ(box.ascent, metrics.ascent());
  EXPECT_EQ(box.width, metrics.horizontalAdvance("Date: 07.01.2013"));
}

}  // namespace
}  // namespace tembrix
