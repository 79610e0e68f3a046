// Captions with every value switched on, at the main window's design size: each value is read
// whole, on one line or the next.
#include <QFontMetrics>
#include <filesystem>

#include "analysis/vibration_reportoptions_form.h"
#include "tests/mainwindow/recording.h"
#include "tests/mainwindow/seg2_project.h"

namespace tembrix {
namespace {

class ChartCaption : public testing::Seg2ProjectTest {};

TEST_F(ChartCaption, EveryValueStaysWholeAtTheDesignSize) {
  std::filesystem::copy_file(testing::kRecording, Path("monitor-3c.seg2"));
  OpenProject();
  form->SetBounds(0, 0, 1198, 605);
  vibration_reportoptions_form->PeakNumberOfDecimals->SetValue(4);
  dialog->KBValues->UserClick();
  dialog->RMSValues->UserClick();
  Load("monitor-3c.seg2");
  for (TRChart* chart : {form->XComponentChart, form->ZComponentChart, form->XFFTChart}) {
    SCOPED_TRACE(chart->objectName().toStdString());
    const QString caption = QString::fromStdString(chart->Caption());
    const QStringList lines = chart->CaptionLines();
    // The lines hold the caption whole, broken only between two values.
    EXPECT_EQ(lines.join(" - "), caption);
    const QFontMetrics metrics(chart->Font().ToQFont());
    // Each line is drawn as it is, not shortened.
    for (const QString& line : lines) {
      EXPECT_EQ(metrics.elidedText(line, Qt::ElideRight, chart->Width() - chart->MarginRight()),
                line);
    }
  }
  // All four values make the time series' caption too wide for one line: its plot gives way.
  EXPECT_NE(form->XComponentChart->Caption().find("RMSmax: 0.0"), std::string::npos);
  ASSERT_EQ(form->XComponentChart->CaptionLines().size(), 2);
  EXPECT_EQ(form->XComponentChart->PlotRect().top(),
            form->XComponentChart->MarginTop() +
                QFontMetrics(form->XComponentChart->Font().ToQFont()).height());
}

}  // namespace
}  // namespace tembrix
