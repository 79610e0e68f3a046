// The text and the logo of one report page, drawn onto the canvas of the screen page or of a
// printer page, with the page's lines of the summary text report. The charts are placed by the
// report composition before this runs.
#pragma once

#include <QImage>
#include <QRect>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/report_choices.h"
#include "data/vibration_funct.h"
#include "processing/report_page_text.h"
#include "vcl/canvas.h"
#include "vcl/core/text_file.h"

namespace tembrix {

inline constexpr const char* kLogoFileName = "logo.jpg";
inline constexpr const char* kLogoErrorMessage =
    "picture could not be loaded - please check format";

// The logo file as it was when it was decoded, and what came of it.
struct DecodedLogo {
  bool decoded = false;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type modified;
  QImage picture;  // null when the file could not be decoded
  std::string error;
};

// What one report run shares between its pages: a logo that cannot be loaded is reported once
// per run, not once per page, and the logo file is decoded once while it is unchanged.
struct ReportRun {
  bool logoErrorShown = false;
  DecodedLogo logo;
};

// The logo as a page shows it: the picture and where it goes; empty when there is none.
struct PageLogo {
  QImage picture;
  QRect place;
};

// What the report window knows of the page being drawn.
struct ReportPageRequest {
  ReportChoices options;  // the report options as the run took them
  bool printing = false;
  ReportPageGeometry geometry;  // the screen page, or the printable area in printer pixels
  double chartScale = 1.0;      // the first chart scale factor: 1 on screen
  // The printer's pixels per inch while printing; the logo keeps its printed size on every
  // printer. 0 on screen.
  int printerDpi = 0;
  bool landscape = false;
  bool withEvent = true;
  bool withFFT = false;
  bool batch = false;  // GenerateBatchReport down: the page number is pageIndex
  int pageIndex = 1;
  // The name of the file whose header the page shows.
  std::string fileName;
  // The files of a joined record, in the order they were read; empty for one file.
  std::vector<std::string> joinedFiles;
  // The logo, loaded before the page is laid out: text and charts keep out of its room.
  PageLogo logo;
  // Each block of text moved to its box of the page's layout.
  std::array<PageOffset, kPageTextBlocks> textOffsets{};
  // Transfer-function page: the dialog's two file lists, each with its heading as item 0.
  std::vector<std::string> groundFiles;
  std::vector<std::string> structureFiles;
  // Set while printing with the summary option: the page's lines are appended to it.
  TextFileWriter* summaryFile = nullptr;
};

struct ReportPageResult {
  int lineHeight = 0;
  QRect logo;  // where the logo was drawn; empty when none was
};

// The logo the report options ask for, at its size and in its corner of the page `request`
// describes; empty when they ask for none, or when it cannot be loaded (reported once per run).
PageLogo LoadPageLogo(const ReportPageRequest& request, ReportRun& run);

// Lays out the page `request` describes in `frame` (its compliance chart and charts where they
// are wanted), with its text measured in the canvas's font (the report header font): the logo,
// drawn smaller when the rest would not fit, and the text's offsets go into `request`.
ReportPageBoxes LayOutPage(TCanvas& canvas, ReportPageRequest& request,
                           const ReportCaptions& captions, ReportPageFrame frame);

// Draws the page's text in the canvas's font (the report header font) and the request's logo.
ReportPageResult DrawReportPage(TCanvas& canvas, const ReportPageRequest& request,
                                const ReportCaptions& captions);

}  // namespace tembrix
