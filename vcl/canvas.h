// A drawing surface with the VCL canvas's operations: pen, brush and font attributes, MoveTo and
// LineTo (the end point is not drawn), FillRect, TextOut on the brush colour, text measures in the
// surface's own font, and bitmap copies. It paints on a picture or, while a print job is open, on
// the printer's page.
#pragma once

#include <QImage>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <functional>
#include <string>
#include <vector>

#include "vcl/graphics.h"

class QPaintDevice;
class QPainter;

namespace tembrix {

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = TPenStyle::psSolid;
};

enum class TBrushStyle { bsSolid, bsClear };

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::bsSolid;
};

class TCanvas {
 public:
  TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  // Each operation paints on `device` with a painter of its own.
  void SetDevice(QPaintDevice* device) { device_ = device; }
  // Operations paint through `painter`, which stays open between them (a print job's page);
  // nullptr returns to the device.
  void SetPainter(QPainter* painter) { painter_ = painter; }

  TFont& Font() { return font_; }
  TPen& Pen() { return pen_; }
  TBrush& Brush() { return brush_; }
  QPoint PenPos() const { return penPos_; }

  void MoveTo(int x, int y) { penPos_ = QPoint(x, y); }
  void LineTo(int x, int y);
  // Each line as MoveTo(p1) and LineTo(p2) would draw it, all in one painting; the pen ends at the
  // last line's end.
  void Lines(const std::vector<QLine>& lines);
  void FillRect(const QRect& rect);
  void TextOut(int x, int y, const std::string& text);
  // Measured with the fonts that draw `text`: the canvas's font and the fallbacks for the
  // characters it lacks.
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;
  void Draw(int x, int y, const QImage& image);
  void StretchDraw(const QRect& rect, const QImage& image);
  // Copies `sourceRect` of `source` into `destRect`, stretched where the sizes differ.
  void CopyRect(const QRect& destRect, const QImage& source, const QRect& sourceRect);

  // Runs after every operation that painted (a picture's control repaints then).
  std::function<void()> OnChange;

 private:
  void Paint(const std::function<void(QPainter&)>& operation);
  QPaintDevice* MeasuringDevice() const;

  QPaintDevice* device_ = nullptr;
  QPainter* painter_ = nullptr;
  TFont font_;
  TPen pen_;
  TBrush brush_;
  QPoint penPos_;
};

// A new picture of `width` x `height` pixels filled with `color`.
QImage NewBitmap(int width, int height, TColor color = clWhite);

}  // namespace tembrix
