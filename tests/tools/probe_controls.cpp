/*
 * Drives the program's controls by name for the probe. FindProbeControl resolves a path to a
 * QObject; SetControl, ClickControl, DoubleClickControl and PrintControl then act on it by testing
 * its concrete type in a fixed order. Clicks and double clicks go through the controls' User*
 * methods and are refused for hidden or disabled controls, whereas SetControl sets values as code
 * would, with no reachability test. Each action returns an empty string on success and an error
 * text otherwise, so the caller can report failures without exceptions.
 */
#include "tests/tools/probe_controls.h"

#include "vcl/button.h"
#include "vcl/check_box.h"
#include "vcl/combo_box.h"
#include "vcl/control_names.h"
#include "vcl/control_values.h"
#include "vcl/core/conversions.h"
#include "vcl/edit.h"
#include "vcl/folder_tree.h"
#include "vcl/form.h"
#include "vcl/label.h"
#include "vcl/list_box.h"
#include "vcl/memo.h"
#include "vcl/radio_group.h"
#include "vcl/rchart.h"
#include "vcl/report_list_view.h"
#include "vcl/speed_button.h"
#include "vcl/spin_edit.h"
#include "vcl/window_on_demand.h"

namespace tembrix::probe {
namespace {

// dynamic_cast gives null for any other type, so the if-chains below try types in turn. The first
// test that matches wins, so a control belonging to several tested types is handled as whichever
// of them comes first.
template <typename Control>
Control* As(QObject& object) {
  return dynamic_cast<Control*>(&object);
}
template <typename Control>
const Control* As(const QObject& object) {
  return dynamic_cast<const Control*>(&object);
}

std::string Unreachable(const QObject& control) {
  return control.objectName().toStdString() + " is hidden or disabled: no user can reach it";
}

// The row `text` names, or the chosen one when `text` is empty.
int RowOf(const std::string& text, int chosen) { return text.empty() ? chosen : StrToInt(text); }

// The index is checked against the item count before any click: with three items, "3" gives "no
// item 3" and nothing is clicked.
std::string ClickItem(TRadioGroup& group, const std::string& item) {
  const int index = StrToInt(item);
  if (index < 0 || index >= group.Items().Count()) return "no item " + item;
  group.UserClickItem(index);
  return "";
}

std::string ClickItem(TListBox& list, const std::string& item) {
  const int index = StrToInt(item);
  if (index < 0 || index >= list.Items().Count()) return "no item " + item;
  list.UserClickItem(index);
  return "";
}

// Prints one line per item with a zero-based index, for example "Form.List.Items[0]=first".
void PrintItems(std::ostream& out, const std::string& path, const char* name,
                const TStrings& items) {
  for (int i = 0; i < items.Count(); ++i)
    out << path << "." << name << "[" << i << "]=" << items[i] << "\n";
}

}  // namespace

QObject* FindProbeControl(const std::string& path) {
  // Naming a tool window makes it, as the program's own first use of it does.
  MakeWindowOnDemand(path.substr(0, path.find('.')));
  // Before this lookup, the text up to the first dot has been offered as a tool-window name; for a
  // bare name that is the whole path. A dotted path, or a name that is itself a window, is looked
  // up as given.
  if (path.find('.') != std::string::npos || FindWindow(path) != nullptr) return FindControl(path);
  // A bare control name is tried in the main window first, so a name present in both windows
  // resolves to the main window's control.
  for (const char* window : {"Vibration_Monitoring_Form", "Vibration_Display_Filtering_Form"}) {
    if (QObject* control = FindControl(std::string(window) + "." + path)) return control;
  }
  return nullptr;
}

std::string SetControl(QObject& control, const std::string& value) {
  // A folder tree must accept the directory first. When it does, the value still goes through
  // SetValueText below, which must also accept it or the call reports no value.
  if (auto* tree = As<TFolderTree>(control); tree != nullptr && !tree->SetDirectory(value)) {
    return "no folder " + value;
  }
  if (!SetValueText(control, value)) {
    return control.objectName().toStdString() + " has no value to set";
  }
  return "";
}

std::string ClickControl(QObject& control, const std::string& item) {
  // A QObject that is not a TControl gets the same "unreachable" text as a hidden or disabled one.
  const TControl* reachable = AsControl(&control);
  if (reachable == nullptr || !reachable->UserCanReach()) return Unreachable(control);
  if (auto* group = As<TRadioGroup>(control)) return ClickItem(*group, item);
  if (auto* list = As<TListBox>(control)) return ClickItem(*list, item);
  if (auto* combo = As<TComboBox>(control)) {
    combo->UserSelect(StrToInt(item));
  } else if (auto* speedButton = As<TSpeedButton>(control)) {
    speedButton->UserClick();
  } else if (auto* button = As<TButton>(control)) {
    button->UserClick();
  } else if (auto* box = As<TCheckBox>(control)) {
    box->UserClick();
  } else if (auto* chart = As<TRChart>(control)) {
    // In the middle of the plot area, with the button ITEM names ("right" or the left one).
    chart->UserMouseDown(item == "right" ? TMouseButton::mbRight : TMouseButton::mbLeft,
                         chart->PlotRect().center());
  } else {
    // Edits, labels, memos, tables and any other type end here.
    return control.objectName().toStdString() + " cannot be clicked";
  }
  return "";
}

std::string DoubleClickControl(QObject& control, const std::string& row) {
  const TControl* reachable = AsControl(&control);
  if (reachable == nullptr || !reachable->UserCanReach()) return Unreachable(control);
  if (auto* list = As<TListBox>(control)) {
    // An empty row uses the list's current ItemIndex. With nothing chosen that is typically -1,
    // and the range test then reports "no row  to double-click".
    const int index = RowOf(row, list->ItemIndex());
    if (index < 0 || index >= list->Items().Count()) return "no row " + row + " to double-click";
    list->UserDblClickItem(index);
  } else if (auto* table = As<TReportListView>(control)) {
    // Unlike the list, a table treats an empty row as row 0, not as the chosen row.
    const int index = StrToInt(row.empty() ? "0" : row);
    if (index < 0 || index >= table->RowCount()) return "no row " + row + " to double-click";
    table->UserDblClickRow(index);
  } else if (auto* tree = As<TFolderTree>(control)) {
    // The row text names a directory to select before the double click; when it is empty, the
    // current directory is double-clicked.
    if (!row.empty()) tree->UserSelect(row);
    tree->UserDblClick();
  } else {
    return control.objectName().toStdString() + " cannot be double-clicked";
  }
  return "";
}

void PrintControl(const std::string& path, const QObject& control, std::ostream& out) {
  // AsControl takes a non-const pointer, and the object is only read here. Every TControl prints
  // Visible and Enabled before its type-specific lines, while other QObjects print only the
  // type-specific lines.
  if (const TControl* any = AsControl(const_cast<QObject*>(&control))) {
    out << path << ".Visible=" << any->Visible() << "\n"
        << path << ".Enabled=" << any->Enabled() << "\n";
  }
  if (const auto* group = As<TRadioGroup>(control)) {
    out << path << ".Caption=" << group->Caption() << "\n"
        << path << ".ItemIndex=" << group->ItemIndex() << "\n";
    PrintItems(out, path, "Items", group->Items());
  } else if (const auto* box = As<TCheckBox>(control)) {
    out << path << ".Caption=" << box->Caption() << "\n"
        << path << ".Checked=" << box->Checked() << "\n";
  } else if (const auto* edit = As<TEdit>(control)) {
    out << path << ".Text=" << edit->Text() << "\n";
  } else if (const auto* speedButton = As<TSpeedButton>(control)) {
    out << path << ".Caption=" << speedButton->Caption() << "\n"
        << path << ".Down=" << speedButton->Down() << "\n";
  } else if (const auto* button = As<TButton>(control)) {
    out << path << ".Caption=" << button->Caption() << "\n";
  } else if (const auto* spin = As<TSpinEdit>(control)) {
    out << path << ".Value=" << spin->Value() << "\n";
  } else if (const auto* list = As<TListBox>(control)) {
    out << path << ".ItemIndex=" << list->ItemIndex() << "\n";
    PrintItems(out, path, "Items", list->Items());
    // Prints one Selected line per selected item, so a multi-selection gives several lines and no
    // selection gives none.
    for (int i = 0; i < list->Items().Count(); ++i) {
      if (list->Selected(i)) out << path << ".Selected=" << i << "\n";
    }
  } else if (const auto* combo = As<TComboBox>(control)) {
    out << path << ".ItemIndex=" << combo->ItemIndex() << "\n"
        << path << ".Text=" << combo->Text() << "\n";
    PrintItems(out, path, "Items", combo->Items());
  } else if (const auto* memo = As<TMemo>(control)) {
    PrintItems(out, path, "Lines", memo->Lines());
  } else if (const auto* label = As<TLabel>(control)) {
    out << path << ".Caption=" << label->Caption() << "\n";
  } else if (const auto* table = As<TReportListView>(control)) {
    for (int column = 0; column < table->ColumnCount(); ++column) {
      out << path << ".Columns[" << column << "]=" << table->ColumnCaption(column) << "\n";
    }
    for (int row = 0; row < table->RowCount(); ++row) {
      for (int column = 0; column < table->ColumnCount(); ++column) {
        // Cell takes the column first, while the printed key lists the row first.
        out << path << ".Cells[" << row << "][" << column << "]=" << table->Cell(column, row)
            << "\n";
      }
    }
  } else if (const auto* tree = As<TFolderTree>(control)) {
    out << path << ".Directory=" << tree->Directory() << "\n";
  } else if (const auto* chart = As<TRChart>(control)) {
    out << path << ".Caption=" << chart->Caption() << "\n";
  } else if (const auto* form = As<TForm>(control)) {
    // Forms are tested last, so any control type tested earlier takes precedence over this one.
    out << path << ".Caption=" << form->Caption() << "\n"
        << path << ".Left=" << form->Left() << "\n"
        << path << ".Top=" << form->Top() << "\n"
        << path << ".Width=" << form->Width() << "\n"
        << path << ".Height=" << form->Height() << "\n";
  }
}

}  // namespace tembrix::probe
