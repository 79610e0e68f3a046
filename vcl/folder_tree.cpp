#include "vcl/folder_tree.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "vcl/folder_model.h"

namespace tembrix {

namespace {
std::string WithFinalSlash(const QString& path) {
  std::string text = path.toStdString();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}
}  // namespace

TFolderTree::TFolderTree(QWidget* parent)
    : QTreeView(ChildParent(parent)), TControl(this), model_(new FolderModel(this)) {
  setModel(model_);
  setHeaderHidden(true);
  // Every row is a folder's icon and name: one row's height serves them all, and the tree need
  // not measure each folder it lists to place its scroll bar.
  setUniformRowHeights(true);
  // A narrow tree scrolls sideways to deep folders rather than eliding every name to "...".
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The column takes the width of the chosen folder's name once the tree has laid its rows out.
  connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { ShowChosenName(); });
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (selectingFromCode_ || !current.isValid()) return;
            directory_ = WithFinalSlash(model_->PathOf(current));
            RunUserEvent([this] { Fire(OnChange, this); });
          });
  connect(this, &QTreeView::doubleClicked, this,
          [this] { RunUserEvent([this] { Fire(OnDblClick, this); }); });
}

bool TFolderTree::SetDirectory(const std::string& path) {
  selectingFromCode_ = true;
  const bool selected = Select(path);
  selectingFromCode_ = false;
  return selected;
}

void TFolderTree::UserSelect(const std::string& path) {
  if (UserCanReach()) Select(path);
}

void TFolderTree::UserDblClick() {
  if (UserCanReach() && currentIndex().isValid()) emit doubleClicked(currentIndex());
}

bool TFolderTree::Select(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  if (path.empty() || !info.isDir()) return false;
  const QString absolute = info.canonicalFilePath();
  const QModelIndex index = model_->IndexOf(absolute);
  if (!index.isValid()) return false;
  for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) expand(up);
  // The directory is known before the model reports the change, so handlers read the new one.
  directory_ = WithFinalSlash(absolute);
  setCurrentIndex(index);
  // In the middle, where the scroll bar that a long name brings does not cover it.
  scrollTo(index, QAbstractItemView::PositionAtCenter);
  ShowChosenName();
  return true;
}

void TFolderTree::ShowChosenName() {
  const QModelIndex chosen = currentIndex();
  if (!chosen.isValid()) return;
  QScrollBar& bar = *horizontalScrollBar();
  // The cell reaches to the widest name of the column; the chosen name ends where its own text
  // does.
  const QRect cell = visualRect(chosen);
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const int nameEnd = cell.left() + itemDelegateForIndex(chosen)->sizeHint(option, chosen).width();
  const int start = bar.value() + cell.left();
  const int needed = bar.value() + nameEnd - viewport()->width();
  bar.setValue(std::clamp(needed, 0, std::max(0, start)));
}

}  // namespace tembrix
