// A text caption. With AutoSize (the default) the label takes the size of its text.
#pragma once

#include <QLabel>
#include <string>

#include "vcl/control.h"

namespace tembrix {

class TLabel : public QLabel, public TControl {
 public:
  explicit TLabel(QWidget* parent);

  std::string Caption() const { return text().toStdString(); }
  void SetCaption(const std::string& caption);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

 private:
  void FitText();

  bool autoSize_ = true;
};

}  // namespace tembrix
