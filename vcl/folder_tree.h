// The directories of the file system as a tree. Directory() is the chosen directory ending with
// '/'; SetDirectory selects a directory and expands the tree down to it.
#pragma once

#include <QTreeView>
#include <string>

#include "vcl/control.h"

namespace tembrix {

class FolderModel;

class TFolderTree : public QTreeView, public TControl {
 public:
  explicit TFolderTree(QWidget* parent);

  const std::string& Directory() const { return directory_; }
  // Selects `path` (with or without its final '/') and returns true; a path that is no existing
  // directory changes nothing and returns false. Runs no handler.
  bool SetDirectory(const std::string& path);
  // The user's choice of a directory, and a double click on the chosen one.
  void UserSelect(const std::string& path);
  void UserDblClick();

  // The user chose another directory.
  TNotifyEvent OnChange;
  TNotifyEvent OnDblClick;

 private:
  bool Select(const std::string& path);
  // Scrolls sideways only as far as the chosen folder's name needs to be read whole, and never
  // past its start: the other names stay readable from their start as far as the tree's width
  // allows.
  void ShowChosenName();

  FolderModel* model_;
  std::string directory_;
  bool selectingFromCode_ = false;
};

}  // namespace tembrix
