/*
 * Tests FolderNames, which lists a folder once and then answers whether a path may name a file in
 * it. In these cases it denies a path only when the path lies in the listed folder and no listed
 * name matches it, even allowing for differences in case. Paths elsewhere, bare names, and folders
 * that cannot be listed give true.
 */
#include "data/folder_names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/data/scratch_directory.h"

namespace tembrix {
namespace {

TEST(FolderNames, DeniesOnlyWhatTheListingCannotHold) {
  const ScratchDirectory scratch;
  scratch.Write("shot.par", "");
  scratch.Write("Other.PAR", "");
  scratch.Write("plain.seg2", "");
  const std::string folder = std::filesystem::path(scratch.File("")).parent_path().string();
  // The folder is given with and without a trailing slash, and both forms must match the parent
  // folder of the scratch files.
  for (const std::string& listed : {folder, folder + "/"}) {
    const FolderNames names(listed);
    EXPECT_TRUE(names.MayHold(scratch.File("shot.par")));
    EXPECT_TRUE(names.MayHold(scratch.File("SHOT.par"))) << "a folder may ignore case";
    EXPECT_TRUE(names.MayHold(scratch.File("other.par")));
    EXPECT_FALSE(names.MayHold(scratch.File("plain.par")));
    EXPECT_FALSE(names.MayHold(scratch.File("shot.pa")));
    EXPECT_TRUE(
        names.MayHold(scratch.File("sch\xc3\xa4"
                                   "den.par")))
        << "stored in another form";
    EXPECT_TRUE(names.MayHold("/elsewhere/plain.par"));
    EXPECT_TRUE(names.MayHold("plain.par"));
  }
  // The listing is of its moment: a file made afterwards is not among its names.
  const FolderNames before(folder);
  scratch.Write("plain.par", "");
  EXPECT_FALSE(before.MayHold(scratch.File("plain.par")));
  EXPECT_TRUE(FolderNames(folder).MayHold(scratch.File("plain.par")));
}

TEST(FolderNames, AnUnlistableFolderMayHoldAnything) {
  const ScratchDirectory scratch;
  const std::string missing = scratch.File("missing");
  // Neither a folder that does not exist nor an empty name can be listed, so nothing is denied.
  EXPECT_TRUE(FolderNames(missing).MayHold(missing + "/any.par"));
  EXPECT_TRUE(FolderNames("").MayHold("any.par"));
}

}  // namespace
}  // namespace tembrix
