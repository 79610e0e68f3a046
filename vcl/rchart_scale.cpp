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

// Ticks on date-times in days since 30.12.1899, at steps a clock or a calendar knows, and never
// closer than their labels are wide.
class DateTimeTicker : public QCPAxisTicker {
 public:
  // `room` is the length of the axis in pixels.
  DateTimeTicker(const QCPAxis& axis, std::function<int()> room)
      : axis_(axis), room_(std::move(room)) {}

 protected:
  double getTickStep(const QCPRange& range) override {
    static constexpr std::array<double, 18> kSteps = {
        kMinute, 2 * kMinute, 5 * kMinute, 10 * kMinute, 15 * kMinute, 30 * kMinute,
        kHour,   2 * kHour,   3 * kHour,   6 * kHour,    12 * kHour,   1.0,
        2.0,     7.0,         14.0,        30.4375,      91.3125,      365.25};
    const double wanted = range.size() / std::max(1, tickCount());
    for (double step : kSteps) {
      if (step >= wanted && LabelsFit(step, range.size())) return step;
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
  bool LabelsFit(double step, double span) const {
    if (axis_.orientation() != Qt::Horizontal) return true;
    const QFontMetrics metrics(axis_.tickLabelFont());
    const QString sample =
        QDateTime(QDate(2000, 12, 28), QTime(20, 58, 58)).toString(DateTimeFormat(step, span));
    int widest = 0;
    for (const QString& line : sample.split('\n')) {
      widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    const double ticks = span / step + 1.0;
    return ticks * (widest + metrics.horizontalAdvance("  ")) <= room_();
  }

  const QCPAxis& axis_;
  std::function<int()> room_;
  double step_ = 0.0;
  double span_ = 0.0;
};

// Horizontal labels need more room than vertical ones.
int PixelsPerTick(const QCPAxis& axis) { return axis.orientation() == Qt::Horizontal ? 70 : 30; }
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
      ticker = QSharedPointer<DateTimeTicker>::create(axis_,
                                                      [this] { return chart_.PlotRect().width(); });
      break;
    case TLabelType::ftNum:
      ticker = logarithmic_ ? QSharedPointer<QCPAxisTicker>(new QCPAxisTickerLog)
                            : QSharedPointer<QCPAxisTicker>::create();
      break;
  }
  const int length = axis_.orientation() == Qt::Horizontal ? chart_.width() : chart_.height();
  const int room = std::max(2, length / PixelsPerTick(axis_));
  ticker->setTickCount(std::min(std::max(minTicks_, 5), room));
  axis_.setTicker(ticker);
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
