/*
 * A lazily built tree model of the file system's folders. Each Folder node is owned by its
 * parent's subfolders vector, and every model index carries a pointer to its node. The invalid
 * index stands for top_, a hidden node above the root folder. A folder reads its subfolders only
 * when a view fetches it or a path lookup passes through it; it is then watched. A change report
 * from the watcher relists it by merging the new sorted names into the rows that stay, announcing
 * each removal and insertion to the views. Every node's row must equal its position among its
 * siblings, so Renumber runs after each change and before the matching end signal.
 */
#include "vcl/folder_model.h"

#include <QAbstractFileIconProvider>
#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <algorithm>
#include <vector>

namespace tembrix {

// row mirrors the node's position in parent->subfolders. listed tells whether the subfolders have
// been read from disk. An unlisted node always has an empty subfolders vector.
struct FolderModel::Folder {
  QString name;
  QString path;
  Folder* parent = nullptr;
  int row = 0;
  bool listed = false;
  std::vector<std::unique_ptr<Folder>> subfolders;

  void Renumber() {
    for (size_t i = 0; i < subfolders.size(); ++i) subfolders[i]->row = static_cast<int>(i);
  }
};

namespace {

// Keeps the root from doubling its slash: "/" and "usr" give "/usr", while "/usr" and "lib" give
// "/usr/lib".
QString PathBelow(const QString& folder, const QString& name) {
  return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

}  // namespace

FolderModel::FolderModel(QObject* parent)
    : QAbstractItemModel(parent), top_(std::make_unique<Folder>()) {
  // Numeric mode sorts "disk2" before "disk10"; the case-insensitive setting puts "apple" next to
  // "Apple".
  order_.setNumericMode(true);
  order_.setCaseSensitivity(Qt::CaseInsensitive);
  auto root = std::make_unique<Folder>();
  root->name = root->path = QDir::rootPath();
  root->parent = top_.get();
  top_->subfolders.push_back(std::move(root));
  // top_ counts as listed so it is never fetched, while the root below it stays unlisted until
  // opened.
  top_->listed = true;
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this](const QString& path) {
    // The watcher's path is looked up without listing, so a path that has left the tree is
    // ignored.
    Folder* folder = FolderOnPath(path, false);
    if (folder != nullptr && folder->listed) Relist(*folder);
  });
}

FolderModel::~FolderModel() = default;

QModelIndex FolderModel::IndexOf(const QString& path) {
  if (!path.startsWith(QDir::rootPath())) return {};
  const Folder* folder = FolderOnPath(path, true);
  return folder != nullptr ? IndexOfFolder(*folder) : QModelIndex();
}

QString FolderModel::PathOf(const QModelIndex& index) const {
  return index.isValid() ? FolderAt(index).path : QString();
}

QModelIndex FolderModel::index(int row, int column, const QModelIndex& parent) const {
  const Folder& folder = FolderAt(parent);
  // Only column 0 exists, and a row outside the parent's subfolders gives an invalid index.
  if (column != 0 || row < 0 || row >= static_cast<int>(folder.subfolders.size())) return {};
  return createIndex(row, column, folder.subfolders[row].get());
}

QModelIndex FolderModel::parent(const QModelIndex& child) const {
  if (!child.isValid()) return {};
  const Folder* above = FolderAt(child).parent;
  // The root's parent is top_, which views must see as the invalid index.
  return above == top_.get() ? QModelIndex() : IndexOfFolder(*above);
}

int FolderModel::rowCount(const QModelIndex& parent) const {
  if (parent.column() > 0) return 0;
  return static_cast<int>(FolderAt(parent).subfolders.size());
}

int FolderModel::columnCount(const QModelIndex&) const { return 1; }

QVariant FolderModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const Folder& folder = FolderAt(index);
  if (role == Qt::DisplayRole || role == Qt::EditRole) return folder.name;
  // A narrow tree cuts names; the pointer reads the whole path.
  if (role == Qt::ToolTipRole) return PathOf(index);
  if (role != Qt::DecorationRole) return {};
  // The icons come from the desktop's theme, which may have none, looked up at the first folder
  // drawn.
  if (!iconsLookedUp_) {
    // The icons are cached in mutable fields so that the const data() can fill them once.
    const QAbstractFileIconProvider icons;
    driveIcon_ = icons.icon(QAbstractFileIconProvider::Drive);
    folderIcon_ = icons.icon(QAbstractFileIconProvider::Folder);
    iconsLookedUp_ = true;
  }
  // Only the root, the one child of top_, gets the drive icon.
  return folder.parent == top_.get() ? driveIcon_ : folderIcon_;
}

// Until a folder is listed it may hold subfolders, as a file manager shows it.
bool FolderModel::hasChildren(const QModelIndex& parent) const {
  const Folder& folder = FolderAt(parent);
  // Reporting children for an unlisted folder makes the view show an expander without reading the
  // disk.
  return !folder.listed || !folder.subfolders.empty();
}

bool FolderModel::canFetchMore(const QModelIndex& parent) const { return !FolderAt(parent).listed; }

void FolderModel::fetchMore(const QModelIndex& parent) {
  Folder& folder = FolderAt(parent);
  if (!folder.listed) List(folder);
}

FolderModel::Folder& FolderModel::FolderAt(const QModelIndex& index) const {
  return index.isValid() ? *static_cast<Folder*>(index.internalPointer()) : *top_;
}

QModelIndex FolderModel::IndexOfFolder(const Folder& folder) const {
  // createIndex takes a non-const pointer; the node is owned by the model, which hands it out for
  // changes anyway.
  return createIndex(folder.row, 0, const_cast<Folder*>(&folder));
}

FolderModel::Folder* FolderModel::FolderOnPath(const QString& path, bool listOnTheWay) {
  Folder* folder = top_->subfolders.front().get();
  // SkipEmptyParts makes "/" yield no names, so it returns the root; repeated slashes are ignored.
  for (const QString& name : path.split(u'/', Qt::SkipEmptyParts)) {
    const auto find = [&] {
      return std::find_if(folder->subfolders.begin(), folder->subfolders.end(),
                          [&name](const auto& sub) { return sub->name == name; });
    };
    if (listOnTheWay && !folder->listed) List(*folder);
    auto next = find();
    // A folder made since its parent was listed is there before the watch reports it.
    if (listOnTheWay && next == folder->subfolders.end()) {
      Relist(*folder);
      next = find();
    }
    // Returns nullptr when the name is still missing after a relist, or when the folder was not
    // listed and listing is off.
    if (next == folder->subfolders.end()) return nullptr;
    folder = next->get();
  }
  return folder;
}

std::unique_ptr<FolderModel::Folder> FolderModel::NewFolder(Folder& parent, const QString& name) {
  auto folder = std::make_unique<Folder>();
  folder->name = name;
  folder->path = PathBelow(parent.path, name);
  folder->parent = &parent;
  return folder;
}

void FolderModel::List(Folder& folder) {
  const QStringList names = SortedSubfolders(folder.path);
  // The folder is marked listed and watched even when it has no subfolders, so it is not fetched
  // again and later additions are reported.
  folder.listed = true;
  watcher_.addPath(folder.path);
  if (names.isEmpty()) return;
  // Its subfolders are empty here, so all names go in as rows 0 to n-1 in one insertion.
  beginInsertRows(IndexOfFolder(folder), 0, static_cast<int>(names.size()) - 1);
  for (const QString& name : names) folder.subfolders.push_back(NewFolder(folder, name));
  folder.Renumber();
  endInsertRows();
}

void FolderModel::Relist(Folder& folder) {
  const QStringList names = SortedSubfolders(folder.path);
  const QModelIndex parent = IndexOfFolder(folder);
  const QSet<QString> present(names.begin(), names.end());
  // Walking from the back keeps the rows not yet visited at their positions as earlier ones are
  // erased. Forget runs first, so the watches below the removed node go with it.
  for (int row = static_cast<int>(folder.subfolders.size()) - 1; row >= 0; --row) {
    if (present.contains(folder.subfolders[row]->name)) continue;
    beginRemoveRows(parent, row, row);
    Forget(*folder.subfolders[row]);
    folder.subfolders.erase(folder.subfolders.begin() + row);
    folder.Renumber();
    endRemoveRows();
  }
  // The folders that stay are in the listing's order; the new ones go in between.
  for (int row = 0; row < static_cast<int>(names.size()); ++row) {
    if (row < static_cast<int>(folder.subfolders.size()) &&
        folder.subfolders[row]->name == names[row]) {
      continue;
    }
    beginInsertRows(parent, row, row);
    folder.subfolders.insert(folder.subfolders.begin() + row, NewFolder(folder, names[row]));
    folder.Renumber();
    endInsertRows();
  }
}

// A folder that leaves the tree takes the watches of its listed subfolders along.
void FolderModel::Forget(Folder& folder) {
  // Only listed folders were added to the watcher.
  if (folder.listed) watcher_.removePath(folder.path);
  for (const auto& sub : folder.subfolders) Forget(*sub);
}

QStringList FolderModel::SortedSubfolders(const QString& path) const {
  QStringList names;
  // The listing takes only directories, includes hidden ones, and leaves out "." and "..".
  for (QDirIterator it(path, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden); it.hasNext();) {
    it.next();
    names.push_back(it.fileName());
  }
  // Names that the order holds equal ("Data", "data") keep one order between listings.
  std::sort(names.begin(), names.end(), [this](const QString& a, const QString& b) {
    const int order = order_.compare(a, b);
    // The tie-break makes the order total and deterministic, which std::sort needs and which
    // Relist's merge relies on.
    return order != 0 ? order < 0 : a < b;
  });
  return names;
}

}  // namespace tembrix
