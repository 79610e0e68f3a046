// Text items of one look (font, colour, text) on QCustomPlot as one item: each text is centred on
// its point in plot coordinates, as a QCPItemText centres it. The text is laid out once per
// repaint and drawn as text at every point, so a printer or a PDF keeps it as text; a thousand
// markers repaint without a thousand items to lay out, clip and sort.
#pragma once

#include <qcustomplot.h>

#include <QStaticText>
#include <vector>

namespace tembrix {

class RChartTexts : public QCPAbstractItem {
 public:
  RChartTexts(QCustomPlot* plot, const QFont& font, const QColor& colour, const QString& text);

  void Add(double x, double y) { points_.emplace_back(x, y); }

  double selectTest(const QPointF& pos, bool onlySelectable,
                    QVariant* details = nullptr) const override;

 protected:
  void draw(QCPPainter* painter) override;

 private:
  QFont font_;
  QColor colour_;
  QStaticText text_;
  std::vector<QPointF> points_;
};

}  // namespace tembrix
