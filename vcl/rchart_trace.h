// A trace item on QCustomPlot: the samples stay in the caller's array, and each repaint draws the
// points that the plot's pixel columns can show, decimated from the samples in the shown key
// range. The decimated points are kept until the range or the plot's width changes, so a repaint
// without a zoom touches no sample at all.
#pragma once

#include <qcustomplot.h>

#include <vector>

#include "vcl/core/trace_decimation.h"
#include "vcl/rchart_items.h"

namespace tembrix {

class RChartTrace : public QCPAbstractPlottable {
 public:
  RChartTrace(QCPAxis* keyAxis, QCPAxis* valueAxis, const TRChartItem& item);

  double selectTest(const QPointF& pos, bool onlySelectable,
                    QVariant* details = nullptr) const override;
  QCPRange getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
  QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                         const QCPRange& inKeyRange = QCPRange()) const override;

 protected:
  void draw(QCPPainter* painter) override;
  void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override;

 private:
  // Makes shown_ for the key axis' range and length.
  void Decimate(const QCPAxis& keyAxis);

  TracePoint pen_;
  TRChartSamples samples_;
  std::vector<TracePoint> shown_;
  QCPRange shownRange_;
  int shownLength_ = -1;
  int64_t shownHeld_ = -1;
  QPolygonF pixels_;
};

}  // namespace tembrix
