/*
 * Icon engine that loads a standard style picture lazily: first the style's single standard
 * pixmap, and the style's full multi-size icon only when a request needs more pixels than that
 * pixmap has. Painting, pixmap and size requests all go through Picture, which caches both icons
 * in the engine.
 */
#include "vcl/standard_glyph.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace tembrix {
namespace {

class StandardGlyphEngine : public QIconEngine {
 public:
  explicit StandardGlyphEngine(QStyle::StandardPixmap picture) : picture_(picture) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // The rect is in logical units, so the pixels needed are the rect scaled by the device pixel
    // ratio, e.g. 16x16 at ratio 2 asks for 32x32.
    const QSize pixels = rect.size() * painter->device()->devicePixelRatio();
    Picture(pixels).paint(painter, rect, Qt::AlignCenter, mode, state);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Picture(size).pixmap(size, mode, state);
  }

  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Picture(size).actualSize(size, mode, state);
  }

  QIconEngine* clone() const override { return new StandardGlyphEngine(*this); }

 private:
  // The small picture where it has the pixels `size` asks for, else the style's every size.
  const QIcon& Picture(const QSize& size) {
    if (small_.isNull()) small_ = QIcon(QApplication::style()->standardPixmap(picture_));
    // An icon with no sizes gives an empty size here, so any request with a positive width or
    // height then falls through to the full icon.
    const QSize smallSize = small_.availableSizes().value(0);
    if (size.width() <= smallSize.width() && size.height() <= smallSize.height()) return small_;
    if (all_.isNull()) all_ = QApplication::style()->standardIcon(picture_);
    return all_;
  }

  QStyle::StandardPixmap picture_;
  QIcon small_;
  QIcon all_;
};

}  // namespace

QIcon StandardGlyph(QStyle::StandardPixmap picture) {
  return QIcon(new StandardGlyphEngine(picture));
}

}  // namespace tembrix
