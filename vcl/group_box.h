// A framed container with a caption on its top line; aligned children fill the area below the
// caption.
#pragma once

#include <QGroupBox>
#include <string>

#include "vcl/control.h"

namespace tembrix {

class TGroupBox : public QGroupBox, public TControl {
 public:
  explicit TGroupBox(QWidget* parent);

  std::string Caption() const { return title().toStdString(); }
  void SetCaption(const std::string& caption) { setTitle(QString::fromStdString(caption)); }

 protected:
  QRect AlignClientRect() const override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tembrix
