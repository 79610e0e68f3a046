// What every control shares, with the VCL's meaning: Left/Top/Width/Height in the parent's client
// pixels, Align (children aligned in creation order, a hidden control taking no room), Visible as
// "not hidden" (so it reads the same in a window that was never shown), Enabled as the control's
// own flag, Hint as its tooltip, and a Font and Color.
//
// A control class derives from its Qt widget and from TControl, and is created with its parent:
//   class TPanel : public QFrame, public TControl { ... explicit TPanel(QWidget* parent); };
#pragma once

#include <QRect>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "vcl/alignment.h"
#include "vcl/graphics.h"
#include "vcl/user_event.h"

namespace tembrix {

class TControl {
 public:
  explicit TControl(QWidget* widget);
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  // A window's place and size are those of its client area: placed so, a window lands where it
  // is put whether or not the window system has framed it yet.
  int Left() const { return widget_.geometry().x(); }
  int Top() const { return widget_.geometry().y(); }
  int Width() const { return widget_.width(); }
  int Height() const { return widget_.height(); }
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
  // Sizes below 0 count as 0. An aligned control's parent lays it out again at once.
  void SetBounds(int left, int top, int width, int height);

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  bool Visible() const { return !widget_.isHidden(); }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  bool Enabled() const { return !widget_.testAttribute(Qt::WA_ForceDisabled); }
  void SetEnabled(bool enabled) { widget_.setEnabled(enabled); }

  std::string Hint() const { return widget_.toolTip().toStdString(); }
  void SetHint(const std::string& hint) { widget_.setToolTip(QString::fromStdString(hint)); }

  // The control's font; changing it changes the control's text at once.
  TFont& Font();
  TColor Color() const { return color_; }
  void SetColor(TColor color);

  // Whether a user could reach the control: enabled, and hidden neither itself nor through a
  // parent (in a window that is shown or not). The User... methods act only then.
  bool UserCanReach() const { return widget_.isEnabled() && widget_.isVisibleTo(widget_.window()); }

  QWidget& Widget() { return widget_; }
  const QWidget& Widget() const { return widget_; }

  // Lays the aligned children out again.
  void Realign();

  // Runs after every change of the control's size, once per new size: from code at once (an
  // exception propagates), from the window system through RunUserEvent.
  TNotifyEvent OnResize;

 protected:
  // The area inside which aligned children are placed, in ChildHolder() coordinates.
  virtual QRect AlignClientRect() const { return widget_.rect(); }
  // The widget that holds the children created with this control as their parent.
  virtual QWidget& ChildHolder() { return widget_; }
  // Runs after code or the parent's alignment moved or resized the control.
  virtual void BoundsChanged() {}

 private:
  friend QWidget* ChildParent(QWidget* parent);
  friend class ControlEvents;

  void ApplyBounds(const QRect& bounds, bool realignParent);
  void SizeChanged();
  TControl* ParentControl() const;

  QWidget& widget_;
  TAlign align_ = TAlign::alNone;
  uint64_t creationOrder_;
  QSize notifiedSize_;
  bool applyingBounds_ = false;
  std::unique_ptr<TFont> font_;
  TColor color_ = clBtnFace;
  std::unique_ptr<QObject> events_;
};

// The widget that a control created with `parent` must take as its Qt parent (a scroll box hands
// out its scrolled page); nullptr for a top-level window.
QWidget* ChildParent(QWidget* parent);
// The control part of `object`, or nullptr for a plain Qt object.
TControl* AsControl(QObject* object);

}  // namespace tembrix
