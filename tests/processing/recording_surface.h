// A report surface that records what is drawn, with simple metrics: every character is 6 pixels
// wide at size 10 (7 in bold) and a text is as high as its font size.
#pragma once

#include <string>
#include <vector>

#include "processing/report_surface.h"

namespace tembrix {

struct DrawnText {
  int x, y;
  std::string text;
  bool bold;
  int size;
};

class RecordingSurface : public ReportSurface {
 public:
  bool Bold() const override { return bold_; }
  void SetBold(bool bold) override { bold_ = bold; }
  int FontSize() const override { return size_; }
  void SetFontSize(int size) override { size_ = size; }
  int TextWidth(const std::string& text) override {
    return static_cast<int>(text.size()) * (bold_ ? 7 : 6) * size_ / 10;
  }
  int TextHeight(const std::string&) override { return size_; }
  void TextOut(int x, int y, const std::string& text) override {
    drawn.push_back({x, y, text, bold_, size_});
  }

  // The first text drawn that equals `text`; fails the test when there is none.
  const DrawnText& Find(const std::string& text) const;
  bool Has(const std::string& text) const;

  std::vector<DrawnText> drawn;

 private:
  bool bold_ = false;
  int size_ = 10;
};

}  // namespace tembrix
