// Where the header side file lives, its one-line texts and the processing summary.
#include "processing/header_side_file.h"

#include <gtest/gtest.h>

#include <utility>

namespace tembrix {
namespace {

// Only the file name's extension is replaced, never a dot in a folder name like "v1.2". A name
// without an extension gets ".par" added, and one already ending in ".par" is kept.
TEST(HeaderSideFile, ReplacesTheExtensionOfTheFileNameOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"/data/shot12.sg2", "/data/shot12.par"},
      {"/data/v1.2/shot12.seg2", "/data/v1.2/shot12.par"},
      {"/data/v1.2/shot12", "/data/v1.2/shot12.par"},
      {"/data/shot12.par", "/data/shot12.par"},
  };
  for (const auto& [dataFile, sideFile] : cases) {
    EXPECT_EQ(HeaderSideFilePath(dataFile), sideFile) << dataFile;
  }
}

// "\r\n" collapses into one blank, while a lone "\n" or "\r" becomes a blank each.
TEST(HeaderSideFile, LineBreaksInsideATextBecomeBlanks) {
  EXPECT_EQ(OneLineText("a\r\nb\nc\rd"), "a b c d");
  EXPECT_EQ(OneLineText("plain"), "plain");
}

// Order 1 and -1 mean differentiation and integration, 2 and -2 the double forms, and 0 none.
// Active steps are joined with " - ", and the order texts bring their own blanks, which is where
// the doubled spaces come from.
TEST(ProcessingLabel, JoinsTheStepsThatAreOn) {
  struct Case {
    WaveProcessing processing;
    const char* label;
  };
  const Case cases[] = {
      {{}, ""},
      {{"", "", "", 0, "bandpass"}, "bandpass"},
      {{"", "", "50 Hz notchfilter", 1, ""}, "50 Hz notchfilter -  differentiation "},
      {{"apply calibration factor", "", "", -1, ""}, "apply calibration factor -  integration "},
      {{"", "", "", 2, ""}, " double differentiation "},
      {{"apply calibration factor", "baseline correction", "50 Hz notchfilter", -2, "bandpass"},
       "apply calibration factor - baseline correction - 50 Hz notchfilter -  double integration  "
       "- bandpass"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProcessingLabelText(c.processing), c.label);
}

}  // namespace
}  // namespace tembrix
