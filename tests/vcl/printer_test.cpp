#include "vcl/printer.h"

#include <gtest/gtest.h>

#include <QFile>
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
  EXPECT_THROW(printer.Canvas(), EPrinter);

  TForm form;
  auto* chart = new TRChart(&form);
  chart->SetBounds(0, 0, 200, 100);
  printer.BeginDoc();
  EXPECT_THROW(printer.BeginDoc(), EPrinter);
  printer.Canvas().TextOut(100, 100, "page 1");
  EXPECT_GT(printer.Canvas().TextHeight("x"), 0);
  int x = 300, y = 400;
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

TEST(Printer, EveryJobGoesToTheNamedPdfWithoutAPrintDialog) {
  QTemporaryDir temp;
  const QString path = temp.filePath("every job.pdf");
  ScriptedDialogs dialogs;
  PrintEveryJobToPdf(path.toStdString());
  TPrinter printer;
  printer.SetOutputFileName("");  // the job's own choice of the system printer is overruled
  EXPECT_TRUE(TPrintDialog().Execute());
  printer.BeginDoc();
  printer.Canvas().TextOut(100, 100, "page 1");
  printer.EndDoc();
  PrintEveryJobToPdf("");

  EXPECT_TRUE(dialogs.ShownDialogs().empty());
  EXPECT_FALSE(TPrintDialog().Execute());  // the dialog is asked again, and cancelled
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(4) == "%PDF");
}

}  // namespace
}  // namespace tembrix
