// The top bar's "data" and "frequ." exports of a loaded record, through the buttons and the save
// dialog as the user works them.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/vibration_testsignal_form.h"
#include "data/timeseries_file.h"
#include "forms/radio_items.h"
#include "processing/chart_captions.h"
#include "processing/result_values.h"
#include "tests/mainwindow/seg2_project.h"
#include "tests/mainwindow/shown_results.h"
#include "tests/vcl/core/file_size_limit.h"
#include "vcl/core/number_format.h"
#include "vcl/core/text_file.h"
#include "vcl/scripted_dialogs.h"

namespace tembrix {
namespace {

using namespace ::tembrix::testing;

// At kInterval this gives a record of 1024 × 0.001953125 = 2 seconds.
constexpr int kSamples = 1024;
// 1024 samples of 1.953125 ms: 512 spectrum lines 0.5 Hz apart.
constexpr double kInterval = 0.001953125;

// A sine of `hz` at `amplitude`, sampled kSamples times kInterval apart with a phase of 0.3 rad;
// 10, 20 and 40 Hz fall exactly on the 0.5 Hz spectrum lines.
std::vector<double> Tone(double hz, double amplitude) {
  std::vector<double> samples;
  for (int i = 0; i < kSamples; ++i) {
    samples.push_back(amplitude * std::sin(2 * std::numbers::pi * hz * i * kInterval + 0.3));
  }
  return samples;
}

// The largest value of the shown window of the X, Y or Z spectrum.
double ShownLargestSpectrumValue(int component) {
  return Shown().spectra[static_cast<size_t>(component)].dominant.amplitude;
}

// Pads on the left to `width` and never cuts a longer text; Right("X", 20) is 19 spaces then "X".
std::string Right(const std::string& text, size_t width) {
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// A file that cannot be opened gives an empty vector, so a missing export compares as no lines at
// all.
std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> lines;
  TextFileReader reader;
  if (!reader.Open(path)) return lines;
  std::string line;
  while (reader.ReadLine(line)) lines.push_back(line);
  return lines;
}

class Exports : public testing::Seg2ProjectTest {
 protected:
  // Channels X, Y and Z get 10, 20 and 40 Hz at amplitudes 2, 1 and 0.5; the ASSERT in this helper
  // ends only the helper, not the test that called it.
  void LoadThreeChannels() {
    WriteSeg2("rec.seg2", {Tone(10, 2.0), Tone(20, 1.0), Tone(40, 0.5)}, kInterval);
    OpenProject();
    Load("rec.seg2");
    ASSERT_EQ(NumberOfSamples, kSamples);
  }
  // The user clicks `button` and answers the save dialog with `name` in the project folder.
  std::string SaveAs(TSpeedButton& button, const std::string& name) {
    // The scripted answer must be queued before the click opens the save dialog.
    dialogs.AnswerSaveText(Path(name));
    button.UserClick();
    // Returns the chosen path, not the written one: the data export appends ".wav", so callers add
    // it themselves.
    return Path(name);
  }
  std::string SaveSpectra(const std::string& name) {
    return SaveAs(*form->SaveFrequencyAsTextFile, name);
  }
  // The file's line of `number` counted from 1.
  static std::string Line(const std::vector<std::string>& lines, size_t number) {
    // A number past the end gives a placeholder text, so a short file fails the comparison with a
    // readable message.
    return number <= lines.size() ? lines[number - 1] : "<no line " + std::to_string(number) + ">";
  }
  // Each value takes 20 characters with 10 decimals, the file's column layout; substr(60)
  // therefore selects the fourth column, the frequency.
  static std::string Row(const std::vector<double>& values) {
    std::string row;
    for (double value : values) row += FormatFixedWidth(value, 20, 10);
    return row;
  }

  // Records every file and font dialog shown during the test and the answers queued for them.
  ScriptedDialogs dialogs;
};

// Both exports are enabled while a record is loaded and go off again when a load fails.
TEST_F(Exports, AreOfferedExactlyWhileARecordIsLoaded) {
  EXPECT_FALSE(form->SaveDataAsTextFile->Enabled());
  EXPECT_FALSE(form->SaveFrequencyAsTextFile->Enabled());
  LoadThreeChannels();
  EXPECT_TRUE(form->SaveDataAsTextFile->Enabled());
  EXPECT_TRUE(form->SaveFrequencyAsTextFile->Enabled());

  // A file that is no SEG2 makes the load fail, and both buttons go off although a record was
  // loaded before.
  std::ofstream(Path("broken.seg2"), std::ios::binary) << "no seg2 file";
  OpenProject();
  Load("broken.seg2");
  EXPECT_FALSE(form->SaveDataAsTextFile->Enabled());
  EXPECT_FALSE(form->SaveFrequencyAsTextFile->Enabled());
}

TEST_F(Exports, DataFileReadsBackAsTheLoadedRecord) {
  LoadThreeChannels();
  // Copies the X trace before exporting, so it can be compared after the file is read back.
  const std::vector<float> x = XTrace.TraceDataSingle;
  const std::string header = HeaderDate + " " + HeaderTime;
  const std::string file = SaveAs(*form->SaveDataAsTextFile, "event7") + ".wav";
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(Line(Lines(file), 1), Right("original filename: ", 20) + "rec.seg2");

  // Clears the measurement first, so the values checked below come from the exported file and not
  // from memory.
  ResetCurrentMeasurement();
  ASSERT_TRUE(ReadTimeSeriesFile(file, false));
  EXPECT_EQ(NumberOfSamples, kSamples);
  EXPECT_EQ(NumberOfChannels, 3);
  EXPECT_EQ(HeaderDate + " " + HeaderTime, header);
  // The file keeps five decimals of the increment.
  EXPECT_FLOAT_EQ(TimeIncrement, 1.95313f);
  // Traces are indexed from 1, so the loop covers samples 1 to 1024 in both the copy and the
  // reread trace.
  for (int i = 1; i <= kSamples; ++i) {
    // The file keeps four decimals.
    ASSERT_NEAR(XTrace.TraceDataSingle[i], x[i], 0.00005) << i;
  }
}

// Only a name that already ends in ".wav", in any letter case, is kept as it is; every other name,
// "event10.txt" included, gets ".wav" appended.
TEST_F(Exports, DataFileNameGetsWavOnlyWhenItLacksIt) {
  LoadThreeChannels();
  const struct {
    const char* chosen;
    const char* written;
  } cases[] = {{"event7", "event7.wav"},
               {"event8.wav", "event8.wav"},
               {"event9.WAV", "event9.WAV"},
               {"event10.txt", "event10.txt.wav"}};
  for (const auto& c : cases) {
    SaveAs(*form->SaveDataAsTextFile, c.chosen);
    EXPECT_TRUE(std::filesystem::exists(Path(c.written))) << c.chosen;
    // The check also shows ".wav" is never added a second time.
    EXPECT_FALSE(std::filesystem::exists(Path(std::string(c.written) + ".wav"))) << c.chosen;
  }
  EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(Exports, DataFileAsksBeforeReplacingTheFileItWrites) {
  LoadThreeChannels();
  std::ofstream(Path("event7.wav")) << "kept";
  // The first answer is No: the existing file keeps its one line "kept".
  messages.AnswerNext(TMsgDlgBtn::mbNo);
  SaveAs(*form->SaveDataAsTextFile, "event7");
  ASSERT_EQ(messages.Entries().size(), 1u);
  EXPECT_EQ(messages.Entries()[0].text,
            Path("event7.wav") + " already exists - do you want to replace it?");
  EXPECT_EQ(Lines(Path("event7.wav")), std::vector<std::string>{"kept"});

  // With Yes the file is replaced and holds more lines than samples, the header plus one line per
  // sample.
  messages.AnswerNext(TMsgDlgBtn::mbYes);
  SaveAs(*form->SaveDataAsTextFile, "event7");
  EXPECT_GT(Lines(Path("event7.wav")).size(), static_cast<size_t>(kSamples));

  // Cancelled: nothing is written.
  form->SaveDataAsTextFile->UserClick();
  // No save answer is scripted, so the dialog is cancelled and no file named only ".wav" appears.
  EXPECT_FALSE(std::filesystem::exists(Path(".wav")));
}

TEST_F(Exports, AmplitudeSpectrumFileHoldsTheShownLines) {
  LoadThreeChannels();
  const std::vector<std::string> lines = Lines(SaveSpectra("spectra.txt"));
  // 22 lines of header and column titles, then one row for each of the 512 spectrum lines.
  ASSERT_EQ(lines.size(), 22u + 512u);
  EXPECT_EQ(Line(lines, 1), Right("original filename: ", 20) + "rec.seg2");
  EXPECT_EQ(Line(lines, 2), Right("date: ", 20) + HeaderDate);
  EXPECT_EQ(Line(lines, 14), Right("note: ", 20) + HeaderNotes[5]);
  // The increment is written in ten characters with five decimals.
  EXPECT_EQ(Line(lines, 15), Right("frequency increment: ", 20) + "   0.50000");
  EXPECT_EQ(Line(lines, 16), Right("number of points: ", 20) + "       512");
  EXPECT_EQ(Line(lines, 17), "::");
  EXPECT_EQ(Line(lines, 18), form->XFFTChart->Caption());
  EXPECT_EQ(Line(lines, 19), form->YFFTChart->Caption());
  EXPECT_EQ(Line(lines, 20), form->ZFFTChart->Caption());
  EXPECT_EQ(Line(lines, 21), "channels 1-3: ");
  EXPECT_EQ(Line(lines, 22),
            Right("X", 20) + Right("Y", 20) + Right("Z", 20) + Right("frequency", 20));
  EXPECT_EQ(Line(lines, 23),
            Row({XFrequencyValues[1], YFrequencyValues[1], ZFrequencyValues[1], 0.0}));
  EXPECT_EQ(Line(lines, 23).substr(60), "        0.0000000000");
  EXPECT_EQ(Line(lines, 24).substr(60), "        0.5000000000");
  // The last row is value 512 at (512 − 1) × 0.5 = 255.5 Hz.
  EXPECT_EQ(Line(lines, 22 + 512),
            Row({XFrequencyValues[512], YFrequencyValues[512], ZFrequencyValues[512], 255.5}));
}

// The captions of the spectrum file are those of the record it holds, also when the spectrum
// charts are hidden and were last drawn for another record.
TEST_F(Exports, SpectrumFileCaptionsAreTheRecordsAlsoWithTheSpectraHidden) {
  WriteSeg2("a.seg2", {Tone(70, 2.0), Tone(80, 1.0), Tone(95, 0.5)}, kInterval);
  WriteSeg2("b.seg2", {Tone(20, 2.0), Tone(12, 1.0), Tone(35, 0.5)}, kInterval);
  OpenProject();
  Load("a.seg2");
  // a.seg2's X tone at 70 Hz shows in the chart caption before the spectra are hidden.
  ASSERT_NE(form->XFFTChart->Caption().find("70.0 Hz"), std::string::npos);
  // Clicking FFT hides the spectrum charts, so loading b.seg2 does not draw them.
  form->FFT->UserClick();
  ASSERT_FALSE(form->XFFTChart->Visible());
  Load("b.seg2");
  const std::vector<std::string> lines = Lines(SaveSpectra("spectra.txt"));
  // The file's X caption is built for b.seg2, at 20 Hz, with the amplitude text written to two
  // decimals.
  EXPECT_EQ(Line(lines, 18), "X-spectrum - dom. frequ.: 20.0 Hz - ampl.: " +
                                 CaptionAmplitudeText(ShownLargestSpectrumValue(1), 2));
  EXPECT_NE(Line(lines, 19).find("dom. frequ.: 12.0 Hz"), std::string::npos) << Line(lines, 19);
  EXPECT_NE(Line(lines, 20).find("dom. frequ.: 35.0 Hz"), std::string::npos) << Line(lines, 20);
  // The hidden charts hold nothing of the record before, and their captions say so.
  for (TRChart* chart : {form->XFFTChart, form->YFFTChart, form->ZFFTChart}) {
    EXPECT_TRUE(chart->Items().empty());
    EXPECT_EQ(chart->Caption().find("Hz"), std::string::npos) << chart->Caption();
  }
}

// The test signal's record is an X component alone: its Y and Z results, its hidden charts'
// captions and its spectrum file carry nothing of the file loaded before.
TEST_F(Exports, TestSignalAfterALoadCarriesNothingOfThatLoad) {
  WriteSeg2("a.seg2", {Tone(70, 2.0), Tone(80, 4.0), Tone(95, 3.0)}, kInterval);
  OpenProject();
  Load("a.seg2");
  // The test signal form creates a new record of 5001 samples in place of a.seg2.
  form->TestSignal->UserClick();
  vibration_testsignal_form->StartButton->UserClick();
  ASSERT_EQ(NumberOfSamples, 5001);
  // Entries 2 and 3 of the shown peak values are zero, not the 4 and 3 amplitudes of a.seg2.
  EXPECT_EQ(ShownPeakValues()[2], 0.0);
  EXPECT_EQ(ShownPeakValues()[3], 0.0);
  EXPECT_EQ(ShownDominantFrequencies()[2], 0.0);
  for (TRChart* chart :
       {form->YComponentChart, form->ZComponentChart, form->YFFTChart, form->ZFFTChart}) {
    EXPECT_TRUE(chart->Items().empty());
    // "4.0" would be a.seg2's Y amplitude left in a caption; neither it nor any frequency in Hz
    // may appear.
    EXPECT_EQ(chart->Caption().find("4.0"), std::string::npos) << chart->Caption();
    EXPECT_EQ(chart->Caption().find("Hz"), std::string::npos) << chart->Caption();
  }
  const std::vector<std::string> lines = Lines(SaveSpectra("spectra.txt"));
  EXPECT_NE(Line(lines, 18).find("dom. frequ.: 20.0 Hz"), std::string::npos) << Line(lines, 18);
  // Y and Z have no data, so their captions show 0.0 Hz and an amplitude of 0.00.
  EXPECT_EQ(Line(lines, 19), "Y-spectrum - dom. frequ.: 0.0 Hz - ampl.: 0.00");
  EXPECT_EQ(Line(lines, 20), "Z-spectrum - dom. frequ.: 0.0 Hz - ampl.: 0.00");
}

TEST_F(Exports, SpectrumFileOfAPartRangeStartsAtItsLowerFrequency) {
  LoadThreeChannels();
  dialog->SpectrumDataRange->UserClickItem(kPartRangeItem);
  // SetText sets the limits from code, as the export reads them, with no user typing.
  dialog->SpectrumDataXMin->SetText("10");
  dialog->SpectrumDataXMax->SetText("20");
  const std::vector<std::string> lines = Lines(SaveSpectra("part.txt"));
  // 10 to 20 Hz at 0.5 Hz apart gives (20 − 10) / 0.5 + 1 = 21 rows.
  ASSERT_EQ(lines.size(), 22u + 21u);
  EXPECT_EQ(Line(lines, 16), Right("number of points: ", 20) + "        21");
  // 10 Hz is spectrum value 21.
  EXPECT_EQ(Line(lines, 23),
            Row({XFrequencyValues[21], YFrequencyValues[21], ZFrequencyValues[21], 10.0}));
  EXPECT_EQ(Line(lines, 43).substr(60), Right("20.0000000000", 20));
}

// Band spectra have one header line fewer, 21, and one row per band; style 2 gives 10 bands and
// style 5 gives 30.
TEST_F(Exports, BandSpectrumFilesHoldOneRowPerBand) {
  LoadThreeChannels();
  const struct {
    int art;
    size_t bands;
    double thirdFrequency;
    double lastFrequency;
  } cases[] = {{2, 10, 4.0, 500.0}, {5, 30, 1.6, 800.0}};
  for (const auto& c : cases) {
    dialog->FrequencySpectrumArt->UserClickItem(c.art);
    // The record is loaded again after the style changes, so the bands are computed for the new
    // style.
    Load("rec.seg2");
    const std::vector<std::string> lines = Lines(SaveSpectra("bands.txt"));
    ASSERT_EQ(lines.size(), 21u + c.bands) << c.art;
    EXPECT_EQ(Line(lines, 15),
              Right("number of points: ", 20) + Right(std::to_string(c.bands), 10));
    EXPECT_EQ(Line(lines, 16), "::");
    EXPECT_EQ(Line(lines, 20), "channels 1-3: ");
    // The first band row is at 1 Hz for both styles; the third and last rows differ per case.
    EXPECT_EQ(Line(lines, 21 + 1).substr(60), Right("1.0000000000", 20));
    EXPECT_EQ(Line(lines, 21 + 3).substr(60), Row({c.thirdFrequency}));
    EXPECT_EQ(Line(lines, 21 + c.bands).substr(60), Row({c.lastFrequency}));
  }
}

TEST_F(Exports, SpectrumFileOfTheSecondChannelGroupNamesIt) {
  WriteSeg2(
      "six.seg2",
      {Tone(10, 2.0), Tone(20, 1.0), Tone(40, 0.5), Tone(5, 3.0), Tone(15, 2.0), Tone(25, 1.0)},
      kInterval);
  OpenProject();
  Load("six.seg2");
  ASSERT_EQ(NumberOfChannels, 6);
  // SecondChannels switches the display to the second group of three channels, which the header
  // names "channels 3-6".
  form->SecondChannels->UserClick();
  ASSERT_TRUE(form->SecondChannels->Down());
  const std::vector<std::string> lines = Lines(SaveSpectra("second.txt"));
  ASSERT_EQ(lines.size(), 22u + 512u);
  EXPECT_EQ(Line(lines, 21), "channels 3-6: ");
  EXPECT_EQ(Line(lines, 22),
            Right("X2", 20) + Right("Y2", 20) + Right("Z2", 20) + Right("frequency", 20));
  // The second group's X holds the 5 Hz tone: its largest line is spectrum value 11.
  EXPECT_EQ(Line(lines, 23 + 10),
            Row({XFrequencyValues[11], YFrequencyValues[11], ZFrequencyValues[11], 5.0}));
  // The second group's X is the 5 Hz tone at amplitude 3: 5 / 0.5 + 1 = 11, so its largest value
  // is at row 23 + 10.
  EXPECT_GT(XFrequencyValues[11], 2.0f);
}

TEST_F(Exports, FailedWriteIsAnErrorBoxNamingTheFile) {
  LoadThreeChannels();
  // The subfolder "missing" does not exist, so the write fails and one error box names the chosen
  // path.
  const std::string file = SaveSpectra("missing/spectra.txt");
  ASSERT_EQ(messages.Entries().size(), 1u);
  EXPECT_EQ(messages.Entries()[0].text, "error during writing file " + file);
}

TEST_F(Exports, AWriteThatFailsHalfWayLeavesTheOldFileOrNoneAndNoPartialFile) {
  LoadThreeChannels();
  std::ofstream(Path("event7.wav")) << "kept";
  {
    // Writes are limited to 4096 bytes only inside these braces; both exports are larger and fail
    // partway.
    const testutil::FileSizeLimit fullDisk(4096);
    SaveAs(*form->SaveDataAsTextFile, "event7.wav");
    SaveSpectra("spectra.txt");
  }
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{"error during writing file " + Path("event7.wav"),
                                      "error during writing file " + Path("spectra.txt")}));
  // The old data file keeps its content, and the folder holds only the two files that were there
  // before: no partial or temporary file is left.
  EXPECT_EQ(Read(Path("event7.wav")), "kept");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(project.path().toStdString())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"event7.wav", "rec.seg2"}));
}

TEST_F(Exports, BelongToTheShownRecordAndStartInTheProjectFolder) {
  WriteSeg2("other.seg2", {Tone(5, 1.0), Tone(5, 1.0), Tone(5, 1.0)}, kInterval);
  LoadThreeChannels();
  // Chosen in the list, not loaded: the charts still show rec.seg2.
  form->ListBox1->UserClickItem(ListIndex("other.seg2"));
  // The data file records rec.seg2, the shown record, not the name chosen in the list.
  const std::string file = SaveAs(*form->SaveDataAsTextFile, "event7") + ".wav";
  EXPECT_EQ(Line(Lines(file), 1), Right("original filename: ", 20) + "rec.seg2");
  const std::string spectra = SaveSpectra("spectra.txt");
  EXPECT_EQ(Line(Lines(spectra), 1), Right("original filename: ", 20) + "rec.seg2");
  // Two save dialogs were shown, one per export, and each starts in the project folder.
  ASSERT_EQ(dialogs.ShownDialogs().size(), 2u);
  for (const ScriptedDialogs::Shown& shown : dialogs.ShownDialogs()) {
    EXPECT_EQ(shown.initialDir, form->ProjectFolder());
  }
}

TEST_F(Exports, PeakDataHaveNoSpectraToExport) {
  LoadThreeChannels();
  // Peak data disables the frequency export; clicking FileType item 0 enables it again.
  form->FileType->UserClickItem(kPeakDataItem);
  EXPECT_FALSE(form->SaveFrequencyAsTextFile->Enabled());
  form->FileType->UserClickItem(0);
  EXPECT_TRUE(form->SaveFrequencyAsTextFile->Enabled());
}

}  // namespace
}  // namespace tembrix
