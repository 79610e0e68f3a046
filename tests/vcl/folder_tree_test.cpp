/*
 * Checks folder selection in TFolderTree and FolderModel, a model of subfolders only. A folder's
 * rows appear once fetchMore lists it, later changes on disk arrive through the event loop, and
 * IndexOf finds a path on disk even before its parent's rows show it.
 */
#include "vcl/folder_tree.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "vcl/folder_model.h"
#include "vcl/form.h"

namespace tembrix {
namespace {

TEST(FolderTree, SelectsExistingDirectoriesOnlyAndEndsWithSlash) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  ASSERT_TRUE(QDir(temp.path()).mkpath("project/.hidden"));
  // The canonical path resolves any link in the temp path, so expected paths are spelled as the
  // model reports them.
  const std::string root = QDir(temp.path()).canonicalPath().toStdString();

  TForm form;
  auto* tree = new TFolderTree(&form);
  int changes = 0;
  tree->OnChange = [&](QObject*) { ++changes; };
  // SetDirectory from code accepts an existing folder, appends '/', and runs no OnChange. A
  // missing folder returns false and keeps the previous one.
  EXPECT_TRUE(tree->SetDirectory(root + "/project"));
  EXPECT_EQ(tree->Directory(), root + "/project/");
  EXPECT_FALSE(tree->SetDirectory(root + "/missing"));
  EXPECT_EQ(tree->Directory(), root + "/project/");
  EXPECT_EQ(changes, 0);

  // UserSelect runs OnChange once, and hidden folders can be chosen.
  tree->UserSelect(root + "/project/.hidden/");
  EXPECT_EQ(tree->Directory(), root + "/project/.hidden/");
  EXPECT_EQ(changes, 1);
}

std::vector<std::string> Names(const FolderModel& model, const QModelIndex& folder) {
  std::vector<std::string> names;
  for (int row = 0; row < model.rowCount(folder); ++row) {
    names.push_back(model.index(row, 0, folder).data().toString().toStdString());
  }
  return names;
}

// The file system tells of a change in a listed folder as an event of the event loop.
void WaitForRows(const FolderModel& model, const QModelIndex& folder, int rows) {
  QElapsedTimer waited;
  waited.start();
  // Polls for up to 5 s, waiting at most 50 ms per round. On timeout it returns quietly, and the
  // caller's check reports the mismatch.
  while (model.rowCount(folder) != rows && waited.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
}

TEST(FolderModel, ListsSubfoldersWithoutRegardToCaseAndNoFiles) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const QDir root(temp.path());
  for (const char* name : {"b", "C", "a", ".hidden"}) ASSERT_TRUE(root.mkdir(name));
  for (const char* name : {"record.seg2", "c"})
    QFile(root.filePath(name)).open(QIODevice::WriteOnly);

  FolderModel model(nullptr);
  const QModelIndex folder = model.IndexOf(root.canonicalPath());
  ASSERT_TRUE(folder.isValid());
  EXPECT_EQ(model.PathOf(folder), root.canonicalPath());
  // A folder is listed when the tree opens it.
  EXPECT_EQ(model.rowCount(folder), 0);
  ASSERT_TRUE(model.canFetchMore(folder));
  model.fetchMore(folder);
  EXPECT_FALSE(model.canFetchMore(folder));
  std::vector<std::string> names = Names(model, folder);
  ASSERT_EQ(names.size(), 4u);
  // The hidden folder is listed, but its place is not checked, so it is removed before comparing
  // the order a, b, C, which ignores case.
  std::erase(names, ".hidden");
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "C"}));
  EXPECT_EQ(model.PathOf(model.index(0, 0, folder)).left(root.canonicalPath().size()),
            root.canonicalPath());
  // Files and missing paths give an invalid index.
  EXPECT_FALSE(model.IndexOf(root.canonicalPath() + "/record.seg2").isValid());
  EXPECT_FALSE(model.IndexOf(root.canonicalPath() + "/missing").isValid());
}

TEST(FolderModel, FoldersMadeOrRemovedLaterShowInTheListedFolder) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  QDir root(temp.path());
  ASSERT_TRUE(root.mkpath("b/inner"));
  ASSERT_TRUE(root.mkdir("d"));

  FolderModel model(nullptr);
  const QModelIndex folder = model.IndexOf(root.canonicalPath());
  // "b" is listed too, so its row must survive the changes around it.
  const QPersistentModelIndex inner = model.IndexOf(root.canonicalPath() + "/b/inner");
  ASSERT_TRUE(inner.isValid());
  ASSERT_TRUE(root.mkdir("c"));
  ASSERT_TRUE(root.mkdir("a"));
  WaitForRows(model, folder, 4);
  EXPECT_EQ(Names(model, folder), (std::vector<std::string>{"a", "b", "c", "d"}));
  ASSERT_TRUE(root.rmdir("d"));
  WaitForRows(model, folder, 3);
  EXPECT_EQ(Names(model, folder), (std::vector<std::string>{"a", "b", "c"}));
  ASSERT_TRUE(inner.isValid());
  EXPECT_EQ(model.PathOf(inner), root.canonicalPath() + "/b/inner");
}

TEST(FolderModel, AFolderMadeAfterItsParentWasListedIsFoundBeforeTheWatchReportsIt) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  QDir root(temp.path());
  FolderModel model(nullptr);
  ASSERT_TRUE(model.IndexOf(root.canonicalPath()).isValid());
  EXPECT_FALSE(model.IndexOf(root.canonicalPath() + "/later").isValid());
  ASSERT_TRUE(root.mkpath("later/inner"));
  // No event is processed in between: the watch has not reported the new folder yet.
  const QModelIndex inner = model.IndexOf(root.canonicalPath() + "/later/inner");
  ASSERT_TRUE(inner.isValid());
  EXPECT_EQ(model.PathOf(inner), root.canonicalPath() + "/later/inner");
}

}  // namespace
}  // namespace tembrix
