/*
 * Checks DrawReportPageText and its number helpers by drawing pages onto a RecordingSurface, then
 * comparing what the surface recorded with the returned summary lines. WaveRecord builds one fully
 * populated event page. Each test copies it, switches flags such as landscape, withFFT, peakData
 * or transferFunctionPage, and draws afresh. Positions are checked against the default 667 by 935
 * page with a 10-pixel left edge and 12-pixel line height. Summary lines are checked as plain
 * text, with captions padded to 25 characters and values in 10-character columns.
 * MeasureReportPageText is checked to lay out the blocks without drawing anything.
 */
#include "processing/report_page_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <tuple>

#include "processing/report_captions.h"
#include "recording_surface.h"
#include "vcl/core/date_time.h"

namespace tembrix {
namespace {

// A wave-data record with every result row switched on, values at the halves of their decimals.
ReportPageContent WaveRecord() {
  ReportPageContent page;
  SetDefaultReportCaptions(page.captions);
  page.fileName = "REC01.wav";
  page.headerDeviceName = "VIPA 15";
  page.headerDeviceSerialNo = "01-42";
  page.headerDate = "07.01.2013";
  page.headerTime = "10:30:41";
  page.headerLocation = "Bridge";
  page.headerCompany = "ACME";
  page.headerObserver = "J. Doe";
  // The empty notes are left out of the summary, so "first note" is followed directly by "third
  // note".
  page.notes = {"first note", "", "third note", "", ""};
  page.kbValues = true;
  page.showDinBands = true;
  page.printDate = "14.12.2026";
  ReportResults& r = page.results;
  r.peakValues = {0.125, -1.25, 12.25};
  r.dominantFrequencies = {1.25, 2.5, 12.25};
  // 99.96 at one decimal carries to 100.0, and -0.125 at one decimal gives -0.1.
  r.zeroCrossingFrequencies = {-0.125, -2.5, 99.96};
  r.peakTimes = {-0.125, 0.375, 2.5};
  r.kbMaxima = {0.5, 0.25, 0.125};
  r.maxDisplacements = {0.03125, -0.03125, 1.0};
  // At four decimals 0.00006 rounds up to 0.0001 and -0.00004 to 0.0000, which is printed without
  // a minus sign.
  r.maxAccelerations = {0.00006, -0.00004, 0.001};
  // Three bands per component: the summary row vB1 reads 1, 4 and 7, so indices 0 to 2 belong to
  // X, 3 to 5 to Y and 6 to 8 to Z.
  r.bandMaxima = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  // 12.375 rounds away from zero to 12.38.
  r.vectorSumPeak = 12.375;
  r.vectorSumPeakTime = 1.25;
  return page;
}

TEST(ReportPageText, SummaryLinesOfAnEventReportAreExact) {
  RecordingSurface surface;
  const ReportPageText text = DrawReportPageText(surface, WaveRecord());
  // Each caption is padded to 25 characters and each value is right-aligned in 10, so the X head
  // falls at character 34. The empty client keeps its row with an empty value.
  const std::vector<std::string> expected{
      "Event Report for file REC01.wav",
      "Device:                  VIPA 15",
      "Device serial_no:        01-42",
      "Date:                    07.01.2013",
      "Time:                    10:30:41",
      "Location:                Bridge",
      "Client:                  ",
      "Company:                 ACME",
      "Observer:                J. Doe",
      "Notes:                   ",
      "first note",
      "third note",
      "",
      "Results: ",
      "                                  X         Y         Z",
      "vmax [mm/s]:                   0.13     -1.25     12.25",
      "Dom.frequency [Hz]:             1.3       2.5      12.3",
      "ZC-frequency [Hz]:             -0.1      -2.5     100.0",
      "Time (rel.trig) [s]:          -0.13      0.38      2.50",
      "KBFmax:                        0.50      0.25      0.13",
      "max. displacement [mm]:      0.0313   -0.0313    1.0000",
      "max. acceleration [g]:       0.0001    0.0000    0.0010",
      "vB1 [mm/s]:                  1.0000    4.0000    7.0000",
      "vB2 [mm/s]:                  2.0000    5.0000    8.0000",
      "vB3 [mm/s]:                  3.0000    6.0000    9.0000",
      "",
      "Peak vector sum:              12.38 [mm/s]   1.25 [s]",
      "________________________________________________________________________________",
      "",
  };
  EXPECT_EQ(text.summaryLines, expected);
  EXPECT_EQ(text.lineHeight, 12);
}

TEST(ReportPageText, PortraitEventPagePlacesHeaderResultsAndFooter) {
  RecordingSurface surface;
  DrawReportPageText(surface, WaveRecord());
  // Bold characters are 7 pixels wide: C = 26 x 7 = 182, C2 = 91; LH = 12, Y0 = 10 + 24.
  const DrawnText& title = surface.Find("Event Report");
  // The title ends at x 333, half of the 667-pixel width, and the file name begins 84 pixels to
  // the right of that middle.
  EXPECT_EQ(std::tie(title.x, title.y, title.bold, title.size),
            std::make_tuple(333 - 84, 5, true, 20));
  const DrawnText& fileName = surface.Find("REC01.wav");
  EXPECT_EQ(std::tie(fileName.x, fileName.y, fileName.bold), std::make_tuple(333 + 84, 34, false));
  // Header values start one caption column, 182 pixels, to the right of the middle.
  EXPECT_EQ(surface.Find("VIPA 15").x, 333 + 182);
  EXPECT_EQ(surface.Find("Date: ").y, 34);
  // Observer is five rows below Date: Date, Time, Location, Client, Company, Observer.
  EXPECT_EQ(surface.Find("Observer: ").y, 34 + 5 * 12);
  EXPECT_EQ(surface.Find("Notes: ").y, 34 + 6 * 12);
  // The empty second note takes no row, so "third note" sits at row 8, directly under "first note"
  // at row 7.
  EXPECT_EQ(surface.Find("third note").y, 34 + 8 * 12);
  const DrawnText& results = surface.Find("Results: ");
  EXPECT_EQ(std::tie(results.x, results.y), std::make_tuple(10, 34 + 10 * 12));
  // Value columns are 91 pixels wide after the 182-pixel caption: X at 192, Y at 283, Z at 374.
  EXPECT_EQ(surface.Find("Z").x, 10 + 182 + 2 * 91);
  const DrawnText& peak = surface.Find("-1.25");
  EXPECT_EQ(std::tie(peak.x, peak.y, peak.bold),
            std::make_tuple(10 + 182 + 91, 34 + 11 * 12, false));
  // On the page the vector sum is drawn as one text, joining value and time with "at".
  EXPECT_TRUE(surface.Has("12.38 [mm/s] at 1.25 [s]"));
  EXPECT_FALSE(surface.Has("RMSmax: "));
  const DrawnText& printed = surface.Find("Printed: 14.12.2026");
  // The footer stands one 12-pixel line above the 935-pixel page height, at 923, in size 10.
  EXPECT_EQ(std::tie(printed.x, printed.y, printed.size), std::make_tuple(10, 923, 10));
  EXPECT_EQ(surface.Find("page 1").x, 667 - 36 - 20);
  EXPECT_EQ(surface.FontSize(), 10);  // left as found
}

TEST(ReportPageText, LandscapeMovesDeviceRowsAndResults) {
  RecordingSurface surface;
  ReportPageContent page = WaveRecord();
  // A landscape page of 935 by 667, with channel group 7 appended to the component heads.
  page.landscape = true;
  page.geometry.width = 935;
  page.geometry.height = 667;
  page.channelGroup = 7;
  // With velocityDimension off the displacement row is not drawn, while the band rows still are.
  page.velocityDimension = false;
  page.pageNumber = 3;
  const ReportPageText text = DrawReportPageText(surface, page);
  // File Name moves to two thirds of the width, 623, and the device rows drop to the left column
  // below the header.
  EXPECT_EQ(surface.Find("File Name: ").x, 2 * 935 / 3);
  EXPECT_EQ(surface.Find("Device: ").x, 10);
  EXPECT_EQ(surface.Find("Device serial_no: ").y, 34 + 7 * 12);
  // Results move to a third of the width, 311, and three lines plus 20 pixels down: y 56.
  EXPECT_EQ(std::tie(surface.Find("Results: ").x, surface.Find("Results: ").y),
            std::make_tuple(935 / 3, 3 * 12 + 20));
  EXPECT_TRUE(surface.Has("X7"));
  EXPECT_TRUE(surface.Has("page 3"));
  EXPECT_FALSE(surface.Has("max. displacement [mm]:"));
  EXPECT_TRUE(surface.Has("vB1 [mm/s]: "));
  // In the landscape summary the device rows no longer follow the title, so Date is the second
  // line.
  EXPECT_EQ(text.summaryLines[1], "Date:                    07.01.2013");
  EXPECT_NE(std::find(text.summaryLines.begin(), text.summaryLines.end(),
                      "                                  X7        Y7        Z7"),
            text.summaryLines.end());
}

TEST(ReportPageText, FftPageShowsNotesBesideAndTheTimeSpan) {
  ReportPageContent page = WaveRecord();
  page.withEvent = false;
  page.withFFT = true;
  // Sample 1001 at 0.5 ms lies at about 0.50 s, and 2048 samples add 1.024 s, giving an end of
  // about 1.52 s.
  page.firstSelectedSample = 1001;
  page.numberOfSelectedSamples = 2048;
  page.timeIncrement = 0.5;
  RecordingSurface surface;
  ReportPageText text = DrawReportPageText(surface, page);
  EXPECT_TRUE(surface.Has("FFT Report"));
  const DrawnText& notes = surface.Find("Notes: ");
  // Without an event the notes stand beside the header at the page's middle, 333, five rows below
  // y 20.
  EXPECT_EQ(std::tie(notes.x, notes.y), std::make_tuple(333, 20 + 5 * 12));
  EXPECT_EQ(surface.Find("first note").y, 20 + 6 * 12);
  const DrawnText& span = surface.Find("timestart: 0.50 s - timeend: 1.52 s");
  // While notes are present, the time span is drawn plain at row 7 below y 34.
  EXPECT_EQ(std::tie(span.x, span.y, span.bold), std::make_tuple(10, 34 + 7 * 12, false));
  EXPECT_FALSE(surface.Has("Results: "));
  EXPECT_EQ(text.summaryLines[text.summaryLines.size() - 3], "timestart: 0.50 s - timeend: 1.52 s");

  // Without notes, the span and the page number are both drawn bold.
  page.notes = {};
  RecordingSurface bare;
  DrawReportPageText(bare, page);
  EXPECT_TRUE(bare.Find("timestart: 0.50 s - timeend: 1.52 s").bold);
  EXPECT_TRUE(bare.Find("page 1").bold);
}

TEST(ReportPageText, PeakDataShowsItsRangeAndPeakDates) {
  ReportPageContent page = WaveRecord();
  page.peakData = true;
  page.partRange = true;
  page.numberOfSamples = 3;
  // Index 0 is unused so that sampleTimes matches the 1-based sample numbers; selected samples 2
  // and 3 give the start and end times.
  page.sampleTimes = {0, EncodeDateTime(2024, 3, 7, 9, 0, 0, 0),
                      EncodeDateTime(2024, 3, 7, 9, 15, 0, 0),
                      EncodeDateTime(2024, 3, 7, 9, 30, 0, 0)};
  page.firstSelectedSample = 2;
  page.lastSelectedSample = 3;
  page.results.peakTimes.fill(EncodeDateTime(2024, 3, 7, 9, 20, 5, 0));
  page.results.vectorSumPeakTime = EncodeDateTime(2024, 3, 7, 9, 21, 0, 0);
  RecordingSurface surface;
  const ReportPageText text = DrawReportPageText(surface, page);
  const auto has = [&](const std::string& line) {
    return std::find(text.summaryLines.begin(), text.summaryLines.end(), line) !=
           text.summaryLines.end();
  };
  EXPECT_TRUE(has("Start Date/Time:         07.03.2024 09:15:00"));
  EXPECT_TRUE(has("EndDate/Time:            07.03.2024 09:30:00"));
  // Peak times are date-time values here, so the columns get a Date row and a Time row instead of
  // seconds relative to the trigger.
  EXPECT_TRUE(has("Date:                    07.03.2024 07.03.2024 07.03.2024"));
  EXPECT_TRUE(has("Time:                    09:20:05   09:20:05   09:20:05"));
  EXPECT_TRUE(has("Peak vector sum:              12.38 [mm/s]   07.03.2024   09:21:00"));
  EXPECT_FALSE(surface.Has("KBFmax: "));
  EXPECT_FALSE(surface.Has("vB1 [mm/s]: "));
  EXPECT_FALSE(surface.Has("Time (rel.trig) [s]: "));
  EXPECT_TRUE(surface.Has("12.38 [mm/s] at 07.03.2024    09:21:00"));
  // The time stands 10 pixels after the date.
  EXPECT_EQ(surface.Find("09:15:00").x, 10 + 182 + 10 + 60);
  // On a printer the gap is as wide as those 10 screen pixels are there.
  page.dateTimeGap = 63;
  page.geometry.width = 2000;
  RecordingSurface printed;
  DrawReportPageText(printed, page);
  EXPECT_EQ(printed.Find("09:15:00").x, 10 + 182 + 63 + 60);

  // The caption is padded to 25 characters, then one blank separates the empty date from the empty
  // time: 26 characters in all.
  page.numberOfSamples = 0;  // no rows: empty date and time
  RecordingSurface empty;
  EXPECT_EQ(DrawReportPageText(empty, page).summaryLines[3], "Start Date/Time:          ");
}

// The texts drawn from (x, y) down, one line below the other, joined again with `separator`.
std::string DrawnLines(const RecordingSurface& surface, int x, int y, int lineHeight,
                       const std::string& separator) {
  // Walks down from (x, y) one lineHeight at a time, taking the first text recorded exactly at
  // each position, and stops at the first position with none.
  std::string joined;
  for (bool found = true; found; y += lineHeight) {
    found = false;
    for (const DrawnText& t : surface.drawn) {
      if (t.x != x || t.y != y) continue;
      // The separator goes only between texts, never before the first.
      joined += (joined.empty() ? "" : separator) + t.text;
      found = true;
      break;
    }
  }
  return joined;
}

TEST(ReportPageText, LongTextsWrapWithinThePageAndAreKeptWhole) {
  const std::string words =
      "Long-term monitoring of the north wall during the excavation of the second basement level, "
      "with the geophone fixed to the foundation slab, reading every vibration event above 0.1";
  // Longer than any column can hold, so both the client and the first note must wrap.
  ASSERT_GE(words.size(), 170u);
  const std::string fileName(120, 'f');
  for (const bool landscape : {false, true}) {
    for (const bool fft : {false, true}) {
      SCOPED_TRACE(std::string(landscape ? "landscape" : "portrait") + (fft ? " fft" : " event"));
      ReportPageContent page = WaveRecord();
      page.landscape = landscape;
      page.geometry = {.width = landscape ? 935 : 667, .height = landscape ? 667 : 935};
      page.withEvent = !fft;
      page.withFFT = fft;
      page.fileName = fileName + ".seg2";
      page.headerClient = words;
      page.notes = {words, "", "short note", "", ""};
      RecordingSurface surface;
      const ReportPageText text = DrawReportPageText(surface, page);
      const int right = page.geometry.width - page.geometry.rightMargin;
      for (const DrawnText& t : surface.drawn) {
        EXPECT_LE(t.x + surface.TextWidth(t.text), right) << t.text;
        EXPECT_GE(t.x, 0) << t.text;
        // No text is shortened with an ellipsis; wrapping keeps every character.
        EXPECT_EQ(t.text.find("..."), std::string::npos) << t.text;
      }
      // Too long for the room beside its caption, the client stands below it across the column,
      // followed by the rows below it.
      const DrawnText& client = surface.Find("Client: ");
      EXPECT_TRUE(DrawnLines(surface, client.x, client.y + 12, 12, " ").starts_with(words + " "));
      const DrawnText& notes = surface.Find("Notes: ");
      // The empty second note is skipped, so the first note's wrapped lines run straight into
      // "short note".
      EXPECT_EQ(DrawnLines(surface, notes.x, notes.y + 12, 12, " "), words + " short note");
      const DrawnText& name = surface.Find("File Name: ");
      // The file name has no blanks, so it is broken inside the word, and its pieces join with no
      // separator to form the whole name.
      EXPECT_EQ(DrawnLines(surface, name.x + 84, name.y, 12, ""), page.fileName);
      // The summary keeps the long name on one line.
      EXPECT_TRUE(text.summaryLines[0].ends_with(" for file " + page.fileName));
    }
  }
}

TEST(ReportPageText, EachBlockOfTextMovesByItsOwnOffsetAndIsMeasuredWhereItStands) {
  ReportPageContent page = WaveRecord();
  RecordingSurface measure;
  // Measuring lays out each block without drawing and returns one area per PageTextBlock.
  const PageTextAreas areas = MeasureReportPageText(measure, page);
  EXPECT_TRUE(measure.drawn.empty()) << "measuring draws nothing";
  const PageArea& header = areas[static_cast<size_t>(PageTextBlock::kHeader)];
  EXPECT_EQ(header.left, 10);
  EXPECT_EQ(header.top, 34);
  const PageArea& fileName = areas[static_cast<size_t>(PageTextBlock::kFileName)];
  EXPECT_EQ(fileName.left, 333);
  // The file name block covers two 12-pixel rows below y 34 and ends 10 pixels further down, at
  // 68.
  EXPECT_EQ(fileName.Bottom(), 34 + 2 * 12 + 10);

  // The header block below a logo 80 pixels high, the file name moved beside it.
  page.textOffsets[static_cast<size_t>(PageTextBlock::kHeader)] = {0, 52};
  page.textOffsets[static_cast<size_t>(PageTextBlock::kFileName)] = {-20, 0};
  RecordingSurface moved;
  DrawReportPageText(moved, page);
  EXPECT_EQ(moved.Find("Date: ").y, 34 + 52);
  EXPECT_EQ(moved.Find("Observer: ").y, 34 + 52 + 5 * 12);
  EXPECT_EQ(moved.Find("File Name: ").x, 313);
  EXPECT_EQ(moved.Find("File Name: ").y, 34);
  EXPECT_EQ(moved.Find("Results: ").x, 10) << "the results are a block of their own";
}

TEST(ReportPageText, TransferFunctionPageListsEveryPairAndDrawsWhatFits) {
  ReportPageContent page = WaveRecord();
  page.transferFunctionPage = true;
  // The first entry of each list is its heading, not a file, so 12 ground files against 3
  // structure files give 12 rows after the two head lines.
  page.groundFiles = {"ground files"};
  for (int i = 1; i <= 12; ++i)
    page.groundFiles.push_back(std::string(1, 'G').append(std::to_string(i)));
  page.structureFiles = {"structure files", "S1", "S2", "S3"};
  RecordingSurface surface;
  const ReportPageText text = DrawReportPageText(surface, page);
  ASSERT_EQ(text.summaryLines.size(), 2u + 12u);
  EXPECT_EQ(text.summaryLines[0], "transfer function  derived from ");
  EXPECT_EQ(text.summaryLines[1], "groundspectrum                          structurespectrum");
  EXPECT_EQ(text.summaryLines[3], "G2                                      S2");
  // Past the shorter list the right column is empty, and the left name is padded to 40 characters.
  EXPECT_EQ(text.summaryLines[13], "G12                                     ");
  // Pairs are drawn while y < 935 / 4 - 24 = 209: y = 34 + 12 (i + 1) for pair i, so up to 13.
  EXPECT_TRUE(surface.Has("G12"));
  // 500 / 4 - 24 = 101: pair 4 at 34 + 60 = 94 fits, pair 5 at 106 does not, and "..." takes its
  // place at 106.
  page.geometry.height = 500;  // up to 101: pairs 1 to 4, then "..." once
  RecordingSurface small;
  DrawReportPageText(small, page);
  EXPECT_TRUE(small.Has("G4"));
  EXPECT_FALSE(small.Has("G5"));
  EXPECT_EQ(small.Find("...").y, 34 + 12 * 6);
  EXPECT_EQ(std::count_if(small.drawn.begin(), small.drawn.end(),
                          [](const DrawnText& d) { return d.text == "..."; }),
            1);
  // The footer still shows the print date, but this page has no page number.
  EXPECT_TRUE(small.Has("Printed: 14.12.2026"));
  EXPECT_FALSE(small.Has("page 1"));
}

// A name wider than its half of the page wraps within it, whole, and the next pair of names
// begins below the longer one.
TEST(ReportPageText, TransferFunctionPageWrapsLongFileNamesWithinTheirColumns) {
  ReportPageContent page = WaveRecord();
  page.transferFunctionPage = true;
  // A name far wider than half the page and without blanks, set against a structure name that does
  // contain blanks.
  const std::string ground = "GROUND_" + std::string(150, 'G') + ".SEG2";
  const std::string structure = "STRUCTURE_" + std::string(40, 'S') + " OF THE PIER.SEG2";
  page.groundFiles = {"ground files", ground, "G2"};
  page.structureFiles = {"structure files", structure, "S2"};
  RecordingSurface surface;
  const ReportPageText text = DrawReportPageText(surface, page);
  EXPECT_EQ(text.summaryLines[2].substr(0, ground.size()), ground) << "the file keeps it whole";
  const int structureX = page.geometry.leftMargin + page.geometry.width / 2;
  const int lineHeight = 12;
  const int row = surface.Find("groundspectrum").y + lineHeight;
  // G2 follows right below the ground name's last line, S2 beside it.
  EXPECT_EQ(DrawnLines(surface, page.geometry.leftMargin, row, lineHeight, ""), ground + "G2");
  EXPECT_EQ(DrawnLines(surface, structureX, row, lineHeight, " "), structure);
  for (const DrawnText& drawn : surface.drawn) {
    const int right = drawn.x + surface.TextWidth(drawn.text);
    // Left-column texts must end before the structure column begins, and right-column texts before
    // the right margin.
    if (drawn.x < structureX) {
      EXPECT_LT(right, structureX) << drawn.text;
    } else {
      EXPECT_LE(right, page.geometry.width - page.geometry.rightMargin) << drawn.text;
    }
  }
  // G2 and S2 share a row below the longer of the two wrapped names.
  EXPECT_EQ(surface.Find("G2").y, surface.Find("S2").y);
}

// The words of `text` separated by blanks.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream stream(text);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

TEST(ReportPageText, ValuesOfEveryWidthStayApartInTheFileAndOnThePage) {
  // Larger decimal counts push values past the 10-character column width.
  for (const int decimals : {2, 6, 8, 10}) {
    SCOPED_TRACE(decimals);
    ReportPageContent page = WaveRecord();
    page.peakDecimals = decimals;
    page.results.peakValues = {-123.456789012, 0.0861817741, 45.5};
    page.results.maxDisplacements = {0.0861817741, 0.0714058301, 0.0600637312};
    RecordingSurface surface;
    const ReportPageText text = DrawReportPageText(surface, page);
    for (const auto& [caption, values, shown] :
         {std::tuple{std::string("vmax [mm/s]: "), page.results.peakValues, decimals},
          std::tuple{std::string("max. displacement [mm]:"), page.results.maxDisplacements,
                     decimals + 2}}) {
      const auto line = std::find_if(text.summaryLines.begin(), text.summaryLines.end(),
                                     [&](const std::string& l) { return l.starts_with(caption); });
      ASSERT_NE(line, text.summaryLines.end()) << caption;
      std::vector<std::string> inFile;
      std::vector<const DrawnText*> drawn;
      for (const double value : values) {
        // ReportColumn gives the form written to the summary, with its leading blanks; ReportFixed
        // gives the text drawn on the page.
        inFile.push_back(Words(ReportColumn(value, shown)).at(0));
        drawn.push_back(&surface.Find(ReportFixed(value, shown)));
      }
      // In the summary, values start after the 25-character caption.
      EXPECT_EQ(Words(line->substr(25)), inFile) << *line;
      // On the page each value ends before the next begins.
      for (size_t i = 0; i + 1 < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i]->y, drawn[i + 1]->y);
        // Counting 6 pixels per character, each value must end before the next one starts.
        EXPECT_LT(drawn[i]->x + static_cast<int>(drawn[i]->text.size()) * 6, drawn[i + 1]->x)
            << drawn[i]->text << " touches " << drawn[i + 1]->text;
      }
      // The heads stand over their columns.
      EXPECT_EQ(surface.Find("Z").x, drawn[2]->x);
    }
  }
}

TEST(ReportPageText, CaptionsArePaddedByCharacters) {
  ReportPageContent page = WaveRecord();
  page.captions.Device = "Gerät:";
  page.captions.Location = "Ort:";
  RecordingSurface surface;
  const ReportPageText text = DrawReportPageText(surface, page);
  // Padding counts characters, not bytes: the ä counts once, so "Gerät:" is six characters and
  // gets 19 blanks to reach 25.
  EXPECT_EQ(text.summaryLines[1], "Gerät:" + std::string(19, ' ') + "VIPA 15");
  EXPECT_EQ(text.summaryLines[5], "Ort:" + std::string(21, ' ') + "Bridge");
}

TEST(ReportPageText, NumberForms) {
  // Exact halves round away from zero for both signs, and 2.5 with no decimals becomes 3.
  EXPECT_EQ(ReportFixed(0.125, 2), "0.13");
  EXPECT_EQ(ReportFixed(-0.125, 2), "-0.13");
  EXPECT_EQ(ReportFixed(2.5, 0), "3");
  // With eleven integer digits the value switches to an exponent form with nine decimals.
  EXPECT_EQ(ReportFixed(12345678901.5, 1), "1.234567890E+10");
  EXPECT_EQ(ReportSeconds(1.25), "1.25");
  // Columns are 10 characters wide, with the value right-aligned.
  EXPECT_EQ(ReportColumn(12.25, 1), "      12.3");
  // Filling the field or wider: still one blank apart from the value before.
  EXPECT_EQ(ReportColumn(-12345678901.25, 2), " -12345678901.25");
  EXPECT_EQ(ReportColumn(0.086181774, 8), " 0.08618177");
}

}  // namespace
}  // namespace tembrix
