/*
 * Keeps an auto-sized label at its text's size hint, refitting it after a new caption or when
 * AutoSize is set; its position stays as it is.
 */
#include "vcl/label.h"

namespace tembrix {

TLabel::TLabel(QWidget* parent) : QLabel(ChildParent(parent)), TControl(this) {
  setTextFormat(Qt::PlainText);
  FitText();
}

void TLabel::SetCaption(const std::string& caption) {
  setText(QString::fromStdString(caption));
  FitText();
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  FitText();
}

void TLabel::FitText() {
  if (!autoSize_) return;
  const QSize size = sizeHint();
  SetBounds(Left(), Top(), size.width(), size.height());
}

}  // namespace tembrix
