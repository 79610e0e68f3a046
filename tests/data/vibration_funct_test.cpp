/*
 * Tests two things. One is that the reset puts every shared measurement global back to its start
 * value. The other is that the program directory comes from TEMBRIX_HOME when that is set, and
 * otherwise from the directory of the running executable.
 */
#include "data/vibration_funct.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/data/scratch_directory.h"

namespace tembrix {
namespace {

// Sets globals of several kinds (counts, strings, flags, trace arrays, notes) away from their
// start values, so the reset must clear each kind.
TEST(ResetCurrentMeasurement, RestoresTheValuesOfProgramStart) {
  NumberOfSamples = 12;
  PaddedLength = 16;
  NumberOfChannels = 8;
  TimeUnit = "seconds";
  SwapBytes = true;
  ZGroupTraces[8].TraceDataSingle.assign(5, 1.0f);
  ZGroupTraces[8].TimeCollect = 45000.0;
  HeaderNotes[5] = "note";
  EigenTransferFunction[3].assign(4, 1.0f);
  AuxFrequencyValues2.assign(3, 1.0f);

  ResetCurrentMeasurement();

  EXPECT_EQ(NumberOfSamples, 0);
  EXPECT_EQ(PaddedLength, 0);
  EXPECT_EQ(NumberOfChannels, 0);
  EXPECT_EQ(TimeUnit, "ms");
  EXPECT_EQ(LengthUnit, "METER");
  EXPECT_FALSE(SwapBytes);
  EXPECT_TRUE(ZGroupTraces[8].TraceDataSingle.empty());
  EXPECT_EQ(ZGroupTraces[8].TimeCollect, 0.0);
  EXPECT_EQ(HeaderNotes[5], "");
  EXPECT_TRUE(EigenTransferFunction[3].empty());
  EXPECT_TRUE(AuxFrequencyValues2.empty());
}

class LocateProgramDirectoryTest : public testing::Test {
 protected:
  // Unset after each test, so the default-directory test never sees a home left by another test.
  void TearDown() override { unsetenv("TEMBRIX_HOME"); }
};

TEST_F(LocateProgramDirectoryTest, TembrixHomeWinsAndIsCreatedWithAFinalSlash) {
  ScratchDirectory scratch;
  // The path's parent folder does not exist yet. Finding it as a folder afterwards shows the call
  // created it.
  const std::string home = scratch.File("home/tembrix");
  setenv("TEMBRIX_HOME", home.c_str(), 1);
  EXPECT_EQ(LocateProgramDirectory(), home + "/");
  EXPECT_TRUE(std::filesystem::is_directory(home));
}

TEST_F(LocateProgramDirectoryTest, IsTheWritableExecutableDirectoryByDefault) {
  // On Linux, /proc/self/exe links to the running test binary. Its folder plus "/" is the expected
  // result.
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(LocateProgramDirectory(), executable.parent_path().string() + "/");
}

}  // namespace
}  // namespace tembrix
