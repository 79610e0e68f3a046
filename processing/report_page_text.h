// The text of one report page: title, header block, notes, then the results table of an event
// report or the analysed time span of an FFT report, print date and page number; a
// transfer-function page lists its ground and structure files instead. The same composition
// gives the page's lines of the summary text report.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/vibration_funct.h"
#include "processing/report_page_boxes.h"
#include "processing/report_surface.h"

namespace tembrix {

struct ReportPageGeometry {
  int width = 667;        // W
  int height = 935;       // H
  int leftMargin = 10;    // LM
  int verticalUnit = 20;  // VU
  int rightMargin = 20;   // RM
};

// Result values of X, Y and Z (elements 0 to 2), as the charts of the page computed them.
struct ReportResults {
  std::array<double, 3> peakValues{};
  std::array<double, 3> peakTimes{};  // seconds for wave data, date-times for peak data
  std::array<double, 3> dominantFrequencies{};
  std::array<double, 3> zeroCrossingFrequencies{};
  std::array<double, 3> maxDisplacements{};
  std::array<double, 3> maxAccelerations{};
  std::array<double, 3> kbMaxima{};
  std::array<double, 3> rmsMaxima{};
  std::array<double, 9> bandMaxima{};  // lines 1 to 3 of X, then of Y, then of Z
  double vectorSumPeak = 0.0;
  double vectorSumPeakTime = 0.0;
};

// How far a block of the page text is moved from where it would stand alone.
struct PageOffset {
  int dx = 0;
  int dy = 0;
};

struct ReportPageContent {
  ReportCaptions captions;
  ReportPageGeometry geometry;
  bool landscape = false;
  // Which page: a transfer-function page, else an event report, an FFT report or both.
  bool transferFunctionPage = false;
  bool withEvent = true;
  bool withFFT = false;
  std::string reportTitle = "Report";
  std::string eventReportTitle = "Event Report";
  std::string fftReportTitle = "FFT Report";
  // Report options.
  int peakDecimals = 2;
  int frequencyDecimals = 1;
  bool showDominantFrequency = true;
  bool showZeroCrossingFrequency = true;
  bool showDisplacement = true;
  bool showAcceleration = true;
  bool showDinBands = false;
  // Display options.
  bool kbValues = false;
  bool rmsValues = false;
  bool velocityDimension = true;
  bool partRange = false;
  // The measurement.
  std::string fileName;                  // the file whose header the page shows
  std::vector<std::string> joinedFiles;  // every file of a joined record; empty for one file
  bool peakData = false;
  int channelGroup = 0;  // the group shown (2 to 8), 0 for the first
  std::string headerDate, headerTime, headerLocation, headerClient, headerCompany, headerObserver,
      headerDeviceName, headerDeviceSerialNo;
  std::array<std::string, 5> notes;
  std::vector<double> sampleTimes;  // peak data: each row's date-time, from index 1
  int numberOfSamples = 0;
  int firstSelectedSample = 1;
  int lastSelectedSample = 0;
  int numberOfSelectedSamples = 0;
  double timeScaleFactor = 0.001;
  double timeIncrement = 1.0;
  std::string amplitudeUnit = "mm/s";
  std::string peakValueLabel = "vmax";
  ReportResults results;
  // Transfer-function page: the two file lists, each with its heading as item 0.
  std::vector<std::string> groundFiles;
  std::vector<std::string> structureFiles;
  // Pixels between a row's date and its time: 10 on screen, as many as 10 screen pixels cover
  // on the printer.
  int dateTimeGap = 10;
  // Each block of text moved to its box of the page's layout (out of the logo's room).
  std::array<PageOffset, kPageTextBlocks> textOffsets{};
  // Footer.
  std::string printDate;
  int pageNumber = 1;
};

struct ReportPageText {
  int lineHeight = 0;                     // LH, measured in the bold header font
  std::vector<std::string> summaryLines;  // without line ends
  PageTextAreas areas;                    // where each block of text stands, before its offset
};

// Draws the page's text onto `surface` (whose font the caller set to the report header font) and
// returns its summary lines. The surface's font size is left as found, its style as last set.
ReportPageText DrawReportPageText(ReportSurface& surface, const ReportPageContent& page);

// Where each block of the page's text would stand, measured in `surface`'s fonts without drawing.
PageTextAreas MeasureReportPageText(ReportSurface& surface, const ReportPageContent& page);

// The offsets that move each block of text from `measured` to its box in `boxes`.
std::array<PageOffset, kPageTextBlocks> TextOffsets(const PageTextAreas& measured,
                                                    const PageTextAreas& boxes);

// The number forms of the page and the summary text.
std::string ReportFixed(double value, int decimals);  // at most 10 significant digits
std::string ReportSeconds(double value);              // 2 decimals, at most 8 significant digits
// Right-aligned in 10 characters; a value that fills them or more gets one blank before it.
std::string ReportColumn(double value, int decimals);

}  // namespace tembrix
