// A flat tool button. With GroupIndex 0 it springs back like a push button. With a GroupIndex
// above 0 it is a toggle that stays down; buttons of one window with the same GroupIndex exclude
// each other, and all of them may be up:
//   - a user's click toggles Down, releases the group's other buttons without running their
//     handlers, then runs OnClick;
//   - SetDown from code runs no handler; setting a button down releases the group's others.
#pragma once

#include <QIcon>
#include <QToolButton>
#include <string>

#include "vcl/control.h"

namespace tembrix {

class TSpeedButton : public QToolButton, public TControl {
 public:
  explicit TSpeedButton(QWidget* parent);

  std::string Caption() const { return text().toStdString(); }
  void SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int groupIndex);
  // Always false for GroupIndex 0.
  bool Down() const { return isChecked(); }
  void SetDown(bool down);
  // The picture shown beside or instead of the caption.
  void SetGlyph(const QIcon& glyph);
  // Clicks the button as the user does.
  void UserClick() {
    if (UserCanReach()) click();
  }

  TNotifyEvent OnClick;

 private:
  void ReleaseGroupOthers();

  int groupIndex_ = 0;
};

}  // namespace tembrix
