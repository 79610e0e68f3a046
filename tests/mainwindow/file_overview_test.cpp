// The file overview over a project folder as the user works it: showing it, its column modes,
// the clipboard, double clicks on its rows, and the file shown before it.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "data/data_formats.h"
#include "data/file_helpers.h"
#include "forms/radio_items.h"
#include "processing/result_values.h"
#include "tests/fixtures/text_format_builders.h"
#include "tests/mainwindow/recording.h"
#include "tests/mainwindow/seg2_project.h"
#include "tests/mainwindow/shown_results.h"
#include "vcl/application.h"
#include "vcl/clipboard.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

using namespace ::tembrix::testing;

// Builds `count` samples of a sine at `hz`, dividing the sample index by 1000, so the tone fits
// 1000 samples per second; the 0.4 phase keeps the first sample off zero, e.g. Tone(1024, 20, 2.0)
// starts at 2·sin(0.4) ≈ 0.779.
std::vector<double> Tone(int count, double hz, double amplitude) {
  std::vector<double> samples;
  for (int i = 0; i < count; ++i) {
    samples.push_back(amplitude * std::sin(2 * std::numbers::pi * hz * i / 1000.0 + 0.4));
  }
  return samples;
}

// Formats a number the way the overview cells are compared here: fixed notation with four
// decimals, so 1.5 becomes "1.5000".
std::string Value(double value) { return FloatToStrF(value, TFloatFormat::ffFixed, 10, 4); }

// Lists four files in the project folder, in the order a, b, broken, nodate. Two are full SEG2
// records with date and time, one is not a SEG2 file at all, and one has a time but no date.
class FileOverview : public testing::Seg2ProjectTest {
 protected:
  void SetUp() override {
    Seg2ProjectTest::SetUp();
    // Each component gets its own frequency and amplitude, so the x, y and z cells of a row differ
    // from one another.
    WriteSeg2("a.seg2", {Tone(1024, 20, 2.0), Tone(1024, 40, 1.0), Tone(1024, 80, 0.5)});
    WriteSeg2("b.seg2", {Tone(2048, 10, 3.0), Tone(2048, 30, 1.5), Tone(2048, 60, 0.25)}, 0.001,
              {"ACQUISITION_DATE 10/APR/2023", "ACQUISITION_TIME 14:05:33"});
    // Plain text under a .seg2 name cannot be read as a record, which gives the single error box
    // that the builds below count.
    std::ofstream(Path("broken.seg2"), std::ios::binary) << "no seg2 file";
    // Only ACQUISITION_TIME is given, so this row has a time but no date.
    WriteSeg2("nodate.seg2", {Tone(512, 50, 1.0), Tone(512, 50, 1.0), Tone(512, 50, 1.0)}, 0.001,
              {"ACQUISITION_TIME 08:00:00"});
    OpenProject();
    // A desktop's window, where the charts stay readable below the overview.
    form->SetBounds(0, 0, 1400, 1000);
    // Clears the boxes raised while the project opened, so each test counts only its own.
    messages.Clear();
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (int c = 0; c < form->FilesOverviewList->ColumnCount(); ++c) {
      captions.push_back(form->FilesOverviewList->ColumnCaption(c));
    }
    return captions;
  }
  // Collects the cells of each row whose first cell equals `name`. It returns an empty vector when
  // no row matches and would join the cells if two rows matched.
  std::vector<std::string> RowOf(const std::string& name) const {
    std::vector<std::string> cells;
    const TReportListView& list = *form->FilesOverviewList;
    for (int row = 0; row < list.RowCount(); ++row) {
      if (list.Cell(0, row) != name) continue;
      for (int c = 0; c < list.ColumnCount(); ++c) cells.push_back(list.Cell(c, row));
    }
    return cells;
  }
  // Counts every recorded box, whatever its type.
  size_t ErrorBoxes() const { return messages.Entries().size(); }
};

TEST_F(FileOverview, TabulatesEveryFileWithTheValuesOfItsFullLoad) {
  // A record shown before the build lends no row its values.
  Load("b.seg2");
  messages.Clear();
  // The first click shows the panel and builds the table.
  form->FilesOverView->UserClick();
  EXPECT_TRUE(form->FilesOverviewPanel->Visible());
  // The component chart moves down below both the info panel and the overview, with 10 pixels
  // above them.
  EXPECT_EQ(form->XComponentChart->Top(),
            10 + form->InfoPanel->Height() + form->FilesOverviewPanel->Height());
  // Each file is read once: the damaged one reports once.
  EXPECT_EQ(ErrorBoxes(), 1u);
  // The unreadable file still gets a row, so there is one row per listed file.
  ASSERT_EQ(form->FilesOverviewList->RowCount(), 4);
  EXPECT_EQ(Captions(),
            (std::vector<std::string>{"filename", "date", "time", "duration [s]", "samples",
                                      "x-max", "y-max", "z-max", "x-frequ", "y-frequ", "z-frequ"}));
  EXPECT_EQ(RowOf("broken.seg2"),
            (std::vector<std::string>{"broken.seg2", "", "", "", "", "", "", "", "", "", ""}));
  // The first file is the one shown at the end.
  EXPECT_EQ(form->ListBox1->ItemIndex(), ListIndex("a.seg2"));
  EXPECT_TRUE(form->FilesOverviewList->RowSelected(0));

  // A row's values are those the charts record when the file is loaded on its own.
  Load("b.seg2");
  const std::vector<std::string> b = RowOf("b.seg2");
  ASSERT_EQ(b.size(), 11u);
  EXPECT_EQ(b[1], HeaderDate);
  EXPECT_EQ(b[2], HeaderTime);
  // 2048 samples at 0.001 s last 2.048 s, and the cell shows two decimals: "2.05".
  EXPECT_EQ(b[3], "2.05");
  EXPECT_EQ(b[4], "2048");
  EXPECT_TRUE(form->FilesOverviewList->RowSelected(ListIndex("b.seg2")));
  // Cells 5 to 7 hold the x, y and z peaks and cells 8 to 10 the dominant frequencies. The shown
  // values are indexed 1 to 3 by component, hence row[4 + c] and row[7 + c].
  for (const char* name : {"a.seg2", "b.seg2"}) {
    Load(name);
    const std::vector<std::string> row = RowOf(name);
    for (int c = 1; c <= 3; ++c) {
      EXPECT_EQ(row[4 + c], Value(ShownPeakValues()[c])) << name << c;
      EXPECT_EQ(row[7 + c], Value(ShownDominantFrequencies()[c])) << name << c;
    }
  }
}

TEST_F(FileOverview, TabulatesTheRecordingWithItsKnownPeaksTimesAndFrequencies) {
  std::filesystem::copy_file(testing::kRecording, Path("monitor-3c.seg2"));
  OpenProject();
  form->FilesOverView->UserClick();
  // Turning on the max-times mode adds an x, y and z time column, making 14 cells: 11 plus 3.
  form->FileOverviewMaxTimes->UserClick();
  const std::vector<std::string> row = RowOf("monitor-3c.seg2");
  ASSERT_EQ(row.size(), 14u);
  EXPECT_EQ(std::vector<std::string>(row.begin() + 1, row.begin() + 5),
            (std::vector<std::string>{"07.01.2013", "10:30:41", "2.00", "2000"}));
  for (int c = 0; c < 3; ++c) {
    const testing::RecordingComponent& known = testing::kRecordingComponents[c];
    EXPECT_EQ(row[5 + c], Value(known.peak)) << c;
    EXPECT_EQ(row[8 + c], Value(testing::kRecordingDominantFrequency)) << c;
    // The time columns start at cell 11, after the frequencies.
    EXPECT_EQ(row[11 + c], Value(known.peakTime)) << c;
  }
}

// Each build reads the side files the folder holds then, also those written or removed after the
// list was filled; one named in other letters counts where the folder opens it by the row's name.
TEST_F(FileOverview, EachBuildTakesTheSideFilesThereAtItsStart) {
  // These rows come from a build with no side files present and serve as the baseline below.
  form->FilesOverView->UserClick();
  const std::vector<std::string> a = RowOf("a.seg2");
  const std::vector<std::string> b = RowOf("b.seg2");
  // A side file holds the time on its first line and the date on its second, each ending in CRLF.
  std::ofstream(Path("b.par"), std::ios::binary) << "11:30:00\r\n02.03.2024\r\n";
  // The expectation for a depends on whether this file system opens "a.par" when the file is named
  // "A.PAR".
  std::ofstream(Path("A.PAR"), std::ios::binary) << "12:00:00\r\n03.04.2025\r\n";
  // The click rebuilds the table, which reads the side files as they are at that moment.
  form->FileOverviewMaxTimes->UserClick();
  EXPECT_EQ(RowOf("b.seg2").at(1), "02.03.2024");
  EXPECT_EQ(RowOf("b.seg2").at(2), "11:30:00");
  EXPECT_EQ(RowOf("a.seg2").at(1), FileCanBeOpened(Path("a.par")) ? "03.04.2025" : a.at(1));

  // The second click turns the time columns off again, so once b.par is gone, b's row equals the
  // 11-cell baseline.
  std::filesystem::remove(Path("b.par"));
  form->FileOverviewMaxTimes->UserClick();
  EXPECT_EQ(RowOf("b.seg2"), b);
}

TEST_F(FileOverview, ModesRebuildOnceAndShowTheFileChosenBefore) {
  form->FilesOverView->UserClick();
  Load("b.seg2");
  const std::vector<float> bSamples = XTrace.TraceDataSingle;
  messages.Clear();

  // One box appears because the mode change rebuilds once and broken.seg2 fails once.
  form->FileOverviewCheck->UserClickItem(kDateTimeOverviewItem);
  EXPECT_EQ(ErrorBoxes(), 1u);
  EXPECT_EQ(Captions().size(), 9u);
  // In this mode date and time share one cell, written as year_month_day/time, which leaves 9
  // columns.
  EXPECT_EQ(RowOf("b.seg2").at(1), "2023_04_10/14:05:33");
  // Without a date, the shared cell holds the time alone, and the next cell stays empty.
  EXPECT_EQ(RowOf("nodate.seg2").at(1), "08:00:00");
  EXPECT_EQ(RowOf("nodate.seg2").at(2), "");

  form->FileOverviewMaxTimes->UserClick();
  form->FileOverviewCheck1->UserClickItem(kRmsMaximaOverviewItem);
  // Two more mode clicks mean two more builds, each with one box: 1 + 2 = 3.
  EXPECT_EQ(ErrorBoxes(), 3u);
  EXPECT_EQ(Captions().size(), 15u);
  EXPECT_EQ(Captions().at(6), "RMS x-max");
  EXPECT_EQ(Captions().at(9), "");
  EXPECT_EQ(Captions().at(12), "x-time");

  // The file chosen before is chosen, shown and drawn again.
  EXPECT_EQ(form->ListBox1->ItemIndex(), ListIndex("b.seg2"));
  EXPECT_TRUE(form->FilesOverviewList->RowSelected(ListIndex("b.seg2")));
  // The samples of b are the same as before the rebuilds, so b was loaded again at the end.
  EXPECT_EQ(XTrace.TraceDataSingle, bSamples);
  ASSERT_FALSE(form->XComponentChart->Items().empty());
  EXPECT_EQ(form->XComponentChart->Items().front().PointCount(), 2048u);
}

TEST_F(FileOverview, GoesOnPastAFileThatRaisesAndPutsTheChoiceBack) {
  // Builds a DMT export text with one row per date. All other fields are fixed, so the rows differ
  // only in their date.
  auto dmt = [](const std::vector<std::string>& dates) {
    DmtExport file;
    for (const std::string& date : dates) {
      file.rows.push_back("\"" + date + "\",\"1.5\",\"0.5\",\"2\",\"x\",\"0\",\"0\",\"0\",\"y\"");
    }
    return file.Text();
  };
  std::ofstream(Path("a_good.csv")) << dmt({"2019-05-03 10:20:30", "2019-05-03 10:21:30"});
  // The second date has a letter in its day field, so reading m_bad.csv raises an integer
  // conversion error.
  std::ofstream(Path("m_bad.csv")) << dmt({"2019-05-03 10:20:30", "2019-05-0x 10:21:30"});
  std::ofstream(Path("z_good.csv")) << dmt({"2019-05-04 08:00:00"});
  // With peak data in the DMT format, the folder lists the three CSV files in name order.
  form->FileType->UserClickItem(kPeakDataItem);
  form->DataFormat->UserClickItem(kDmtItem);
  ASSERT_EQ(form->ListBox1->Items().ToVector(),
            (std::vector<std::string>{"a_good.csv", "m_bad.csv", "z_good.csv"}));
  form->MultiSelectData->UserClick();
  messages.Clear();

  form->FilesOverView->UserClick();
  // The build reports the failing file once and carries on, so every listed file still gets a row.
  ASSERT_EQ(ErrorBoxes(), 1u);
  EXPECT_NE(messages.Entries()[0].text.find("is not a valid integer value"), std::string::npos);
  ASSERT_EQ(form->FilesOverviewList->RowCount(), 3);
  // Cell 5 follows the number of data rows in each file: 2 for a_good and 1 for z_good. Cell 6
  // holds the first value, 1.5.
  EXPECT_EQ(RowOf("a_good.csv").at(5), "2");
  EXPECT_EQ(RowOf("z_good.csv").at(5), "1");
  EXPECT_EQ(RowOf("z_good.csv").at(6), Value(1.5));
  const std::vector<std::string> bad = RowOf("m_bad.csv");
  EXPECT_TRUE(
      std::all_of(bad.begin() + 1, bad.end(), [](const std::string& c) { return c.empty(); }));
  // The first file is chosen and loaded again (two samples), and the multi-select mode stays on.
  EXPECT_EQ(form->ListBox1->ItemIndex(), 0);
  EXPECT_EQ(NumberOfSamples, 2);
  EXPECT_TRUE(form->MultiSelectData->Checked());
}

// Boxes recorded with the cursor that stood while they were shown.
class CursorRecorder : public MessageRecorder {
 public:
  // Notes the screen cursor at the moment a box appears, then lets the recorder handle the box as
  // usual.
  TMsgDlgBtn Show(const std::string& text, TMsgDlgType type,
                  const TMsgDlgButtons& buttons) override {
    cursors.push_back(ScreenCursor());
    return MessageRecorder::Show(text, type, buttons);
  }
  std::vector<TCursor> cursors;
};

TEST_F(FileOverview, BuildShowsTheHourglassUntilItEnds) {
  CursorRecorder boxes;
  form->FilesOverView->UserClick();
  // The single box from broken.seg2 appeared while the hourglass was up, and the default cursor is
  // back once the build ends.
  EXPECT_EQ(boxes.cursors, std::vector<TCursor>{TCursor::crHourGlass});
  EXPECT_EQ(ScreenCursor(), TCursor::crDefault);
}

TEST_F(FileOverview, ALongNameLeavesEveryColumnOnScreenAndStaysWholeInTipAndCopy) {
  // The name is 100 characters long: 95 letters plus ".seg2".
  const std::string longName = std::string(95, 'n') + ".seg2";
  WriteSeg2(longName, {Tone(512, 5, 1.0), Tone(512, 5, 1.0), Tone(512, 5, 1.0)});
  OpenProject();
  // A small window, so the columns have to share little width.
  form->SetBounds(0, 0, 1198, 605);
  struct Case {
    int dateTimeItem;
    int sameAsSecond;  // the column whose width the second one takes (at least, for the date)
    int beforeTimes;   // the column whose width the three time columns take at least
  };
  TReportListView& list = *form->FilesOverviewList;
  form->FilesOverView->UserClick();
  form->FileOverviewMaxTimes->UserClick();
  const int longRow = ListIndex(longName);
  // Item 0 gives 15 columns, where column 1 takes column 0's width and the times follow column 11.
  // Item 1 gives 14 columns, where column 1 is at least column 2's width and the times follow
  // column 10.
  for (const Case& c : {Case{0, 0, 11}, Case{1, 2, 10}}) {
    SCOPED_TRACE(c.dateTimeItem);
    form->FileOverviewCheck->UserClickItem(c.dateTimeItem);
    ASSERT_EQ(list.ColumnCount(), c.beforeTimes + 4);
    int right = 0;
    for (int column = 0; column < list.ColumnCount(); ++column) right += list.ColumnWidth(column);
    // The widths add up to no more than the viewport, so every column stays on screen without
    // scrolling.
    EXPECT_LE(right, list.maximumViewportSize().width());
    // Short names and the values are shown whole.
    EXPECT_GE(list.ColumnWidth(0), list.fontMetrics().horizontalAdvance("nodate.seg2"));
    if (c.sameAsSecond == 0) {
      EXPECT_EQ(list.ColumnWidth(1), list.ColumnWidth(0));
    } else {
      EXPECT_GE(list.ColumnWidth(1), list.ColumnWidth(c.sameAsSecond));
      EXPECT_GE(list.ColumnWidth(1), list.fontMetrics().horizontalAdvance("10.04.2023"));
    }
    for (int time = c.beforeTimes + 1; time <= c.beforeTimes + 3; ++time) {
      EXPECT_GE(list.ColumnWidth(time), list.ColumnWidth(c.beforeTimes)) << time;
      EXPECT_GE(list.ColumnWidth(time), list.fontMetrics().horizontalAdvance("0.0000")) << time;
    }
    // The tooltip shows the whole long name even when its cell is narrower.
    EXPECT_EQ(list.topLevelItem(longRow)->toolTip(0).toStdString(), longName);
  }
  form->CopyFilesOverviewToClipboard->UserClick();
  // The copy holds the whole name at the start of a line, followed by a tab.
  EXPECT_NE(ClipboardText().find("\n" + longName + "\t"), std::string::npos);
}

TEST_F(FileOverview, ChartsTooLowToReadMakeWayForTheOverviewUntilItCloses) {
  // In a window this low the charts would be too small to read, so the overview takes the whole
  // working height and hides them.
  form->SetBounds(0, 0, 1198, 605);
  form->FilesOverView->UserClick();
  EXPECT_FALSE(form->XComponentChart->Visible());
  EXPECT_FALSE(form->XFFTChart->Visible());
  EXPECT_EQ(form->FilesOverviewPanel->Height(),
            form->WorkingPanel->Height() - form->InfoPanel->Height());
  // Closing the overview shows the charts again.
  form->FilesOverView->UserClick();
  EXPECT_TRUE(form->XComponentChart->Visible());
  EXPECT_TRUE(form->XFFTChart->Visible());
  // At a desktop's size the overview keeps its height and the charts their rows below it.
  form->SetBounds(0, 0, 1400, 1000);
  form->FilesOverView->UserClick();
  EXPECT_TRUE(form->XComponentChart->Visible());
  // At desktop size the overview leaves the charts at least 110 pixels.
  EXPECT_GE(form->XComponentChart->Height(), 110);
  EXPECT_LT(form->FilesOverviewPanel->Height(),
            form->WorkingPanel->Height() - form->InfoPanel->Height());
}

TEST_F(FileOverview, RowDoubleClickLoadsItsFile) {
  form->FilesOverView->UserClick();
  // Rows follow the list order, so the row index is also the list index.
  form->FilesOverviewList->UserDblClickRow(ListIndex("b.seg2"));
  EXPECT_EQ(form->ListBox1->ItemIndex(), ListIndex("b.seg2"));
  EXPECT_EQ(NumberOfSamples, 2048);
}

TEST_F(FileOverview, ClipboardHoldsTheTableAsTabSeparatedLines) {
  form->FileOverviewCheck->UserClickItem(kDateTimeOverviewItem);
  form->FilesOverView->UserClick();
  form->CopyFilesOverviewToClipboard->UserClick();
  std::string expected;
  const std::vector<std::string> captions = Captions();
  // The expected text is the captions joined by tabs, then an empty line, then one tab-separated
  // line per row in list order.
  for (size_t c = 0; c < captions.size(); ++c) expected += (c ? "\t" : "") + captions[c];
  expected += "\n\n";
  for (const char* name : {"a.seg2", "b.seg2", "broken.seg2", "nodate.seg2"}) {
    const std::vector<std::string> cells = RowOf(name);
    for (size_t c = 0; c < cells.size(); ++c) expected += (c ? "\t" : "") + cells[c];
    expected += "\n";
  }
  EXPECT_EQ(ClipboardText(), expected);
  // That makes 6 line ends: the caption line, the empty line and 4 rows.
  EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 6);
}

}  // namespace
}  // namespace tembrix
