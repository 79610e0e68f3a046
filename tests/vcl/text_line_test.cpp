#include "vcl/text_line.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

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
