/*
 * Gives each VCL control bounds, alignment, visibility, font and colour on top of its Qt widget.
 * The ControlEvents filter turns outside resizes into SizeChanged, and shows and hides of aligned
 * controls into a parent Realign. Realign gathers aligned children in creation order, computes
 * their rectangles with AlignBounds and applies them through ApplyBounds. ApplyBounds sets
 * applyingBounds_ around setGeometry so its own resize event is not reported again. SizeChanged
 * compares against the last notified size, so it realigns children and fires OnResize only when
 * the size has changed.
 */
#include "vcl/control.h"

#include <QEvent>
#include <QPalette>
#include <algorithm>

namespace tembrix {

// Watches the control's own widget: the window system's resizes and shows and hides made
// through Qt directly still reach the VCL layout.
class ControlEvents : public QObject {
 public:
  explicit ControlEvents(TControl& control) : control_(control) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Resize:
        // Resizes made by ApplyBounds are skipped here, because ApplyBounds calls SizeChanged
        // itself.
        if (!control_.applyingBounds_) RunUserEvent([this] { control_.SizeChanged(); });
        break;
      case QEvent::ShowToParent:
      case QEvent::HideToParent:
        // Only an aligned control changes its parent's layout by appearing or disappearing.
        if (TControl* parent = control_.ParentControl();
            parent != nullptr && control_.align_ != TAlign::alNone) {
          parent->Realign();
        }
        break;
      default:
        break;
    }
    // Returning false lets the widget handle the event as usual.
    return false;
  }

 private:
  TControl& control_;
};

namespace {
// Shared by every control; the order it hands out is the alignment order within a parent.
uint64_t nextCreationOrder = 0;
}

// notifiedSize_ starts at the widget's size, so construction alone fires no OnResize.
TControl::TControl(QWidget* widget)
    : widget_(*widget),
      creationOrder_(nextCreationOrder++),
      notifiedSize_(widget->size()),
      events_(std::make_unique<ControlEvents>(*this)) {
  widget_.installEventFilter(events_.get());
}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
  // Negative widths and heights become 0.
  ApplyBounds(QRect(left, top, std::max(0, width), std::max(0, height)), true);
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  // Switching to alNone also realigns the parent, so the remaining aligned controls close the gap.
  if (TControl* parent = ParentControl()) parent->Realign();
}

void TControl::SetVisible(bool visible) {
  if (visible == Visible()) return;
  widget_.setVisible(visible);
  if (TControl* parent = ParentControl(); parent != nullptr && align_ != TAlign::alNone) {
    parent->Realign();
  }
}

TFont& TControl::Font() {
  // Made on first use, seeded from the widget's family and size; a pixel-sized Qt font reports
  // pointSize -1 and keeps TFont's own size.
  if (!font_) {
    font_ = std::make_unique<TFont>();
    const QFont current = widget_.font();
    font_->SetName(current.family().toStdString());
    if (current.pointSize() > 0) font_->SetSize(current.pointSize());
    // Each TFont change rewrites the widget's font and the three text roles of its palette.
    font_->OnChange = [this] {
      widget_.setFont(font_->ToQFont());
      QPalette palette = widget_.palette();
      palette.setColor(QPalette::WindowText, font_->QtColor());
      palette.setColor(QPalette::Text, font_->QtColor());
      palette.setColor(QPalette::ButtonText, font_->QtColor());
      widget_.setPalette(palette);
    };
  }
  return *font_;
}

void TControl::SetColor(TColor color) {
  color_ = color;
  QPalette palette = widget_.palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  widget_.setPalette(palette);
  // Without auto-fill, the Window colour in the palette would not be painted behind the control.
  widget_.setAutoFillBackground(true);
}

void TControl::Realign() {
  QWidget& holder = ChildHolder();
  std::vector<TControl*> children;
  for (QObject* child : holder.children()) {
    TControl* control = AsControl(child);
    if (control != nullptr && control->align_ != TAlign::alNone) children.push_back(control);
  }
  if (children.empty()) return;
  // Qt reorders its child list when a widget is raised; the VCL aligns in creation order.
  std::sort(children.begin(), children.end(), [](const TControl* a, const TControl* b) {
    return a->creationOrder_ < b->creationOrder_;
  });
  std::vector<TAlignedControl> aligned;
  aligned.reserve(children.size());
  for (const TControl* child : children) {
    aligned.push_back({child->align_, child->Visible(), child->widget_.geometry()});
  }
  const std::vector<QRect> bounds = AlignBounds(AlignClientRect(), aligned);
  // Passing false stops ApplyBounds from realigning this parent again while it is realigning.
  for (size_t i = 0; i < children.size(); ++i) children[i]->ApplyBounds(bounds[i], false);
}

void TControl::ApplyBounds(const QRect& bounds, bool realignParent) {
  // Unchanged geometry skips setGeometry, but SizeChanged is still checked.
  if (bounds != widget_.geometry()) {
    applyingBounds_ = true;
    widget_.setGeometry(bounds);
    applyingBounds_ = false;
    BoundsChanged();
    if (TControl* parent = ParentControl();
        realignParent && parent != nullptr && align_ != TAlign::alNone) {
      parent->Realign();
    }
  }
  SizeChanged();
}

void TControl::SizeChanged() {
  // This guard ends the recursion when Realign applies sizes that are already in place.
  if (widget_.size() == notifiedSize_) return;
  notifiedSize_ = widget_.size();
  Realign();
  Fire(OnResize, &widget_);
}

TControl* TControl::ParentControl() const {
  QWidget* holder = widget_.parentWidget();
  if (holder == nullptr) return nullptr;
  if (TControl* parent = AsControl(holder)) return parent;
  // A scroll box's page is a plain widget whose parent chain leads to the scroll box.
  for (QWidget* up = holder->parentWidget(); up != nullptr; up = up->parentWidget()) {
    if (TControl* control = AsControl(up)) {
      // The first control up the chain is the parent only if its ChildHolder is this holder;
      // otherwise the control has no parent control.
      return &control->ChildHolder() == holder ? control : nullptr;
    }
  }
  return nullptr;
}

QWidget* ChildParent(QWidget* parent) {
  // Children of a control are created inside its ChildHolder, which may be an inner page rather
  // than the control's widget.
  if (TControl* control = AsControl(parent)) return &control->ChildHolder();
  return parent;
}

TControl* AsControl(QObject* object) { return dynamic_cast<TControl*>(object); }

}  // namespace tembrix
