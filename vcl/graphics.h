// Colours, pen styles and fonts as the program's windows and stored settings know them.
#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <cstdint>
#include <functional>
#include <string>

namespace tembrix {

// A colour in the platform's blue-green-red order ($FF0000 is blue), as the settings file stores
// it; values with the top byte $FF name system colours that follow the desktop palette.
using TColor = int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clWindowText = static_cast<TColor>(0xFF000008);
inline constexpr TColor clWindow = static_cast<TColor>(0xFF000005);
inline constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000F);
inline constexpr TColor clNone = 0x1FFFFFFF;

// From red, green and blue components (0..255 each).
constexpr TColor RGBColor(int red, int green, int blue) {
  return static_cast<TColor>((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF));
}
// System colours resolve through the application palette; clNone is transparent.
QColor ToQColor(TColor color);
// The plain colour of `color` (its alpha is dropped).
TColor FromQColor(const QColor& color);

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
Qt::PenStyle ToQtPenStyle(TPenStyle style);

struct TFontStyles {
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  bool operator==(const TFontStyles&) const = default;
};

// A font object that windows share: charts own theirs, and a change to any attribute reaches the
// owner at once through OnChange. Size is in points; Height in pixels at 96 pixels per inch.
class TFont {
 public:
  TFont() = default;
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);
  int Size() const { return size_; }
  void SetSize(int points);
  int Height() const;
  void SetHeight(int pixels);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  const TFontStyles& Style() const { return style_; }
  void SetStyle(const TFontStyles& style);
  // Copies name, size, colour and style from `other`.
  void Assign(const TFont& other);

  QFont ToQFont() const;
  QColor QtColor() const { return ToQColor(color_); }

  // Set by the font's owner; runs after every change, not when a value is set to what it is.
  std::function<void()> OnChange;

 private:
  void Changed();

  std::string name_ = "Tahoma";
  int size_ = 8;
  TColor color_ = clWindowText;
  TFontStyles style_;
};

}  // namespace tembrix
