/*
 * Tests WriteSpectrumFile, which writes a band table with one column per channel and a frequency
 * column after them. TableOf resets the record and sets the channel count. It then writes two
 * bands with Aux values 7 and 8 given in every call, and returns the text from the row-count line
 * on. The three-channel table shows that those Aux values are dropped; the four-channel one shows
 * them in a column before the frequency.
 */
#include "data/spectrum_file.h"

#include <gtest/gtest.h>

#include "data/vibration_funct.h"
#include "tests/data/scratch_directory.h"

namespace tembrix {
namespace {

// The lines from the row count on, for a record of `channels` channels whose Aux spectrum is
// given although a record of three channels has none.
std::string TableOf(int channels, bool channelGroupShown) {
  ResetCurrentMeasurement();
  NumberOfChannels = channels;
  const ScratchDirectory scratch;
  const std::string file = scratch.File("spectra.txt");
  SpectrumFileView view{.channelGroupShown = channelGroupShown,
                        .chartCaptions = {"X cap", "Y cap", "Z cap", "Aux cap"}};
  // There are four value columns (X, Y, Z, Aux) of two bands each, then the band frequencies 31.5
  // and 63.
  const SpectrumRows rows{{{1.5, 2}, {-0.25, 0}, {3, 4}, {7, 8}}, {31.5, 63}};
  EXPECT_TRUE(WriteSpectrumFile(file, view, rows));
  const std::string text = ScratchDirectory::Read(file);
  // The lines before the row count are cut off, so only the table is compared.
  return text.substr(text.find("  number of points:"));
}

TEST(SpectrumFile, BandTableWithAndWithoutAuxColumn) {
  EXPECT_EQ(TableOf(3, false),
            "  number of points:          2\r\n::\r\nX cap\r\nY cap\r\nZ cap\r\n"
            "channels 1-3: \r\n"
            "                   X                   Y                   Z           frequency\r\n"
            "        1.5000000000       -0.2500000000        3.0000000000       31.5000000000\r\n"
            "        2.0000000000        0.0000000000        4.0000000000       63.0000000000\r\n");
  EXPECT_EQ(TableOf(4, false),
            "  number of points:          2\r\n::\r\nX cap\r\nY cap\r\nZ cap\r\nAux cap\r\n"
            "channels 1-4: \r\n"
            "                   X                   Y                   Z                 Aux"
            "           frequency\r\n"
            "        1.5000000000       -0.2500000000        3.0000000000        7.0000000000"
            "       31.5000000000\r\n"
            "        2.0000000000        0.0000000000        4.0000000000        8.0000000000"
            "       63.0000000000\r\n");
  // With eight channels and the channel group shown, the heading names channels 4-8 and the second
  // group's columns carry the suffix 2.
  const std::string second = TableOf(8, true);
  EXPECT_NE(second.find("Aux cap\r\nchannels 4-8: \r\n"), std::string::npos);
  EXPECT_NE(second.find("                  Z2                Aux2           frequency\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace tembrix
