// One scale (axis) of a chart: range, visibility, caption, labels and ticks. Scale1X is the
// horizontal scale at the bottom, Scale1Y the vertical one at the left.
#pragma once

#include <functional>
#include <string>

#include "vcl/graphics.h"

class QCPAxis;

namespace tembrix {

class TRChart;

// Numbers, date-times (values in days since 30.12.1899, labelled with date and time), or the
// user's tick texts.
enum class TLabelType { ftNum, ftDateTime, ftUserText };
enum class TCaptionAlignment { taLeftJustify, taCenter, taRightJustify };

// Pixels along a scale: the whole chart's length, and the plot area's, where the labels stand.
struct ScaleLengths {
  int control = 0;
  int plot = 0;
};

class TRScale {
 public:
  TRScale(TRChart& chart, QCPAxis& axis);
  TRScale(const TRScale&) = delete;
  TRScale& operator=(const TRScale&) = delete;

  // The range as set, or as the user's zoom or pan left it. A range of no width (or a reversed
  // one) is kept as set and shown widened, so reading it back gives what was set.
  double RangeLow() const { return low_; }
  double RangeHigh() const { return high_; }
  void SetRangeLow(double low) { SetRange(low, high_); }
  void SetRangeHigh(double high) { SetRange(low_, high); }
  void SetRange(double low, double high);

  // A hidden scale shows no ticks and labels; its axis line stays as the plot's frame.
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Logarithmic() const { return logarithmic_; }
  void SetLogarithmic(bool logarithmic);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  TCaptionAlignment CaptionAlignment() const { return captionAlignment_; }
  void SetCaptionAlignment(TCaptionAlignment alignment);
  // Horizontal scale: pixels from the plot's bottom edge down to the caption's top. Vertical
  // scale: pixels from the plot's top edge up to the caption's top.
  int CaptionPosY() const { return captionPosY_; }
  void SetCaptionPosY(int pixels);
  // The font of the caption and the tick labels.
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }

  TLabelType LabelType() const { return labelType_; }
  void SetLabelType(TLabelType type);
  // Labels separated by '|', one per whole scale value from the range's lower end on.
  const std::string& UserTickText() const { return userTickText_; }
  void SetUserTickText(const std::string& text);
  // The least number of ticks the scale shows (as far as the scale's length allows).
  int MinTicks() const { return minTicks_; }
  void SetMinTicks(int ticks);

 private:
  friend class TRChart;

  void ApplyRange();
  void ApplyTicker();
  // The chart's and the plot area's length along the scale, as they are when asked.
  std::function<ScaleLengths()> Lengths() const;
  void ApplyLook();
  // The user's zoom or pan moved the axis.
  void AxisMoved(double low, double high);

  TRChart& chart_;
  QCPAxis& axis_;
  double low_ = 0.0;
  double high_ = 1.0;
  bool visible_ = true;
  bool logarithmic_ = false;
  std::string caption_;
  TCaptionAlignment captionAlignment_ = TCaptionAlignment::taLeftJustify;
  int captionPosY_ = 15;
  TFont font_;
  TLabelType labelType_ = TLabelType::ftNum;
  std::string userTickText_;
  int minTicks_ = 3;
  bool applyingRange_ = false;
};

}  // namespace tembrix
