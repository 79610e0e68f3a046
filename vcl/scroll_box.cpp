#include "vcl/scroll_box.h"

#include <algorithm>

namespace tembrix {

void TControlScrollBar::SetRange(int range) {
  range_ = std::max(0, range);
  rangeChanged_();
}

TScrollBox::TScrollBox(QWidget* parent)
    : QScrollArea(ChildParent(parent)),
      TControl(this),
      page_(new QWidget),
      horz_(*horizontalScrollBar(), [this] { UpdatePage(); }),
      vert_(*verticalScrollBar(), [this] { UpdatePage(); }) {
  setWidget(page_);
  setWidgetResizable(false);
  UpdatePage();
}

void TScrollBox::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  UpdatePage();
}

void TScrollBox::UpdatePage() {
  // The viewport's own size is only laid out once the box is shown; the frame-less size of the
  // box serves the same before that.
  const QSize visible = maximumViewportSize();
  const QSize size(std::max(visible.width(), horz_.Range()),
                   std::max(visible.height(), vert_.Range()));
  if (size != page_->size()) page_->resize(size);
  Realign();
}

}  // namespace tembrix
