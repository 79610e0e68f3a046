#include "vcl/rchart.h"

#include <gtest/gtest.h>

#include "vcl/form.h"

namespace tembrix {
namespace {

class RChartTest : public ::testing::Test {
 protected:
  RChartTest() : chart_(new TRChart(&form_)) { chart_->SetBounds(0, 0, 400, 300); }

  TForm form_;
  TRChart* chart_;
};

TEST_F(RChartTest, ItemListRecordsWhatWasDrawnWithItsAttributes) {
  chart_->ClearGraf();
  chart_->SetDataColor(clBlue);
  chart_->SetLineWidth(2);
  chart_->DrawTo(1, 1);  // the pen starts at (0, 0)
  chart_->DrawTo(2, 0);
  chart_->SetDataColor(clRed);
  chart_->DrawTo(3, 4);  // a new pen starts a new polyline at the pen
  chart_->SetPenStyle(TPenStyle::psDash);
  chart_->Line(0, 40, 100, 40);
  chart_->SetTextFontStyle({.Bold = true});
  chart_->Text(10, 20, 8, "x");
  chart_->Rectangle(0.6, 0, 1.4, 7);
  chart_->MarkAt(5, 6, kMarkCircle);
  chart_->ShowGraf();

  const std::vector<TRChartItem>& items = chart_->Items();
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[0].Kind, TRChartItemKind::Polyline);
  EXPECT_EQ(items[0].X, (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(items[0].Y, (std::vector<double>{0, 1, 0}));
  EXPECT_EQ(items[0].Color, clBlue);
  EXPECT_EQ(items[0].LineWidth, 2);
  EXPECT_EQ(items[1].X, (std::vector<double>{2, 3}));
  EXPECT_EQ(items[1].Color, clRed);
  EXPECT_EQ(items[2].Kind, TRChartItemKind::Line);
  EXPECT_EQ(items[2].PenStyle, TPenStyle::psDash);
  EXPECT_EQ(items[3].Kind, TRChartItemKind::Text);
  EXPECT_EQ(items[3].Text, "x");
  EXPECT_EQ(items[3].TextSize, 8);
  EXPECT_TRUE(items[3].TextStyle.Bold);
  EXPECT_EQ(items[4].Kind, TRChartItemKind::Rectangle);
  EXPECT_EQ(items[5].Kind, TRChartItemKind::Mark);
  EXPECT_EQ(items[5].MarkStyle, kMarkCircle);

  chart_->ClearGraf();
  EXPECT_TRUE(chart_->Items().empty());
  EXPECT_EQ(chart_->plottableCount() + chart_->itemCount(), 0);
  chart_->DrawTo(5, 5);
  EXPECT_EQ(chart_->Items()[0].X, (std::vector<double>{0, 5}));
}

TEST_F(RChartTest, MillionPointTraceIsOneItemAndOneGraph) {
  constexpr int kSamples = 1000000;
  chart_->ClearGraf();
  chart_->MoveTo(0, 0);
  for (int i = 1; i < kSamples; ++i) chart_->DrawTo(i * 0.001, (i % 200) - 100.0);
  chart_->ShowGraf();
  ASSERT_EQ(chart_->Items().size(), 1u);
  EXPECT_EQ(chart_->Items()[0].X.size(), static_cast<size_t>(kSamples));
  ASSERT_EQ(chart_->plottableCount(), 1);
  ASSERT_NE(chart_->graph(0), nullptr);
  EXPECT_EQ(chart_->graph(0)->dataCount(), kSamples);
  EXPECT_TRUE(chart_->graph(0)->adaptiveSampling());
}

TEST_F(RChartTest, WholePolylineDrawsLikeMoveToThenDrawTo) {
  chart_->ClearGraf();
  chart_->Polyline({0, 1, 2}, {5, 6, 7});
  chart_->DrawTo(3, 8);  // the pen stands at the last point and the line goes on
  chart_->ShowGraf();
  ASSERT_EQ(chart_->Items().size(), 1u);
  EXPECT_EQ(chart_->Items()[0].X, (std::vector<double>{0, 1, 2, 3}));
  EXPECT_EQ(chart_->Items()[0].Y, (std::vector<double>{5, 6, 7, 8}));
  EXPECT_EQ(chart_->graph(0)->dataCount(), 4);
}

TEST_F(RChartTest, ShortStrokesWithRisingXShareOneGraph) {
  chart_->ClearGraf();
  for (int row = 1; row <= 500; ++row) {
    chart_->MoveTo(row, 0);
    chart_->DrawTo(row, row % 7);
  }
  chart_->ShowGraf();
  EXPECT_EQ(chart_->Items().size(), 500u);
  EXPECT_EQ(chart_->plottableCount(), 1);
}

TEST_F(RChartTest, CopyToBitmapShowsTheDrawing) {
  chart_->Scale1X().SetRange(0, 10);
  chart_->Scale1Y().SetRange(-1, 1);
  chart_->SetCaption("x-component");
  chart_->SetDataColor(clRed);
  chart_->SetLineWidth(3);
  chart_->MoveTo(0, 0);
  chart_->DrawTo(10, 0);
  chart_->ShowGraf();
  const QImage image = chart_->CopyToBitmap();
  ASSERT_EQ(image.size(), QSize(400, 300));
  const QRect plot = chart_->PlotRect();
  const QColor middle = image.pixelColor(plot.center().x(), plot.center().y());
  EXPECT_GT(middle.red(), 200);
  EXPECT_LT(middle.green(), 80);
}

TEST_F(RChartTest, RangesReadBackAsSetAndMouseReportsScaleCoordinates) {
  chart_->Scale1X().SetRange(3, 3);
  EXPECT_EQ(chart_->Scale1X().RangeLow(), 3);
  EXPECT_EQ(chart_->Scale1X().RangeHigh(), 3);

  chart_->Scale1X().SetRange(0, 10);
  chart_->Scale1Y().SetRange(0, 100);
  std::vector<QPointF> moves;
  TMouseButton pressed = TMouseButton::mbLeft;
  chart_->OnMouseMoveInChart = [&](QObject*, double x, double y) { moves.emplace_back(x, y); };
  chart_->OnMouseDown = [&](QObject*, TMouseButton button, double, double) { pressed = button; };
  const QRect plot = chart_->PlotRect();
  chart_->UserMouseMove(
      QPoint(plot.left() + plot.width() / 2, plot.bottom() + 1 - plot.height() / 4));
  chart_->UserMouseMove(QPoint(2, 2));  // over the margin: not in the chart
  chart_->UserMouseDown(TMouseButton::mbRight, plot.center());
  ASSERT_EQ(moves.size(), 1u);
  // One pixel of the plot area is the tolerance of the pixel grid.
  EXPECT_NEAR(moves[0].x(), 5.0, 10.0 / plot.width());
  EXPECT_NEAR(moves[0].y(), 25.0, 100.0 / plot.height());
  EXPECT_EQ(pressed, TMouseButton::mbRight);
}

// Date-time labels of peak data over hours and days: never wider than the room between two ticks,
// with the date wherever the span crosses days.
TEST_F(RChartTest, DateTimeTickLabelsNeverCollide) {
  struct Case {
    double days;
    const char* firstLabel;
  };
  const double start = QDate(2019, 5, 3).toJulianDay() - QDate(1899, 12, 30).toJulianDay();
  const Case cases[] = {
      {0.25, "00:00"}, {1.5, "03.05.19\n00:00"}, {3.0, "03.05.19\n00:00"}, {20.0, "03.05.19"}};
  chart_->SetBounds(0, 0, 1000, 300);  // room for a dozen ticks
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    TRScale& scale = chart_->Scale1X();
    scale.SetLabelType(TLabelType::ftDateTime);
    scale.SetMinTicks(static_cast<int>(c.days * 24));  // one tick an hour, as peak data ask
    scale.SetRange(start, start + c.days);
    QVector<double> ticks;
    QVector<QString> labels;
    chart_->xAxis->ticker()->generate(chart_->xAxis->range(), QLocale::c(), 'g', 6, ticks, nullptr,
                                      &labels);
    ASSERT_GE(ticks.size(), 2);
    EXPECT_EQ(labels.front(), c.firstLabel);
    const QFontMetrics metrics(chart_->xAxis->tickLabelFont());
    for (qsizetype i = 1; i < ticks.size(); ++i) {
      int widest = 0;
      for (const QString& line : labels[i].split('\n')) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
      }
      const double apart = (ticks[i] - ticks[i - 1]) / c.days * chart_->PlotRect().width();
      EXPECT_GT(apart, widest) << labels[i].toStdString();
    }
  }
}

TEST(FittedCaption, ShortensAtTheEndAndKeepsTheStart) {
  const QFont font("Tahoma", 8);
  const QFontMetrics metrics(font);
  const QString caption =
      "X-component amax: 12.34 mm/s2 - ZC: 15.6 Hz - KBFMax: 0.1234 - RMSmax: 0.0567";
  EXPECT_EQ(FittedCaption(metrics, caption, 2000), caption);
  const QString fitted = FittedCaption(metrics, caption, 150);
  EXPECT_TRUE(fitted.startsWith("X-comp")) << fitted.toStdString();
  EXPECT_LE(metrics.horizontalAdvance(fitted), 150);
}

}  // namespace
}  // namespace tembrix
