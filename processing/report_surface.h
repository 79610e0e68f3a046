// Where a report page's text goes: the screen page, a printer page or, in tests, a recording.
// Text is measured and drawn in the surface's current font, whose style and size the page
// composition switches.
#pragma once

#include <string>

namespace tembrix {

class ReportSurface {
 public:
  virtual ~ReportSurface() = default;
  virtual bool Bold() const = 0;
  virtual void SetBold(bool bold) = 0;
  virtual int FontSize() const = 0;
  virtual void SetFontSize(int size) = 0;
  virtual int TextWidth(const std::string& text) = 0;
  virtual int TextHeight(const std::string& text) = 0;
  // `text` with its top left corner at (x, y), in surface pixels.
  virtual void TextOut(int x, int y, const std::string& text) = 0;
};

}  // namespace tembrix
