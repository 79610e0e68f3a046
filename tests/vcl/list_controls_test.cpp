/*
 * Checks the list controls built on Qt views: TListBox sorting, selection, events and row sizes,
 * TMemo lines, and TComboBox index bounds. Changes made from code run no handler. User* calls and
 * real Qt key and mouse events run OnClick, OnDblClick or OnChange as a user's choice would.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "vcl/combo_box.h"
#include "vcl/form.h"
#include "vcl/list_box.h"
#include "vcl/memo.h"

namespace tembrix {
namespace {

TEST(ListBox, SortedSelectionAndUserEvents) {
  TForm form;
  auto* list = new TListBox(&form);
  list->SetSorted(true);
  for (const char* name : {"b.sg2", "A.sg2", "a.sg2", "C.sg2"}) list->Items().Add(name);
  // The sort ignores case first, and of two names equal but for case the upper-case one comes
  // first.
  EXPECT_EQ(list->Items().ToVector(),
            (std::vector<std::string>{"A.sg2", "a.sg2", "b.sg2", "C.sg2"}));
  EXPECT_EQ(list->ItemIndex(), -1);

  int clicks = 0, doubleClicks = 0;
  list->OnClick = [&](QObject*) { ++clicks; };
  list->OnDblClick = [&](QObject*) { ++doubleClicks; };
  list->SetItemIndex(2);  // code runs no handler
  EXPECT_EQ(list->ItemIndex(), 2);
  EXPECT_TRUE(list->Selected(2));
  // A user double click selects the item and runs OnClick once as well as OnDblClick once.
  list->UserDblClickItem(1);
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(doubleClicks, 1);

  list->SetMultiSelect(true);
  list->SetSelected(3, true);
  // Items 1 and 3 are selected. Returning to single selection below keeps just one.
  EXPECT_EQ(list->SelCount(), 2);
  list->SetMultiSelect(false);
  EXPECT_EQ(list->SelCount(), 1);
  // Clearing the index from code runs no OnClick, so clicks stays at 1.
  list->SetItemIndex(-1);
  EXPECT_EQ(list->ItemIndex(), -1);
  EXPECT_EQ(clicks, 1);
}

TEST(ListBox, ChosenAndSelectedItemsAreTheSelections) {
  TForm form;
  auto* list = new TListBox(&form);
  list->Items().Assign({"a", "b", "c", "d"});
  list->SetItemIndex(2);
  list->SetSelected(2, false);
  // Deselecting the current item clears ItemIndex, and selecting another item makes it the index.
  EXPECT_EQ(list->ItemIndex(), -1) << "the current item is no longer chosen";
  list->SetSelected(1, true);
  EXPECT_EQ(list->ItemIndex(), 1);

  list->SetMultiSelect(true);
  for (const int index : {3, 0}) list->SetSelected(index, true);
  // SelectedIndexes comes back ascending whatever order the items were selected in.
  EXPECT_EQ(list->SelectedIndexes(), (std::vector<int>{0, 1, 3})) << "in list order";
}

// With single selection the list names its one selected item without listing the selection: in
// every state the code and the user leave, it names what the selection holds.
TEST(ListBox, ASingleSelectionNamesWhatTheSelectionHolds) {
  TForm form;
  auto* list = new TListBox(&form);
  list->Items().Assign({"a", "b", "c", "d"});
  // Reads the selection straight from Qt's selection model, to compare with what the list reports.
  auto held = [list] {
    std::vector<int> rows;
    for (const QModelIndex& index : list->selectionModel()->selectedIndexes()) {
      rows.push_back(index.row());
    }
    return rows;
  };
  const std::vector<std::function<void()>> steps = {
      [list] { list->SetItemIndex(2); },           [list] { list->SetSelected(2, false); },
      [list] { list->SetSelected(1, true); },      [list] { list->UserClickItem(3); },
      [list] { list->SetMultiSelect(true); },      [list] { list->SetSelected(0, true); },
      [list] { list->SetMultiSelect(false); },     [list] { list->SetItemIndex(-1); },
      [list] { list->Items().Assign({"x", "y"}); }};
  for (size_t step = 0; step < steps.size(); ++step) {
    steps[step]();
    // Only single selection is compared. The steps mix code changes, a user click, mode switches
    // and replacing all items.
    if (!list->MultiSelect()) {
      EXPECT_EQ(list->SelectedIndexes(), held()) << "after step " << step;
    }
  }
}

TEST(ListBox, AQuietWalkChoosesEveryItemAndTheViewFollowsOnlyAtItsEnd) {
  TForm form;
  auto* list = new TListBox(&form);
  list->Items().Assign({"a", "b", "c"});
  int viewNotices = 0;
  QObject::connect(list->selectionModel(), &QItemSelectionModel::currentChanged,
                   [&] { ++viewNotices; });
  {
    // During the walk SetItemIndex updates ItemIndex but raises no currentChanged. After it the
    // view's current row is the last one chosen, still with no notice counted, and a later
    // SetItemIndex outside a walk notifies once.
    const TListBox::QuietWalk walk(*list);
    for (int i = 0; i < 3; ++i) {
      list->SetItemIndex(i);
      EXPECT_EQ(list->ItemIndex(), i);
    }
  }
  EXPECT_EQ(viewNotices, 0);
  EXPECT_EQ(list->currentIndex().row(), 2);
  list->SetItemIndex(0);
  EXPECT_EQ(viewNotices, 1);
}

// Filling a sorted list at once gives the order of adding the items one by one: names in every
// case, with letters beyond ASCII, letters outside the 16-bit range (U+10400 and its small form
// U+10428, against U+FF21 and U+FF41), digits, signs and bytes that are no UTF-8.
TEST(ListBox, SortedFillAtOnceKeepsTheOrderOfAddingOneByOne) {
  const std::vector<std::string> names = {"b.sg2",
                                          "A.sg2",
                                          "a.sg2",
                                          "\xC3\x84rger.sg2",
                                          "\xC3\xA4rger.sg2",
                                          "Zebra.sg2",
                                          "zebra.SG2",
                                          "stra\xC3\x9F"
                                          "e.sg2",
                                          "STRASSE.sg2",
                                          "\xF0\x90\x90\x80.sg2",
                                          "\xF0\x90\x90\xA8.sg2",
                                          "\xEF\xBC\xA1.sg2",
                                          "\xEF\xBD\x81.sg2",
                                          "10.sg2",
                                          "9.sg2",
                                          "_x.sg2",
                                          "~x.sg2",
                                          "\xFF\xFE.sg2",
                                          "a",
                                          "",
                                          "\xC4\xB0.sg2",
                                          "i.sg2",
                                          "\xE1\xBA\x9E.sg2",
                                          "\xCE\xA3.sg2",
                                          "\xCF\x82.sg2"};
  // Names of ASCII characters only take a shorter way; "[" lies between "Z" and "a".
  std::vector<std::string> asciiNames = {"[x.sg2", "Event_1.sg2", "EVENT_1.sg2", "event_10.sg2"};
  // Adds every name from the first list that has only bytes below 0x80, including "" and "a", to
  // the ASCII-only cases.
  std::copy_if(names.begin(), names.end(), std::back_inserter(asciiNames),
               [](const std::string& name) {
                 return std::all_of(name.begin(), name.end(),
                                    [](char c) { return static_cast<unsigned char>(c) < 0x80; });
               });
  // Each list is filled both ways, one Add at a time and one Assign, and the two orders must
  // match.
  for (const std::vector<std::string>* list : {&names, &std::as_const(asciiNames)}) {
    TForm form;
    auto* oneByOne = new TListBox(&form);
    oneByOne->SetSorted(true);
    for (const std::string& name : *list) oneByOne->Items().Add(name);
    auto* atOnce = new TListBox(&form);
    atOnce->SetSorted(true);
    atOnce->Items().Assign(*list);
    // The size tells which of the two lists failed.
    EXPECT_EQ(atOnce->Items().ToVector(), oneByOne->Items().ToVector()) << list->size() << " names";
  }
}

// A name that is no UTF-8 is a file on disk all the same: the list gives back its bytes, so that
// loading it opens that file.
TEST(ListBox, TextsComeBackByteForByte) {
  TForm form;
  auto* list = new TListBox(&form);
  const std::vector<std::string> names = {
      "Messung_\xC3\x9C"
      "bergabe.sg2",
      "\xFF\xFE.sg2", "a.sg2"};
  list->Items().Assign(names);
  // Assign and Add both keep bytes that are not UTF-8 exactly as given.
  list->Items().Add("\xE9t\xE9.sg2");
  EXPECT_EQ(list->Items().ToVector(),
            (std::vector<std::string>{"Messung_\xC3\x9C"
                                      "bergabe.sg2",
                                      "\xFF\xFE.sg2", "a.sg2", "\xE9t\xE9.sg2"}));
}

// Keys and mouse buttons reach the list as a user's: the arrow keys and a click of either button
// move the selection and run OnClick; a double click runs OnDblClick.
TEST(ListBox, KeysAndMouseButtonsSelectAsTheUsersChoice) {
  TForm form;
  form.resize(300, 300);
  auto* list = new TListBox(&form);
  list->resize(200, 200);
  list->Items().Assign({"a.sg2", "b.sg2", "c.sg2", "d.sg2"});
  int clicks = 0, doubleClicks = 0;
  list->OnClick = [&](QObject*) { ++clicks; };
  list->OnDblClick = [&](QObject*) { ++doubleClicks; };
  form.show();
  // Lets the shown form lay out, so visualRect gives real row positions.
  QApplication::processEvents();

  const auto press = [list](int row, Qt::MouseButton button, QEvent::Type type) {
    const QPointF at = list->visualRect(list->model()->index(row, 0)).center();
    QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), button, button, Qt::NoModifier);
    // Mouse events go to the viewport, which takes a view's mouse input, while key events below go
    // to the list itself.
    QApplication::sendEvent(list->viewport(), &event);
  };
  press(1, Qt::LeftButton, QEvent::MouseButtonPress);
  press(1, Qt::LeftButton, QEvent::MouseButtonRelease);
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(clicks, 1);

  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(list, &down);
  EXPECT_EQ(list->ItemIndex(), 2);
  EXPECT_EQ(clicks, 2);

  // A right click selects and runs OnClick just as a left click does.
  press(3, Qt::RightButton, QEvent::MouseButtonPress);
  press(3, Qt::RightButton, QEvent::MouseButtonRelease);
  EXPECT_EQ(list->ItemIndex(), 3);
  EXPECT_EQ(clicks, 3);

  press(0, Qt::LeftButton, QEvent::MouseButtonPress);
  press(0, Qt::LeftButton, QEvent::MouseButtonRelease);
  // Press and release are an ordinary click; the double-click event then runs OnDblClick once and
  // keeps a single selection.
  press(0, Qt::LeftButton, QEvent::MouseButtonDblClick);
  EXPECT_EQ(list->ItemIndex(), 0);
  EXPECT_EQ(doubleClicks, 1);
  EXPECT_EQ(list->SelCount(), 1);
}

// The rows share one size, and it is that of the widest text: no name is cut, also one added
// after the others, one with letters that kern, and one beyond ASCII.
TEST(ListBox, EveryRowHasRoomForItsText) {
  TForm form;
  form.resize(400, 300);
  auto* list = new TListBox(&form);
  list->resize(120, 200);
  list->SetSorted(true);
  list->Items().Assign({"a.sg2", "Event_00001.sg2", "AVAWAVAWAVAW.sg2", "b.sg2"});
  form.show();
  QApplication::processEvents();
  // A default QStyledItemDelegate gives the size each row needs for its own text. Every row must
  // be at least that wide, all rows share one height, and that height must cover what each row
  // needs.
  const auto expectRoom = [list] {
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.font = list->font();
    QStyledItemDelegate ownSize;
    const int height = list->visualRect(list->model()->index(0, 0)).height();
    for (int row = 0; row < list->Items().Count(); ++row) {
      const QModelIndex index = list->model()->index(row, 0);
      const QSize needed = ownSize.sizeHint(option, index);
      EXPECT_GE(list->visualRect(index).width(), needed.width()) << list->Items()[row];
      EXPECT_EQ(list->visualRect(index).height(), height) << list->Items()[row];
      EXPECT_GE(height, needed.height()) << list->Items()[row];
    }
  };
  expectRoom();
  // A longer name added after the first layout must widen the rows once events are processed.
  list->Items().Add(
      "Messung_\xC3\x9C"
      "bergabe_Baustelle_Nord_2026-12-01.sg2");
  QApplication::processEvents();
  expectRoom();
}

TEST(Memo, LinesKeepAnEmptyLastLine) {
  TForm form;
  auto* memo = new TMemo(&form);
  // The empty last string counts as a line, and Put replaces a line without dropping it.
  memo->Lines().Assign({"x: 0", "y: 0", ""});
  memo->Lines().Put(0, "x:1.0000");
  EXPECT_EQ(memo->Lines().Count(), 3);
  EXPECT_EQ(memo->Lines().ToVector(), (std::vector<std::string>{"x:1.0000", "y: 0", ""}));
}

TEST(ComboBox, IndexOutsideTheListSelectsNothingAndRunsNoHandler) {
  TForm form;
  auto* combo = new TComboBox(&form);
  combo->Items().Assign({"DIN 4150", "curve A"});
  int changes = 0;
  combo->OnChange = [&](QObject*) { ++changes; };
  combo->SetItemIndex(1);
  // Index 5 lies outside two items, so nothing is selected. Neither SetItemIndex call runs
  // OnChange, and only UserSelect does.
  combo->SetItemIndex(5);
  EXPECT_EQ(combo->ItemIndex(), -1);
  combo->UserSelect(0);
  EXPECT_EQ(combo->Text(), "DIN 4150");
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace tembrix
