// A scrolled area whose page size comes from its scroll bars' ranges (no automatic scrolling):
// children created with the scroll box as parent sit on the page, and aligned children fill it.
#pragma once

#include <QScrollArea>
#include <QScrollBar>
#include <functional>

#include "vcl/control.h"

namespace tembrix {

// One scroll bar of a scroll box: Range is the page extent in pixels, Position the scrolled offset.
class TControlScrollBar {
 public:
  TControlScrollBar(QScrollBar& bar, std::function<void()> rangeChanged)
      : bar_(bar), rangeChanged_(std::move(rangeChanged)) {}

  int Range() const { return range_; }
  void SetRange(int range);
  int Position() const { return bar_.value(); }
  void SetPosition(int position) { bar_.setValue(position); }

 private:
  QScrollBar& bar_;
  std::function<void()> rangeChanged_;
  int range_ = 0;
};

class TScrollBox : public QScrollArea, public TControl {
 public:
  explicit TScrollBox(QWidget* parent);

  TControlScrollBar& HorzScrollBar() { return horz_; }
  TControlScrollBar& VertScrollBar() { return vert_; }
  // The scrolled page that holds the children.
  QWidget& Page() { return *page_; }

 protected:
  QRect AlignClientRect() const override { return page_->rect(); }
  QWidget& ChildHolder() override { return *page_; }
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdatePage();

  QWidget* page_;
  TControlScrollBar horz_;
  TControlScrollBar vert_;
};

}  // namespace tembrix
