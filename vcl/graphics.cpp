/*
 * Translates the program's stored colours, pen styles and font attributes into Qt's types. A
 * TColor keeps red in its low byte, and a value with the whole top byte set is looked up in the
 * application palette. TFont's setters and Assign call Changed only when a value really differs,
 * so OnChange fires once per actual change.
 */
#include "vcl/graphics.h"

#include <QGuiApplication>
#include <QPalette>
#include <cmath>
#include <cstdlib>

namespace tembrix {

namespace {
constexpr uint32_t kSystemColorFlag = 0xFF000000;

// Only clWindow's low byte (5) and clBtnFace's (15) have their own palette roles; every other
// index, clWindowText's 8 among them, gets WindowText.
QColor SystemColor(uint32_t index) {
  const QPalette palette = QGuiApplication::palette();
  switch (index) {
    case 5:
      return palette.color(QPalette::Base);
    case 15:
      return palette.color(QPalette::Button);
    default:
      return palette.color(QPalette::WindowText);
  }
}

// The VCL's MulDiv: rounds halves away from zero.
int MulDiv(int number, int numerator, int denominator) {
  // Computed in double so the product cannot overflow int; std::lround then rounds halves away
  // from zero.
  return static_cast<int>(std::lround(static_cast<double>(number) * numerator / denominator));
}
}  // namespace

QColor ToQColor(TColor color) {
  // clNone is tested first: its top byte is not the system flag, so it would otherwise decode as a
  // plain colour.
  if (color == clNone) return QColor(Qt::transparent);
  const auto bits = static_cast<uint32_t>(color);
  if ((bits & kSystemColorFlag) == kSystemColorFlag) return SystemColor(bits & 0xFF);
  return QColor(static_cast<int>(bits & 0xFF), static_cast<int>(bits >> 8 & 0xFF),
                static_cast<int>(bits >> 16 & 0xFF));
}

TColor FromQColor(const QColor& color) {
  return RGBColor(color.red(), color.green(), color.blue());
}

Qt::PenStyle ToQtPenStyle(TPenStyle style) {
  switch (style) {
    case TPenStyle::psDash:
      return Qt::DashLine;
    case TPenStyle::psDot:
      return Qt::DotLine;
    case TPenStyle::psDashDot:
      return Qt::DashDotLine;
    case TPenStyle::psDashDotDot:
      return Qt::DashDotDotLine;
    case TPenStyle::psClear:
      return Qt::NoPen;
    case TPenStyle::psSolid:
      break;
  }
  return Qt::SolidLine;
}

void TFont::SetName(const std::string& name) {
  if (name == name_) return;
  name_ = name;
  Changed();
}

void TFont::SetSize(int points) {
  if (points == size_) return;
  size_ = points;
  Changed();
}

// At 96 pixels per inch the default 8 points gives 10.67, rounded to 11 pixels.
int TFont::Height() const { return MulDiv(size_, 96, 72); }

// The sign is dropped, so -11 and 11 both give 8.25, rounded to 8 points.
void TFont::SetHeight(int pixels) { SetSize(MulDiv(std::abs(pixels), 72, 96)); }

void TFont::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void TFont::SetStyle(const TFontStyles& style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

void TFont::Assign(const TFont& other) {
  // As the setters do, a font that stays as it is tells no one: its charts are not drawn again.
  if (name_ == other.name_ && size_ == other.size_ && color_ == other.color_ &&
      style_ == other.style_) {
    return;
  }
  name_ = other.name_;
  size_ = other.size_;
  color_ = other.color_;
  style_ = other.style_;
  Changed();
}

QFont TFont::ToQFont() const {
  QFont font(QString::fromStdString(name_));
  // A size of 0 or less has no point size in Qt; it falls back to the smallest readable one.
  font.setPointSize(size_ > 0 ? size_ : 1);
  font.setBold(style_.Bold);
  font.setItalic(style_.Italic);
  font.setUnderline(style_.Underline);
  font.setStrikeOut(style_.StrikeOut);
  return font;
}

void TFont::Changed() {
  if (OnChange) OnChange();
}

}  // namespace tembrix
