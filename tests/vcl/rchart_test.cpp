#include "vcl/rchart.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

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

// Per pixel column of the plot area, the highest and the lowest row of a dark pixel.
std::vector<std::pair<int, int>> Envelope(const QImage& image, const QRect& plot) {
  std::vector<std::pair<int, int>> columns;
  for (int x = plot.left() + 2; x < plot.right() - 1; ++x) {
    int top = -1, bottom = -1;
    for (int y = plot.top() + 2; y < plot.bottom() - 1; ++y) {
      if (qGray(image.pixel(x, y)) >= 128) continue;
      if (top < 0) top = y;
      bottom = y;
    }
    columns.emplace_back(top, bottom);
  }
  return columns;
}

// A million samples of noise with a spike each way, drawn once as a trace read from its array and
// once as a polyline of all its points: the pictures show the same envelope with the same
// extremes, over the whole record and zoomed into a stretch of it.
TEST_F(RChartTest, TraceShowsWhatAPolylineOfAllItsSamplesShows) {
  constexpr int kSamples = 1'000'000;
  constexpr double kDt = 0.001;
  std::vector<float> samples(kSamples + 1);
  std::mt19937 generator(11);
  std::normal_distribution<float> noise(0.0f, 1.0f);
  for (int i = 1; i <= kSamples; ++i) {
    samples[i] = noise(generator) * static_cast<float>(1 + i % 200000 / 50000);
  }
  samples[123457] = 9.0f;
  samples[777777] = -8.5f;
  std::vector<double> x(kSamples), y(kSamples);
  for (int i = 1; i <= kSamples; ++i) {
    x[i - 1] = (i - 1) * kDt;
    y[i - 1] = samples[i];
  }
  auto* reference = new TRChart(&form_);
  reference->SetBounds(0, 0, 400, 300);
  for (TRChart* chart : {chart_, reference}) {
    chart->Scale1X().SetRange(0, (kSamples - 1) * kDt);
    chart->Scale1Y().SetRange(-10, 10);
    chart->ClearGraf();
  }
  chart_->MoveTo(0, samples[1]);
  chart_->Trace(
      {.Values = &samples, .First = 2, .Count = kSamples - 1, .OriginIndex = 1, .Dx = kDt});
  reference->Polyline(x, y);
  chart_->ShowGraf();
  reference->ShowGraf();
  // Every point drawn, so the reference is the exact picture; without smoothing, which would thin
  // out the tips of the reference's spikes, a pixel is either on the line or not.
  reference->graph(0)->setAdaptiveSampling(false);
  for (TRChart* chart : {chart_, reference}) chart->setNotAntialiasedElements(QCP::aeAll);

  ASSERT_EQ(chart_->Items().size(), 1u);
  const TRChartItem& trace = chart_->Items()[0];
  EXPECT_EQ(trace.Kind, TRChartItemKind::Trace);
  ASSERT_EQ(trace.PointCount(), static_cast<size_t>(kSamples));
  EXPECT_EQ(trace.PointX(kSamples - 1), x.back());
  EXPECT_EQ(trace.PointY(123456), 9.0);

  // Where the line jumps between two columns, the two drawings may put the jump into either of
  // them: each column's top and bottom match within a pixel, here or in a neighbouring column.
  // The highest and the lowest row of all, the spikes, match exactly.
  const auto compare = [&](const char* view) {
    const std::vector<std::pair<int, int>> shown =
        Envelope(chart_->CopyToBitmap(), chart_->PlotRect());
    const std::vector<std::pair<int, int>> expected =
        Envelope(reference->CopyToBitmap(), reference->PlotRect());
    ASSERT_EQ(shown.size(), expected.size());
    const auto matches = [](const std::vector<std::pair<int, int>>& a,
                            const std::vector<std::pair<int, int>>& b, size_t column) {
      const auto near = [&](auto end) {
        for (size_t c = std::max<size_t>(column, 1) - 1; c <= column + 1 && c < b.size(); ++c) {
          if (std::abs(a[column].*end - b[c].*end) <= 1) return true;
        }
        return false;
      };
      return near(&std::pair<int, int>::first) && near(&std::pair<int, int>::second);
    };
    for (size_t column = 0; column < shown.size(); ++column) {
      EXPECT_TRUE(matches(shown, expected, column) && matches(expected, shown, column))
          << view << " column " << column << ": " << shown[column].first << ".."
          << shown[column].second << " against " << expected[column].first << ".."
          << expected[column].second;
    }
    const auto extremes = [](const std::vector<std::pair<int, int>>& columns) {
      std::pair<int, int> all{INT_MAX, INT_MIN};
      for (const auto& [top, bottom] : columns) {
        if (top >= 0) all = {std::min(all.first, top), std::max(all.second, bottom)};
      }
      return all;
    };
    EXPECT_EQ(extremes(shown), extremes(expected)) << view;
  };
  compare("whole record");
  for (TRChart* chart : {chart_, reference}) chart->Scale1X().SetRange(123.40, 123.47);
  compare("zoomed in");
}

// The chart reads the samples where they lie: an array that shrank after the drawing is read only
// as far as it goes.
TEST_F(RChartTest, TraceReadsNoSampleItsArrayNoLongerHolds) {
  std::vector<float> samples(1000, 1.0f);
  chart_->ClearGraf();
  chart_->Trace({.Values = &samples, .First = 1, .Count = 999, .Dx = 1.0});
  chart_->ShowGraf();
  EXPECT_EQ(chart_->Items()[0].PointCount(), 1000u);  // the pen's point, then the samples
  samples.resize(10);
  samples.shrink_to_fit();
  EXPECT_EQ(chart_->Items()[0].PointCount(), 10u);
  EXPECT_FALSE(chart_->CopyToBitmap().isNull());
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

// Takes what a painter draws and keeps the texts, as a printer's or a PDF's engine gets them.
class TextRecorder : public QPaintDevice {
 public:
  std::vector<QString> Texts() const { return engine_.texts; }
  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
      case PdmHeight:
        return 2000;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return QPaintDevice::metric(metric);
    }
  }

 private:
  struct Engine : QPaintEngine {
    Engine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override {
      texts.push_back(item.text());
    }
    Type type() const override { return User; }
    std::vector<QString> texts;
  };
  mutable Engine engine_;
};

// Markers of one look are one item on the plot, each still drawn where it stands, on the screen
// as pixels and on a printer as text.
TEST_F(RChartTest, TextsOfOneLookAreOneItemDrawnAtEachPoint) {
  chart_->Scale1X().SetRange(0, 10);
  chart_->Scale1Y().SetRange(0, 10);
  chart_->SetDataColor(clRed);
  const std::vector<QPointF> points{{2, 2}, {5, 8}, {8, 4}};
  for (const QPointF& point : points) chart_->Text(point.x(), point.y(), 8, "o");
  chart_->SetDataColor(clBlue);
  chart_->Text(5, 5, 8, "o");
  chart_->ShowGraf();
  EXPECT_EQ(chart_->Items().size(), 4u);
  EXPECT_EQ(chart_->itemCount(), 2);

  const QImage image = chart_->CopyToBitmap();
  const QRect plot = chart_->PlotRect();
  for (const QPointF& point : points) {
    const QPoint centre(plot.left() + static_cast<int>(point.x() / 10 * plot.width()),
                        plot.bottom() - static_cast<int>(point.y() / 10 * plot.height()));
    bool red = false;
    for (int dy = -6; dy <= 6; ++dy) {
      for (int dx = -6; dx <= 6; ++dx) {
        const QColor pixel = image.pixelColor(centre + QPoint(dx, dy));
        red |= pixel.red() > 150 && pixel.green() < 100 && pixel.blue() < 100;
      }
    }
    EXPECT_TRUE(red) << point.x() << ", " << point.y();
  }

  TextRecorder recorder;
  {
    QPainter painter(&recorder);
    chart_->CopyToPainter(painter, QPoint(0, 0), 1.0, false);
  }
  const std::vector<QString> texts = recorder.Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), QString("o")), 4);
}

// The box of the pixels of `image` that are mostly of the colour channel `channel` (0 red, 2
// blue).
QRect ColouredArea(const QImage& image, int channel) {
  QRect area;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      const int values[3] = {pixel.red(), pixel.green(), pixel.blue()};
      const bool strong = values[channel] > 150;
      const bool others = values[(channel + 1) % 3] < 100 && values[(channel + 2) % 3] < 100;
      if (strong && others) area |= QRect(x, y, 1, 1);
    }
  }
  return area;
}

TEST_F(RChartTest, MarkersOnThePlotsEdgesAreDrawnWholeInsideIt) {
  chart_->Scale1X().SetRange(0, 10);
  chart_->Scale1Y().SetRange(0, 10);
  chart_->SetDataColor(clBlue);
  chart_->Text(5, 5, 8, "x");
  chart_->SetDataColor(clRed);
  for (const QPointF point : {QPointF(0, 0), QPointF(10, 10), QPointF(0.001, 10)}) {
    chart_->Text(point.x(), point.y(), 8, "x");
  }
  chart_->Text(20, 5, 8, "x");  // off the plot: not drawn
  chart_->ShowGraf();
  const QImage image = chart_->CopyToBitmap();
  const QRect plot = chart_->PlotRect();
  const QRect whole = ColouredArea(image, 2);
  ASSERT_FALSE(whole.isEmpty());
  // Each red marker lies in one corner of the plot, whole.
  for (const QRect corner :
       {QRect(plot.left(), plot.center().y(), plot.width() / 2, plot.height()),
        QRect(plot.center().x(), plot.top(), plot.width() / 2, plot.height() / 2),
        QRect(plot.left(), plot.top(), plot.width() / 2, plot.height() / 2)}) {
    const QRect marker = ColouredArea(image.copy(corner), 0);
    ASSERT_FALSE(marker.isEmpty());
    EXPECT_NEAR(marker.width(), whole.width(), 1);
    EXPECT_NEAR(marker.height(), whole.height(), 1);
  }
  EXPECT_TRUE(plot.adjusted(-1, -1, 1, 1).contains(ColouredArea(image, 0)));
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

// The ticks a scale shows now, with their labels.
struct ScaleTicks {
  QVector<double> ticks;
  QVector<QString> labels;
};
ScaleTicks TicksOf(QCPAxis& axis) {
  ScaleTicks shown;
  axis.ticker()->generate(axis.range(), QLocale::c(), 'g', 6, shown.ticks, nullptr, &shown.labels);
  return shown;
}

// Numeric labels at every chart size, from a chart squeezed by the file overview to a full
// screen: neighbouring labels never touch (fewer ticks where the scale is short), and a scale with
// room for them shows at least three.
TEST_F(RChartTest, NumberTickLabelsNeverCollide) {
  const std::pair<double, double> ranges[] = {{0, 1},   {0, 1.9995}, {-0.00104341, 0.00104341},
                                              {0, 250}, {0, 4095.5}, {-3.5e5, 3.5e5}};
  const QSize sizes[] = {{90, 60}, {150, 80}, {220, 100}, {300, 137}, {435, 137}, {900, 400}};
  for (const QSize& size : sizes) {
    chart_->SetBounds(0, 0, size.width(), size.height());
    const QRect plot = chart_->PlotRect();
    for (const auto& [low, high] : ranges) {
      SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()) + " " +
                   std::to_string(low) + ".." + std::to_string(high));
      chart_->Scale1X().SetRange(low, high);
      chart_->Scale1Y().SetRange(low, high);
      for (QCPAxis* axis : {chart_->xAxis, chart_->yAxis}) {
        const bool horizontal = axis == chart_->xAxis;
        const int length = horizontal ? plot.width() : plot.height();
        const ScaleTicks shown = TicksOf(*axis);
        const QFontMetrics metrics(axis->tickLabelFont());
        for (qsizetype i = 1; i < shown.ticks.size(); ++i) {
          const double apart = (shown.ticks[i] - shown.ticks[i - 1]) / (high - low) * length;
          const double needed = horizontal ? (metrics.horizontalAdvance(shown.labels[i - 1]) +
                                              metrics.horizontalAdvance(shown.labels[i])) /
                                                 2.0
                                           : metrics.height();
          EXPECT_GT(apart, needed)
              << shown.labels[i - 1].toStdString() << " | " << shown.labels[i].toStdString();
        }
        if (length >= 200) {
          EXPECT_GE(shown.ticks.size(), 3);
        }
      }
    }
  }
}

// A chart squeezed while the file overview is shown and grown again when it is hidden shows the
// ticks of its new size.
TEST_F(RChartTest, AScaleThatGrowsGetsItsTicksBack) {
  chart_->Scale1Y().SetRange(-0.00077333, 0.00077333);
  chart_->SetBounds(0, 0, 400, 60);
  const qsizetype squeezed = TicksOf(*chart_->yAxis).ticks.size();
  chart_->SetBounds(0, 0, 400, 300);
  EXPECT_GE(TicksOf(*chart_->yAxis).ticks.size(), 3);
  EXPECT_GT(TicksOf(*chart_->yAxis).ticks.size(), squeezed);
}

// A caption too long for its chart ends in "..." inside the chart, and the whole caption with all
// its values is the chart's tooltip; a caption that fits has none.
TEST_F(RChartTest, AShortenedCaptionKeepsItsValuesInTheTooltip) {
  const std::string caption =
      "x-component vmax: 0.00104 mm/s - ZC: 55.6 Hz - KBFMax: 0.0012 - RMSmax: 0.0004";
  chart_->SetCaption(caption);
  chart_->SetBounds(0, 0, 300, 150);
  chart_->grab();
  EXPECT_EQ(chart_->toolTip().toStdString(), caption);
  chart_->SetBounds(0, 0, 1200, 150);
  chart_->grab();
  EXPECT_TRUE(chart_->toolTip().isEmpty());
}

// Requests to draw again are gathered into one replot once the event loop runs; a replot that has
// run since (as a resize runs one) leaves nothing to do, and a chart out of sight draws when shown.
TEST_F(RChartTest, AChartIsDrawnOnceWhenItsWindowFirstShows) {
  TForm window;
  window.resize(300, 200);
  TRChart& chart = *new TRChart(&window);
  chart.SetBounds(0, 0, 300, 200);
  chart.Line(0, 0, 1, 1);
  chart.ShowGraf();
  int replots = 0;
  QObject::connect(&chart, &QCustomPlot::afterReplot, [&replots] { ++replots; });
  window.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(replots, 1);
  const QImage drawn = chart.grab().toImage();
  const QRect plot = chart.PlotRect();
  EXPECT_NE(drawn.pixelColor(plot.left(), plot.center().y()), QColor(Qt::white))
      << "the frame is drawn";
}

TEST_F(RChartTest, QueuedRequestsReplotOnceWhenInSight) {
  struct Case {
    const char* name;
    bool replotBetween;
    bool shown;
    int replots;
  };
  for (const Case c :
       {Case{"two requests", false, true, 1}, Case{"a replot between", true, true, 1},
        Case{"out of sight", false, false, 0}}) {
    SCOPED_TRACE(c.name);
    TForm window;
    window.resize(300, 200);
    TRChart& chart = *new TRChart(&window);
    chart.SetBounds(0, 0, 300, 200);
    if (c.shown) window.show();
    QCoreApplication::processEvents();
    int replots = 0;
    QObject::connect(&chart, &QCustomPlot::afterReplot, [&replots] { ++replots; });
    chart.Line(0, 0, 1, 1);
    chart.ShowGraf();
    chart.ClearGraf();
    if (c.replotBetween) chart.replot();
    QCoreApplication::processEvents();
    EXPECT_EQ(replots, c.replots);
    if (!c.shown) {
      window.show();
      EXPECT_EQ(replots, 1) << "drawn when shown";
    }
  }
}

// The zoom window's frame is drawn above the curves while it is dragged, and is gone once the
// chart shows the window.
TEST_F(RChartTest, ZoomWindowFrameShowsOverTheCurvesWhileDragged) {
  chart_->Scale1X().SetRange(0, 10);
  chart_->Scale1Y().SetRange(-1, 1);
  chart_->SetDataColor(clRed);
  chart_->SetLineWidth(3);
  chart_->Line(0, 0, 10, 0);
  chart_->ShowGraf();
  chart_->SetMouseAction(TMouseAction::maZoomWind);
  form_.resize(400, 300);
  form_.show();
  QCoreApplication::processEvents();
  const QRect plot = chart_->PlotRect();
  const QPoint from(plot.left() + plot.width() / 4, plot.top() + 10);
  const QPoint to(plot.left() + plot.width() / 2, plot.bottom() - 10);
  auto send = [this](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, chart_->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(chart_, &event);
  };
  send(QEvent::MouseButtonPress, from, Qt::LeftButton);
  send(QEvent::MouseMove, to, Qt::LeftButton);
  const QImage dragged = chart_->grab().toImage();
  // The frame's left edge crosses the red curve at mid height, away from the edge both are grey.
  const int frameX = from.x();
  const int curveY = plot.center().y();
  EXPECT_NE(dragged.pixelColor(frameX, curveY + 20), QColor(Qt::white)) << "the frame is drawn";
  EXPECT_GT(dragged.pixelColor(frameX + 5, curveY).red(), 200) << "the curve stays beneath";
  send(QEvent::MouseButtonRelease, to, Qt::NoButton);
  EXPECT_NEAR(chart_->Scale1X().RangeLow(), 2.5, 0.1);
  EXPECT_NEAR(chart_->Scale1X().RangeHigh(), 5.0, 0.1);
  QCoreApplication::processEvents();
  const QImage zoomed = chart_->grab().toImage();
  EXPECT_EQ(zoomed.pixelColor(frameX, curveY + 20), QColor(Qt::white)) << "no frame is left";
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
