// A multi-line text whose Lines are readable and replaceable one by one.
#pragma once

#include <QPlainTextEdit>
#include <memory>
#include <string>
#include <vector>

#include "vcl/control.h"
#include "vcl/strings.h"

namespace tembrix {

class TMemo : public QPlainTextEdit, public TControl {
 public:
  explicit TMemo(QWidget* parent);
  ~TMemo() override;

  TStrings& Lines();
  const TStrings& Lines() const;
  bool ReadOnly() const { return isReadOnly(); }
  void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }

 private:
  class LineList;

  std::unique_ptr<LineList> lines_;
};

}  // namespace tembrix
