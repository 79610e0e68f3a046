// The windows' layouts as the platform draws them under the program's own font: every shown
// control lies inside its parent's client area (below a group's caption line), no two shown
// siblings overlap, and every caption fits its control.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <functional>
#include <string>
#include <vector>

#include "analysis/vibration_eigenfrequencyanalysis_form.h"
#include "analysis/vibration_hodogram_form.h"
#include "analysis/vibration_reportoptions_form.h"
#include "analysis/vibration_testsignal_form.h"
#include "analysis/vibration_transferfunction_form.h"
#include "data/data_formats.h"
#include "forms/radio_items.h"
#include "mainwindow/program_main.h"
#include "mainwindow/vibration_about_form.h"
#include "tests/mainwindow/program_windows.h"
#include "vcl/group_frame.h"
#include "vcl/radio_group.h"

namespace tembrix {
namespace {

std::string NameOf(const QWidget& widget) {
  const std::string name = widget.objectName().toStdString();
  if (!name.empty()) return name;
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    return ("\"" + button->text() + "\"").toStdString();
  }
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    return ("\"" + label->text() + "\"").toStdString();
  }
  return widget.metaObject()->className();
}

std::string Text(const QRect& rect) {
  return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " +
         std::to_string(rect.width()) + "x" + std::to_string(rect.height());
}

// The controls a user sees: the program's own controls and the items of its radio groups, not
// the parts that Qt builds inside a control.
bool IsLaidOutControl(const QWidget& widget) {
  if (AsControl(const_cast<QWidget*>(&widget)) != nullptr) return true;
  return dynamic_cast<const TRadioGroup*>(widget.parentWidget()) != nullptr;
}

// Where a parent lets its children draw: inside a panel's edge, below a group's caption line.
QRect ClientArea(const QWidget& parent) {
  if (const auto* group = qobject_cast<const QGroupBox*>(&parent)) {
    return GroupFrameLayout(group->rect(), group->fontMetrics(), group->title()).client;
  }
  return parent.contentsRect();
}

// How wide the control must be for its caption, or 0 where it has none to fit.
int CaptionWidth(const QWidget& widget) {
  if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
    if (group->title().isEmpty()) return 0;
    // The caption must end before the frame's right line.
    constexpr int kLineWidth = 2;
    return GroupFrameLayout(group->rect(), group->fontMetrics(), group->title()).caption.right() +
           1 + kLineWidth;
  }
  const auto* button = qobject_cast<const QAbstractButton*>(&widget);
  if (button == nullptr) {
    const auto* label = qobject_cast<const QLabel*>(&widget);
    return label != nullptr ? label->sizeHint().width() : 0;
  }
  const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
  const bool checkBox = qobject_cast<const QCheckBox*>(button) != nullptr;
  if (checkBox || qobject_cast<const QRadioButton*>(button) != nullptr) {
    // The text starts after the mark and its spacing, where the style puts it.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(
        checkBox ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
    return contents.left() + textWidth;
  }
  if (button->text().isEmpty()) return 0;
  // A push or speed button draws its text inside a two-pixel bevel on each side.
  return textWidth + 4;
}

void CollectFaults(const QWidget& parent, std::vector<std::string>& faults) {
  std::vector<const QWidget*> shown;
  for (const QObject* object : parent.children()) {
    const auto* child = qobject_cast<const QWidget*>(object);
    if (child == nullptr || child->isWindow() || child->isHidden()) continue;
    if (IsLaidOutControl(*child)) {
      const std::string name = NameOf(parent) + "." + NameOf(*child);
      // An aligned panel may cover its parent's edge, as the option column's height rule makes
      // the last one do; what sits at fixed pixels stays inside.
      const TControl* control = AsControl(const_cast<QWidget*>(child));
      const bool aligned = control != nullptr && control->Align() != TAlign::alNone;
      const QRect area = aligned ? parent.rect() : ClientArea(parent);
      if (!area.contains(child->geometry())) {
        faults.push_back(name + " at " + Text(child->geometry()) + " reaches outside " +
                         Text(area));
      }
      if (const int needed = CaptionWidth(*child); needed > child->width()) {
        faults.push_back(name + " is " + std::to_string(child->width()) + " wide, its caption " +
                         std::to_string(needed));
      }
      if (qobject_cast<const QAbstractButton*>(child) != nullptr &&
          child->height() < child->fontMetrics().height()) {
        faults.push_back(name + " is lower than its caption");
      }
      for (const QWidget* sibling : shown) {
        if (sibling->geometry().intersects(child->geometry())) {
          faults.push_back(name + " at " + Text(child->geometry()) + " overlaps " +
                           NameOf(*sibling) + " at " + Text(sibling->geometry()));
        }
      }
      shown.push_back(child);
    }
    CollectFaults(*child, faults);
  }
}

class LayoutGeometry : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpLook();
    CreateAllWindows();
  }
  void TearDown() override {
    DestroyAllWindows();
    QApplication::setFont(font_);
  }

  MessageRecorder messages;

 private:
  // The font that the other tests run with, restored afterwards.
  const QFont font_ = QApplication::font();
};

TEST_F(LayoutGeometry, NothingIsCutOrOverlapped) {
  struct Case {
    const char* state;
    std::function<QWidget*()> window;
  };
  const Case cases[] = {
      {"main window, wave data", [] { return Vibration_Monitoring_Form; }},
      {"main window, free binary format",
       [] {
         Vibration_Monitoring_Form->DataFormat->SetItemIndex(kFreeFormItem);
         return Vibration_Monitoring_Form;
       }},
      {"main window, peak data",
       [] {
         Vibration_Monitoring_Form->FileType->SetItemIndex(kPeakDataItem);
         return Vibration_Monitoring_Form;
       }},
      {"main window, overview and chart box",
       [] {
         Vibration_Monitoring_Form->FilesOverviewPanel->Show();
         Vibration_Monitoring_Form->WorkingGroupBox->Show();
         return Vibration_Monitoring_Form->FilesOverviewPanel;
       }},
      {"main window at its minimum size",
       [] {
         TVibration_Monitoring_Form* form = Vibration_Monitoring_Form;
         form->FilesOverviewPanel->Hide();
         form->WorkingGroupBox->Hide();
         form->SetBounds(form->Left(), form->Top(), 0, 0);
         return form;
       }},
      {"main window with a wide folder tree",
       [] {
         TVibration_Monitoring_Form* form = Vibration_Monitoring_Form;
         form->SetBounds(form->Left(), form->Top(), 1198, 605);
         form->FolderTree1->SetWidth(500);
         return form;
       }},
      {"display dialog", [] { return Vibration_Display_Filtering_Form; }},
      {"report options", []() -> QWidget* { return &*vibration_reportoptions_form; }},
      {"hodogram", []() -> QWidget* { return &*Vibration_Hodogram_form; }},
      {"transfer function", []() -> QWidget* { return &*vibration_transferfunction_form; }},
      {"test signal", []() -> QWidget* { return &*vibration_testsignal_form; }},
      {"eigenfrequency", []() -> QWidget* { return &*vibration_EigenFrequencyAnalysis_form; }},
      {"about", []() -> QWidget* { return &*Vibration_about_form; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    QWidget* window = c.window();
    window->window()->show();
    QApplication::processEvents();
    std::vector<std::string> faults;
    CollectFaults(*window, faults);
    std::string report;
    for (const std::string& fault : faults) report += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << report;
    window->window()->hide();
  }
}

}  // namespace
}  // namespace tembrix
