/*
 * Tests the printer wrapper and chart printing. The first test writes a landscape PDF: it checks
 * the device capabilities, that the canvas is only available between BeginDoc and EndDoc, that a
 * second begin or end throws, and that copying a chart onto the open page moves x past the chart.
 * The second test paints a chart into a 600 dpi image and keeps the drawn pixels inside the scaled
 * box. The third test sends a job to one named PDF with no dialog shown.
 */
#include "vcl/printer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "vcl/dialogs.h"
#include "vcl/form.h"
#include "vcl/rchart.h"
#include "vcl/scripted_dialogs.h"

namespace tembrix {
namespace {

TEST(Printer, PrintsPagesAndChartsIntoAPdf) {
  QTemporaryDir temp;
  const QString path = temp.filePath("report.pdf");
  TPrinter printer;
  printer.SetOutputFileName(path.toStdString());
  printer.SetTitle("Event/FFT Report");
  printer.SetOrientation(TPrinterOrientation::poLandscape);
  EXPECT_EQ(printer.DeviceCaps(TDeviceCap::LOGPIXELSX), 600);
  EXPECT_GT(printer.DeviceCaps(TDeviceCap::HORZRES), printer.DeviceCaps(TDeviceCap::VERTRES));
  EXPECT_GE(printer.DeviceCaps(TDeviceCap::PHYSICALOFFSETX), 0);
  // No document is open yet, so asking for the canvas throws.
  EXPECT_THROW(printer.Canvas(), EPrinter);

  TForm form;
  auto* chart = new TRChart(&form);
  chart->SetBounds(0, 0, 200, 100);
  printer.BeginDoc();
  EXPECT_THROW(printer.BeginDoc(), EPrinter);
  printer.Canvas().TextOut(100, 100, "page 1");
  EXPECT_GT(printer.Canvas().TextHeight("x"), 0);
  int x = 300, y = 400;
  // x and y are passed by reference, and x comes back moved past the copied chart.
  chart->CopyToOpenPrinter(printer, x, y, 1.0, false);
  // 200 chart pixels at 96 per inch are 1250 printer pixels at 600 per inch.
  EXPECT_EQ(x, 300 + 1250);
  printer.NewPage();
  printer.EndDoc();
  EXPECT_FALSE(printer.Printing());
  EXPECT_THROW(printer.EndDoc(), EPrinter);

  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(4) == "%PDF");
}

// The part of `image` that is not white.
QRect DrawnArea(const QImage& image) {
  QRect area;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Each non-white pixel widens the bounding box; an all-white image leaves the box empty.
      if (image.pixel(x, y) != qRgb(255, 255, 255)) area |= QRect(x, y, 1, 1);
    }
  }
  return area;
}

TEST(Printer, ChartsKeepTheirSizeOnADeviceOfAnotherResolution) {
  TForm form;
  auto* chart = new TRChart(&form);
  chart->SetBounds(0, 0, 200, 100);
  chart->SetCaption("caption");
  chart->Line(0.1, 0.1, 0.9, 0.9);
  chart->Text(0.5, 0.5, 8, "o");
  chart->ShowGraf();
  // 600 dots per inch divided by 0.0254 metres per inch.
  constexpr double kDotsPerMetreAt600 = 600 / 0.0254;
  QImage page(2000, 1000, QImage::Format_RGB32);
  page.setDotsPerMeterX(qRound(kDotsPerMetreAt600));
  page.setDotsPerMeterY(qRound(kDotsPerMetreAt600));
  page.fill(Qt::white);
  {
    QPainter painter(&page);
    // At 96 logical dpi the scale is 600 / 96 = 6.25, so 200 chart pixels become 1250.
    chart->CopyToPainter(painter, QPoint(100, 50), 600.0 / chart->logicalDpiX(), false);
  }
  // 200 x 100 chart pixels at 96 per inch are 1250 x 625 pixels at 600 per inch.
  const QRect drawn = DrawnArea(page);
  EXPECT_GE(drawn.left(), 100);
  EXPECT_GE(drawn.top(), 50);
  EXPECT_LE(drawn.right(), 100 + 1250);
  EXPECT_LE(drawn.bottom(), 50 + 625);
  // 130 * 6.25 = 812.5 device pixels.
  EXPECT_GT(drawn.width(), 812);  // at least the plot area, 130 chart pixels wide
}

TEST(Printer, EveryJobGoesToTheNamedPdfWithoutAPrintDialog) {
  QTemporaryDir temp;
  const QString path = temp.filePath("every job.pdf");
  ScriptedDialogs dialogs;
  PrintEveryJobToPdf(path.toStdString());
  TPrinter printer;
  printer.SetOutputFileName("");  // the job's own choice of the system printer is overruled
  // While the redirection is active, Execute succeeds without showing a dialog.
  EXPECT_TRUE(TPrintDialog().Execute());
  printer.BeginDoc();
  printer.Canvas().TextOut(100, 100, "page 1");
  printer.EndDoc();
  // An empty path ends the redirection, which the last Execute check relies on.
  PrintEveryJobToPdf("");

  EXPECT_TRUE(dialogs.ShownDialogs().empty());
  EXPECT_FALSE(TPrintDialog().Execute());  // the dialog is asked again, and cancelled
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(4) == "%PDF");
}

}  // namespace
}  // namespace tembrix
