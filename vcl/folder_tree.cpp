#include "vcl/folder_tree.h"

#include <QAbstractFileIconProvider>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScrollBar>

namespace tembrix {

namespace {
std::string WithFinalSlash(const QString& path) {
  std::string text = path.toStdString();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

// The model learns every entry of a folder it opens and asks for each one's icon and type, which
// for a file means reading it to tell its kind: a folder of thousands of records would be read at
// every start. The tree shows folders only, so files get neither.
class FolderIconProvider : public QAbstractFileIconProvider {
 public:
  using QAbstractFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override {
    return info.isDir() ? QAbstractFileIconProvider::icon(info) : QIcon();
  }
  QString type(const QFileInfo& info) const override {
    return info.isDir() ? QAbstractFileIconProvider::type(info) : QString();
  }
};
}  // namespace

TFolderTree::TFolderTree(QWidget* parent)
    : QTreeView(ChildParent(parent)), TControl(this), model_(new QFileSystemModel(this)) {
  // One for every tree: the models keep it until the program ends.
  static FolderIconProvider folderIcons;
  model_->setIconProvider(&folderIcons);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
  model_->setRootPath(QDir::rootPath());
  setModel(model_);
  setHeaderHidden(true);
  // Every row is a folder's icon and name: one row's height serves them all, and the tree need
  // not measure each folder it lists to place its scroll bar.
  setUniformRowHeights(true);
  // Size, type and date columns say nothing about folders.
  for (int column = 1; column < model_->columnCount(); ++column) hideColumn(column);
  // A narrow tree scrolls sideways to deep folders rather than eliding every name to "...".
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The names of the chosen folder's parents arrive after it is chosen, and widen the column.
  connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { ShowChosenName(); });
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (selectingFromCode_ || !current.isValid()) return;
            directory_ = WithFinalSlash(model_->filePath(current));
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
  const QModelIndex index = model_->index(absolute);
  if (!index.isValid()) return false;
  for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) expand(up);
  // The directory is known before the model reports the change, so handlers read the new one.
  directory_ = WithFinalSlash(absolute);
  setCurrentIndex(index);
  scrollTo(index);
  ShowChosenName();
  return true;
}

void TFolderTree::ShowChosenName() {
  const QModelIndex chosen = currentIndex();
  if (!chosen.isValid()) return;
  const QRect name = visualRect(chosen);
  const int viewWidth = viewport()->width();
  if (name.left() >= 0 && name.right() < viewWidth) return;
  // The chosen name's icon at the left edge; its parents scroll out of sight to the left.
  horizontalScrollBar()->setValue(horizontalScrollBar()->value() + name.left());
}

}  // namespace tembrix
