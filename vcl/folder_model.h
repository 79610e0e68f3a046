// The folders of the file system, for the folder tree. A folder lists its subfolders when it is
// first opened, in the order of a file manager (letters without regard to case, and numbers by
// value where the locale's collation knows them), and lists them again whenever the file system
// reports a change in it. Files are neither listed nor looked at: a project folder holds thousands
// of records, and a folder tree shows none.
#pragma once

#include <QAbstractItemModel>
#include <QCollator>
#include <QFileSystemWatcher>
#include <QIcon>
#include <QString>
#include <memory>

namespace tembrix {

class FolderModel : public QAbstractItemModel {
 public:
  explicit FolderModel(QObject* parent);
  ~FolderModel() override;

  // The folder at the absolute `path` (one without symbolic links), with the folders on the way
  // listed; an invalid index when there is none.
  QModelIndex IndexOf(const QString& path);
  QString PathOf(const QModelIndex& index) const;

  QModelIndex index(int row, int column, const QModelIndex& parent) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent) const override;
  int columnCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool hasChildren(const QModelIndex& parent) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

 private:
  struct Folder;

  Folder& FolderAt(const QModelIndex& index) const;
  QModelIndex IndexOfFolder(const Folder& folder) const;
  // The folder at `path`, listing the folders on the way when `listOnTheWay`; nullptr when it is
  // not in the tree.
  Folder* FolderOnPath(const QString& path, bool listOnTheWay);
  static std::unique_ptr<Folder> NewFolder(Folder& parent, const QString& name);
  void List(Folder& folder);
  // Brings a listed folder's subfolders in line with the file system, keeping those that stay.
  void Relist(Folder& folder);
  void Forget(Folder& folder);
  QStringList SortedSubfolders(const QString& path) const;

  std::unique_ptr<Folder> top_;  // above the root folder, which is its one subfolder
  QFileSystemWatcher watcher_;
  QCollator order_;
  mutable bool iconsLookedUp_ = false;
  mutable QIcon folderIcon_;
  mutable QIcon driveIcon_;
};

}  // namespace tembrix
