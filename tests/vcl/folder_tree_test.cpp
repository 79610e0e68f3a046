#include "vcl/folder_tree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "vcl/form.h"

namespace tembrix {
namespace {

TEST(FolderTree, SelectsExistingDirectoriesOnlyAndEndsWithSlash) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  ASSERT_TRUE(QDir(temp.path()).mkpath("project/.hidden"));
  const std::string root = QDir(temp.path()).canonicalPath().toStdString();

  TForm form;
  auto* tree = new TFolderTree(&form);
  int changes = 0;
  tree->OnChange = [&](QObject*) { ++changes; };
  EXPECT_TRUE(tree->SetDirectory(root + "/project"));
  EXPECT_EQ(tree->Directory(), root + "/project/");
  EXPECT_FALSE(tree->SetDirectory(root + "/missing"));
  EXPECT_EQ(tree->Directory(), root + "/project/");
  EXPECT_EQ(changes, 0);

  tree->UserSelect(root + "/project/.hidden/");
  EXPECT_EQ(tree->Directory(), root + "/project/.hidden/");
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace tembrix
