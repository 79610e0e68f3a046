// Which files of the watched folder the automatic report takes up, and when.
#include "processing/folder_watch.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/data/scratch_directory.h"

namespace tembrix {
namespace {

using Names = std::vector<std::string>;

TEST(FolderWatch, TakesUpANewFileOnceAfterItHeldStillOverOneScan) {
  FolderWatch watch({{"old.seg2", 100, 5}});
  EXPECT_EQ(watch.Settled({{"old.seg2", 100, 5}, {"new.seg2", 10, 20}}), Names{});
  // Still growing: size and time move on, so it waits for the next scan again.
  EXPECT_EQ(watch.Settled({{"old.seg2", 100, 5}, {"new.seg2", 50, 21}}), Names{});
  EXPECT_EQ(watch.Settled({{"old.seg2", 100, 5}, {"new.seg2", 50, 22}}), Names{});
  EXPECT_EQ(watch.Settled({{"old.seg2", 100, 5}, {"new.seg2", 50, 22}}), Names{"new.seg2"});
  EXPECT_EQ(watch.Settled({{"old.seg2", 100, 5}, {"new.seg2", 50, 22}}), Names{});
}

TEST(FolderWatch, EveryWritingLaterThanTheStartIsTakenUpOnceAfterItSettled) {
  FolderWatch watch({{"old.seg2", 100, 5}, {"older.seg2", 100, 3}});
  // A file copied in with a time from before the start is no new record.
  EXPECT_EQ(watch.Settled({{"old.seg2", 100, 5}, {"copied.seg2", 7, 4}}), Names{});
  EXPECT_EQ(watch.Settled({{"old.seg2", 100, 5}, {"copied.seg2", 7, 4}}), Names{});
  // The monitor writes over the file that was there at the start, and again over its own record.
  const std::vector<WatchedFile> first = {{"old.seg2", 100, 30}, {"new.seg2", 60, 20}};
  EXPECT_EQ(watch.Settled(first), Names{});
  EXPECT_EQ(watch.Settled(first), (Names{"new.seg2", "old.seg2"}));
  EXPECT_EQ(watch.Settled(first), Names{});
  // The same name and size written again: its time tells the new writing.
  const std::vector<WatchedFile> second = {{"old.seg2", 100, 30}, {"new.seg2", 60, 40}};
  EXPECT_EQ(watch.Settled(second), Names{});
  EXPECT_EQ(watch.Settled(second), Names{"new.seg2"});
  EXPECT_EQ(watch.Settled(second), Names{});
}

TEST(FolderWatch, GivesEveryFileThatSettledInOneScanOldestFirst) {
  FolderWatch watch({});
  const std::vector<WatchedFile> scan = {
      {"c.seg2", 1, 30}, {"a.seg2", 1, 40}, {"b.seg2", 1, 30}, {"d.seg2", 1, 10}};
  EXPECT_EQ(watch.Settled(scan), Names{});
  EXPECT_EQ(watch.Settled(scan), (Names{"d.seg2", "b.seg2", "c.seg2", "a.seg2"}));
}

TEST(FolderWatch, NeverTakesUpItsOwnFilesNorOneThatVanishedBeforeSettling) {
  FolderWatch watch({});
  watch.Settled({{"a.txt", 1, 10}, {"a.txt.txt", 5, 11}, {"gone.txt", 1, 12}});
  watch.Ignore("a.txt.txt");
  watch.Ignore("later.txt.txt");
  EXPECT_EQ(watch.Settled({{"a.txt", 1, 10}, {"a.txt.txt", 5, 11}, {"later.txt.txt", 1, 13}}),
            Names{"a.txt"});
  // Back again, the vanished file has to hold still over one scan as a new one does.
  EXPECT_EQ(watch.Settled({{"gone.txt", 1, 12}}), Names{});
  EXPECT_EQ(watch.Settled({{"gone.txt", 1, 12}}), Names{"gone.txt"});
}

TEST(FolderWatch, AFailedFileIsReturnedAgainOnlyAfterItChangedAndSettled) {
  FolderWatch watch({});
  watch.Settled({{"cut.seg2", 10, 20}, {"good.seg2", 50, 21}});
  ASSERT_EQ(watch.Settled({{"cut.seg2", 10, 20}, {"good.seg2", 50, 21}}),
            (Names{"cut.seg2", "good.seg2"}));
  watch.Failed("cut.seg2");
  watch.Failed("never.seg2");  // not returned: nothing changes
  const std::vector<WatchedFile> unchanged = {{"cut.seg2", 10, 20}, {"good.seg2", 50, 21}};
  EXPECT_EQ(watch.Settled(unchanged), Names{});
  EXPECT_EQ(watch.Settled(unchanged), Names{});
  // Written on: it waits for its size and time to hold again.
  EXPECT_EQ(watch.Settled({{"cut.seg2", 80, 30}}), Names{});
  EXPECT_EQ(watch.Settled({{"cut.seg2", 80, 30}}), Names{"cut.seg2"});
  // Failed again: a time that moves (the same size written again) is a change too.
  watch.Failed("cut.seg2");
  EXPECT_EQ(watch.Settled({{"cut.seg2", 80, 30}}), Names{});
  EXPECT_EQ(watch.Settled({{"cut.seg2", 80, 31}}), Names{});
  EXPECT_EQ(watch.Settled({{"cut.seg2", 80, 31}}), Names{"cut.seg2"});
  // Loaded at last: done with this writing.
  EXPECT_EQ(watch.Settled({{"cut.seg2", 80, 31}}), Names{});
  EXPECT_EQ(watch.Settled({{"cut.seg2", 80, 31}}), Names{});
}

TEST(FolderWatch, ScanListsTheMatchingRegularFilesWithSizeAndTime) {
  const ScratchDirectory folder;
  folder.Write("a.seg2", "12345");
  folder.Write("b.SG2", "1");
  folder.Write("notes.txt", "1");
  std::filesystem::create_directory(folder.File("folder.seg2"));
  std::filesystem::create_symlink(folder.File("missing"), folder.File("dangling.seg2"));
  // Three hours back: the time counts from 1970 UTC, as the system clock does.
  std::filesystem::last_write_time(
      folder.File("a.seg2"), std::filesystem::file_time_type::clock::now() - std::chrono::hours(3));
  const auto expected = std::chrono::system_clock::now() - std::chrono::hours(3);

  const std::vector<WatchedFile> files = ScanWatchedFolder(folder.File(""), "seg");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].name, "a.seg2");
  EXPECT_EQ(files[0].size, 5u);
  const std::chrono::nanoseconds offset(
      files[0].modified -
      std::chrono::duration_cast<std::chrono::nanoseconds>(expected.time_since_epoch()).count());
  EXPECT_LT(std::chrono::abs(offset), std::chrono::seconds(10));
  EXPECT_TRUE(ScanWatchedFolder(folder.File("no such folder"), "seg").empty());
}

}  // namespace
}  // namespace tembrix
