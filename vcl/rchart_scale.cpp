#include "vcl/rchart_scale.h"

#include <qcustomplot.h>

#include <QDateTime>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

#include "vcl/rchart.h"

namespace tembrix {

namespace {
constexpr double kMinute = 1.0 / 1440.0;

constexpr double kHour = 1.0 / 24.0;

// The label of a date-time tick: the time of day within a day, the date and the time when the
// span crosses days, the date alone when the ticks are whole days apart.
QString DateTimeFormat(double step, double span) {
  if (step >= 1.0) return "dd.MM.yy";
  if (span >= 1.0) return "dd.MM.yy\nhh:mm";
  return span >= kHour ? "hh:mm" : "hh:mm:ss";
}

// Horizontal labels need more room than vertical ones.
int PixelsPerTick(const QCPAxis& axis) { return axis.orientation() == Qt::Horizontal ? 70 : 30; }

// The number of ticks a scale asks for: at least `minTicks` as far as the chart's length allows.
int WantedTicks(const QCPAxis& axis, const ScaleLengths& lengths, int minTicks) {
  const int room = std::max(2, lengths.control / PixelsPerTick(axis));
  return std::min(std::max(minTicks, 5), room);
}

// A ticker that asks for the scale's lengths each time it lays the ticks out, so a scale that was
// resized (a chart growing back when the file overview is hidden) gets the ticks of its new size.
class ResizingTicker : public QCPAxisTicker {
 public:
  ResizingTicker(const QCPAxis& axis, std::function<ScaleLengths()> lengths, int minTicks)
      : axis_(axis), lengths_(std::move(lengths)), minTicks_(minTicks) {}

 protected:
  // Sets the number of ticks the scale's length asks for; returns the plot area's length.
  int TakeLengths() {
    const ScaleLengths lengths = lengths_();
    setTickCount(WantedTicks(axis_, lengths, minTicks_));
    return lengths.plot;
  }

  const QCPAxis& axis_;

 private:
  std::function<ScaleLengths()> lengths_;
  int minTicks_;
};

// Ticks on date-times in days since 30.12.1899, at steps a clock or a calendar knows, and never
// closer than their labels are wide.
class DateTimeTicker : public ResizingTicker {
 public:
  using ResizingTicker::ResizingTicker;

 protected:
  double getTickStep(const QCPRange& range) override {
    const int room = TakeLengths();
    static constexpr std::array<double, 18> kSteps = {
        kMinute, 2 * kMinute, 5 * kMinute, 10 * kMinute, 15 * kMinute, 30 * kMinute,
        kHour,   2 * kHour,   3 * kHour,   6 * kHour,    12 * kHour,   1.0,
        2.0,     7.0,         14.0,        30.4375,      91.3125,      365.25};
    const double wanted = range.size() / std::max(1, tickCount());
    for (double step : kSteps) {
      if (step >= wanted && LabelsFit(step, range.size(), room)) return step;
    }
    return cleanMantissa(std::max(wanted, 365.25) / 365.25) * 365.25;
  }

  QString getTickLabel(double tick, const QLocale&, QChar, int) override {
    static const QDateTime kEpoch(QDate(1899, 12, 30), QTime(0, 0));
    const QDateTime at = kEpoch.addMSecs(std::llround(tick * 86400000.0));
    return at.toString(DateTimeFormat(step_, span_));
  }

  QVector<double> createTickVector(double tickStep, const QCPRange& range) override {
    step_ = tickStep;
    span_ = range.size();
    return QCPAxisTicker::createTickVector(tickStep, range);
  }

 private:
  // Whether the ticks of `step` leave each label its width and a gap of two blanks along the
  // time axis.
  bool LabelsFit(double step, double span, int room) const {
    if (axis_.orientation() != Qt::Horizontal) return true;
    const QFontMetrics metrics(axis_.tickLabelFont());
    const QString sample =
        QDateTime(QDate(2000, 12, 28), QTime(20, 58, 58)).toString(DateTimeFormat(step, span));
    int widest = 0;
    for (const QString& line : sample.split('\n')) {
      widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    const double ticks = span / step + 1.0;
    return ticks * (widest + metrics.horizontalAdvance("  ")) <= room;
  }

  double step_ = 0.0;
  double span_ = 0.0;
};

// Numbers at readable steps (1, 2, 2.5 or 5 times a power of ten), as many as the scale asks for
// while no two labels touch: a short scale gets fewer ticks rather than labels that run together
// ("0 0.250.50.75 1").
class NumberTicker : public ResizingTicker {
 public:
  using ResizingTicker::ResizingTicker;

 protected:
  double getTickStep(const QCPRange& range) override {
    const int room = TakeLengths();
    double step = QCPAxisTicker::getTickStep(range);
    // The step at least doubles every two rounds, so this ends after a few.
    for (int larger = 0; larger < 64 && !LabelsFit(step, range, room); ++larger) {
      step = NextReadableStep(step);
    }
    return step;
  }

 private:
  static double NextReadableStep(double step) {
    const double magnitude = std::pow(10.0, std::floor(std::log10(step)));
    for (double mantissa : {2.0, 2.5, 5.0}) {
      if (mantissa * magnitude > step * (1.0 + 1e-9)) return mantissa * magnitude;
    }
    return 10.0 * magnitude;
  }

  // Whether neighbouring labels of the ticks of `step` keep a gap: two blanks along a horizontal
  // scale, a few pixels between lines along a vertical one.
  bool LabelsFit(double step, const QCPRange& range, int room) {
    if (!(step > 0) || !(range.size() > 0) || room <= 0) return true;
    const double spacing = step / range.size() * room;
    const QFontMetrics metrics(axis_.tickLabelFont());
    if (axis_.orientation() != Qt::Horizontal) return spacing >= metrics.height() + 2;
    const QString format = axis_.numberFormat();
    const QChar formatChar = format.isEmpty() ? QChar('g') : format.at(0);
    const QLocale locale = axis_.parentPlot()->locale();
    const double first = std::ceil(range.lower / step) * step;
    int widest = 0;
    for (double tick = first; tick <= range.upper + step * 1e-9; tick += step) {
      const QString label = getTickLabel(tick, locale, formatChar, axis_.numberPrecision());
      widest = std::max(widest, metrics.horizontalAdvance(label));
    }
    return spacing >= widest + metrics.horizontalAdvance("  ");
  }
};

}  // namespace

TRScale::TRScale(TRChart& chart, QCPAxis& axis) : chart_(chart), axis_(axis) {
  font_.OnChange = [this] { ApplyLook(); };
  QObject::connect(&axis_, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), &chart_,
                   [this](const QCPRange& range) { AxisMoved(range.lower, range.upper); });
  ApplyRange();
  ApplyTicker();
  ApplyLook();
}

void TRScale::SetRange(double low, double high) {
  low_ = low;
  high_ = high;
  ApplyRange();
  if (labelType_ == TLabelType::ftUserText) ApplyTicker();
  chart_.ScaleChanged();
}

void TRScale::SetVisible(bool visible) {
  visible_ = visible;
  ApplyLook();
}

void TRScale::SetLogarithmic(bool logarithmic) {
  logarithmic_ = logarithmic;
  axis_.setScaleType(logarithmic ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
  ApplyTicker();
  ApplyRange();
  chart_.ScaleChanged();
}

void TRScale::SetCaption(const std::string& caption) {
  caption_ = caption;
  chart_.ScaleChanged();
}

void TRScale::SetCaptionAlignment(TCaptionAlignment alignment) {
  captionAlignment_ = alignment;
  chart_.ScaleChanged();
}

void TRScale::SetCaptionPosY(int pixels) {
  captionPosY_ = pixels;
  chart_.ScaleChanged();
}

void TRScale::SetLabelType(TLabelType type) {
  labelType_ = type;
  ApplyTicker();
  chart_.ScaleChanged();
}

void TRScale::SetUserTickText(const std::string& text) {
  userTickText_ = text;
  ApplyTicker();
  chart_.ScaleChanged();
}

void TRScale::SetMinTicks(int ticks) {
  minTicks_ = ticks;
  ApplyTicker();
  chart_.ScaleChanged();
}

void TRScale::ApplyRange() {
  double low = std::min(low_, high_);
  double high = std::max(low_, high_);
  if (!(high > low)) {
    low -= 0.5;
    high += 0.5;
  }
  applyingRange_ = true;
  axis_.setRange(low, high);
  applyingRange_ = false;
}

void TRScale::ApplyTicker() {
  QSharedPointer<QCPAxisTicker> ticker;
  switch (labelType_) {
    case TLabelType::ftUserText: {
      auto texts = QSharedPointer<QCPAxisTickerText>::create();
      const QStringList labels = QString::fromStdString(userTickText_).split('|');
      for (qsizetype i = 0; i < labels.size(); ++i) {
        texts->addTick(low_ + static_cast<double>(i), labels[i]);
      }
      ticker = texts;
      break;
    }
    case TLabelType::ftDateTime:
      ticker = QSharedPointer<DateTimeTicker>::create(axis_, Lengths(), minTicks_);
      break;
    case TLabelType::ftNum:
      if (logarithmic_) {
        ticker = QSharedPointer<QCPAxisTickerLog>::create();
        ticker->setTickCount(WantedTicks(axis_, Lengths()(), minTicks_));
      } else {
        ticker = QSharedPointer<NumberTicker>::create(axis_, Lengths(), minTicks_);
      }
      break;
  }
  axis_.setTicker(ticker);
}

std::function<ScaleLengths()> TRScale::Lengths() const {
  if (axis_.orientation() == Qt::Horizontal) {
    return [this] { return ScaleLengths{chart_.width(), chart_.PlotRect().width()}; };
  }
  return [this] { return ScaleLengths{chart_.height(), chart_.PlotRect().height()}; };
}

void TRScale::ApplyLook() {
  axis_.setTickLabelFont(font_.ToQFont());
  axis_.setTickLabelColor(font_.QtColor());
  axis_.setTicks(visible_);
  axis_.setSubTicks(visible_ && labelType_ == TLabelType::ftNum);
  axis_.setTickLabels(visible_);
  chart_.ScaleChanged();
}

void TRScale::AxisMoved(double low, double high) {
  if (applyingRange_) return;
  low_ = low;
  high_ = high;
}

}  // namespace tembrix
