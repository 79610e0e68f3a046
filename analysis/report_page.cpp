/*
 * Builds one report page from the request and the main window's shown record, then lays out and
 * draws it through a canvas adapter. The calls must run in order. LoadPageLogo fills request.logo.
 * LayOutPage writes the logo's final box and the text offsets back into the request.
 * DrawReportPage reads both when it draws. A ReportRun is shared by all pages of a run: its
 * decoded logo is reused while the file is unchanged, and its flag keeps the logo error box to one
 * showing per run.
 */
#include "analysis/report_page.h"

#include <QDate>
#include <QImage>
#include <QLocale>
#include <cmath>

#include "analysis/analysis_host.h"
#include "data/file_helpers.h"
#include "forms/radio_items.h"
#include "processing/result_values.h"
#include "vcl/core/message_sink.h"
#include "vcl/core/number_format.h"
#include "vcl/jpeg.h"

namespace tembrix {
namespace {

// The logo's size in percent is meant at this resolution on paper.
constexpr double kLogoReferenceDpi = 600.0;
// The page's pixel sizes are meant at this resolution on screen (times the screen scale).
constexpr double kScreenPixelsPerInch = 96.0;
// A logo drawn larger than 8192 x 8192 pixels is refused.
constexpr double kMostLogoPixels = 8192.0 * 8192.0;

// A canvas as a report surface: text is measured and drawn in the canvas's own font.
class CanvasSurface : public ReportSurface {
 public:
  // Holds only a reference, so each surface lives within the call that wraps the canvas.
  explicit CanvasSurface(TCanvas& canvas) : canvas_(canvas) {}
  bool Bold() const override { return canvas_.Font().Style().Bold; }
  void SetBold(bool bold) override { canvas_.Font().SetStyle({.Bold = bold}); }
  int FontSize() const override { return canvas_.Font().Size(); }
  void SetFontSize(int size) override { canvas_.Font().SetSize(size); }
  int TextWidth(const std::string& text) override { return canvas_.TextWidth(text); }
  int TextHeight(const std::string& text) override { return canvas_.TextHeight(text); }
  void TextOut(int x, int y, const std::string& text) override { canvas_.TextOut(x, y, text); }

 private:
  TCanvas& canvas_;
};

// The page shows the results of the record shown, as its run computed them.
ReportResults CurrentResults() {
  const RunResults& run = MainWindow().ShownResults();
  ReportResults results;
  // `c` indexes the result arrays, while `component` indexes the run's per-component arrays.
  for (size_t c = 0; c < kXYZComponents.size(); ++c) {
    const Component component = kXYZComponents[c];
    const TraceResults& trace = run.traces[component];
    // Peaks are reported as magnitudes: a peak of -3.2 is shown as 3.2.
    results.peakValues[c] = std::fabs(trace.peak.value);
    results.peakTimes[c] = trace.peakTime;
    results.dominantFrequencies[c] = run.DominantFrequency(component);
    results.zeroCrossingFrequencies[c] = trace.wave.zeroCrossingFrequency;
    results.maxDisplacements[c] = trace.wave.displacement;
    results.maxAccelerations[c] = trace.wave.acceleration;
    results.kbMaxima[c] = run.kbfMaxima[component];
    results.rmsMaxima[c] = run.rmsMaxima[component];
  }
  // A run without band maxima shows default values instead of failing.
  const BandMaximaValues bands = run.bandMaxima.value_or(BandMaximaValues{});
  // Element 0 of the band maxima is skipped, so results.bandMaxima receives the elements from
  // index 1 onward.
  std::copy(bands.begin() + 1, bands.end(), results.bandMaxima.begin());
  const TraceResults& sum = run.traces[Component::kVectorSum];
  results.vectorSumPeak = std::fabs(sum.peak.value);
  results.vectorSumPeakTime = sum.peakTime;
  return results;
}

int PageNumber(const ReportPageRequest& request) {
  // The auto-report counter takes precedence over the batch page index; a single page is page 1.
  if (MainWindow().AutoReportButtonDown()) return AutoReportCounter;
  return request.batch ? request.pageIndex : 1;
}

ReportPageContent CurrentPage(const ReportPageRequest& request, const ReportCaptions& captions) {
  const ReportChoices& options = request.options;
  const AnalysisHost& form = MainWindow();
  ReportPageContent page;
  page.captions = captions;
  page.geometry = request.geometry;
  page.landscape = request.landscape;
  page.transferFunctionPage = form.TransferFunctionModeOn();
  page.withEvent = request.withEvent;
  page.withFFT = request.withFFT;
  page.reportTitle = options.reportTitle;
  page.eventReportTitle = options.eventReportTitle;
  page.fftReportTitle = options.fftReportTitle;
  page.peakDecimals = options.peakDecimals;
  page.frequencyDecimals = options.frequencyDecimals;
  page.showDominantFrequency = options.showDominantFrequency;
  page.showZeroCrossingFrequency = options.showZeroCrossingFrequency;
  page.showDisplacement = options.showDisplacement;
  page.showAcceleration = options.showAcceleration;
  page.showDinBands = options.showDinBands;
  const ToolDisplayChoices choices = form.DisplayOptions();
  page.kbValues = choices.kbValues;
  page.rmsValues = choices.rmsValues;
  page.velocityDimension = choices.velocityDimension;
  page.partRange = choices.partRange;
  page.fileName = request.fileName;
  page.joinedFiles = request.joinedFiles;
  page.peakData = form.PeakDataChosen();
  const int channelGroup = form.ShownChannelGroup();
  // Any channel group below kFirstChannelGroup is shown as group 0.
  page.channelGroup = channelGroup >= kFirstChannelGroup ? channelGroup : 0;
  page.headerDate = HeaderDate;
  page.headerTime = HeaderTime;
  page.headerLocation = HeaderLocation;
  page.headerClient = HeaderClient;
  page.headerCompany = HeaderCompany;
  page.headerObserver = HeaderObserver;
  page.headerDeviceName = HeaderDeviceName;
  page.headerDeviceSerialNo = HeaderDeviceSerialNo;
  // HeaderNotes is used from index 1 on: the eigenfrequency analysis writes its per-component
  // notes at 1 to 4 and the transfer-function name at 5.
  std::copy(HeaderNotes.begin() + 1, HeaderNotes.end(), page.notes.begin());
  page.sampleTimes = SampleTimes;
  page.numberOfSamples = NumberOfSamples;
  page.firstSelectedSample = FirstSelectedSample;
  page.lastSelectedSample = LastSelectedSample;
  page.numberOfSelectedSamples = NumberOfSelectedSamples;
  page.timeScaleFactor = TimeScaleFactor;
  page.timeIncrement = TimeIncrement;
  page.amplitudeUnit = AmplitudeUnit;
  page.peakValueLabel = PeakValueLabel;
  page.results = CurrentResults();
  page.groundFiles = request.groundFiles;
  page.structureFiles = request.structureFiles;
  page.printDate =
      QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
  page.pageNumber = PageNumber(request);
  page.textOffsets = request.textOffsets;
  // The gap is given in screen pixels and is converted to printer pixels. For example, a gap of 10
  // at 600 dpi with ScreenScale 1 gives 10*600/96 = 62.5 before rounding.
  if (request.printing && request.printerDpi > 0) {
    page.dateTimeGap = static_cast<int>(
        Round(page.dateTimeGap * request.printerDpi / (kScreenPixelsPerInch * ScreenScale)));
  }
  return page;
}

// The logo file's picture, decoded anew only when the file changed since `logo` was decoded.
const DecodedLogo& DecodeLogoFile(const std::string& path, DecodedLogo& logo) {
  // The error_code overloads report failures instead of throwing. The write time is queried only
  // when the size was read.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  const std::filesystem::file_time_type modified =
      error ? std::filesystem::file_time_type() : std::filesystem::last_write_time(path, error);
  if (error) {
    // Missing or unreadable: tried again by the next page, as it costs no decoding.
    logo = DecodedLogo();
    logo.error = error.message();
    return logo;
  }
  // A file whose size and write time are both unchanged is taken as unchanged and is not decoded
  // again.
  if (logo.decoded && logo.size == size && logo.modified == modified) return logo;
  logo = DecodedLogo();
  logo.decoded = true;
  logo.size = size;
  logo.modified = modified;
  // A failed decode still marks the logo as decoded, so a broken file is not decoded again on
  // every page until it changes. Each page still gets an empty logo.
  LoadJpegFile(path, logo.picture, &logo.error);
  return logo;
}

}  // namespace

// The logo from the program directory in the upper left or right corner, at its size in percent
// times the chart scale (and, on paper, at the resolution the percent is meant for).
PageLogo LoadPageLogo(const ReportPageRequest& request, ReportRun& run) {
  const ReportChoices& options = request.options;
  if (!options.logo) return {};
  const std::string path = JoinPath(ProgramDirectory, kLogoFileName);
  // Every refusal returns an empty logo. Only the first one in a run shows a message, and
  // `tooLarge` chooses between the size text with the path and the general load error.
  const auto refuse = [&run, &path](bool tooLarge) {
    if (!run.logoErrorShown) {
      run.logoErrorShown = true;
      const std::string text =
          tooLarge ? std::string(kPictureTooLarge) + "\n" + path : kLogoErrorMessage;
      Messages().Show(text, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    }
    return PageLogo();
  };
  const DecodedLogo& decoded = DecodeLogoFile(path, run.logo);
  // A picture is treated as too large when the decoder's error text equals kPictureTooLarge.
  if (decoded.picture.isNull()) return refuse(decoded.error == kPictureTooLarge);
  PageLogo logo{.picture = decoded.picture, .place = {}};
  // For example, logoSize 50, chartScale 1 and printing at 300 dpi give 0.5*300/600 = 0.25, so an
  // 800 x 400 logo becomes 200 x 100.
  double factor = options.logoSize / 100.0 * request.chartScale;
  if (request.printing && request.printerDpi > 0) factor *= request.printerDpi / kLogoReferenceDpi;
  const double width = Round(logo.picture.width() * factor);
  const double height = Round(logo.picture.height() * factor);
  // A picture stretched beyond this is no logo any more, and its drawing would take the page with
  // it.
  if (width * height > kMostLogoPixels) return refuse(true);
  const int w = static_cast<int>(width);
  const int h = static_cast<int>(height);
  // Any position other than upper left puts the logo flush with the page's right edge.
  const int left = options.logoPosition == kUpperLeftItem ? 0 : request.geometry.width - w;
  logo.place = QRect(left, 0, w, h);
  return logo;
}

ReportPageBoxes LayOutPage(TCanvas& canvas, ReportPageRequest& request,
                           const ReportCaptions& captions, ReportPageFrame frame) {
  const ReportPageContent page = CurrentPage(request, captions);
  // Transfer-function pages never reserve room for a logo or draw one, even when one was loaded.
  const bool logo = !page.transferFunctionPage && !request.logo.picture.isNull();
  const QRect& place = request.logo.place;
  frame.logo =
      logo ? PageArea{place.left(), place.top(), place.width(), place.height()} : PageArea{};
  CanvasSurface surface(canvas);
  const PageTextAreas measured = MeasureReportPageText(surface, page);
  const ReportPageBoxes boxes = LayOutReportPage(frame, measured);
  // DrawReportPage depends on these offsets: CurrentPage copies request.textOffsets into the page
  // it draws.
  request.textOffsets = TextOffsets(measured, boxes.text);
  if (logo) {
    // The layout may shrink the logo to fit the text. If its box comes back empty, the picture is
    // dropped, so DrawReportPage draws nothing.
    request.logo.place =
        QRect(boxes.logo.left, boxes.logo.top, boxes.logo.width, boxes.logo.height);
    if (boxes.logo.Empty()) request.logo.picture = QImage();
  }
  return boxes;
}

ReportPageResult DrawReportPage(TCanvas& canvas, const ReportPageRequest& request,
                                const ReportCaptions& captions) {
  const ReportPageContent page = CurrentPage(request, captions);
  CanvasSurface surface(canvas);
  const ReportPageText text = DrawReportPageText(surface, page);
  ReportPageResult result;
  result.lineHeight = text.lineHeight;
  // Summary lines are appended only while printing with a summary file set; on-screen pages write
  // none.
  if (request.printing && request.summaryFile != nullptr) {
    for (const std::string& line : text.summaryLines) request.summaryFile->WriteLine(line);
  }
  if (!page.transferFunctionPage && !request.logo.picture.isNull()) {
    // The picture is scaled into the box the layout left for it, not drawn at its own pixel size.
    canvas.StretchDraw(request.logo.place, request.logo.picture);
    result.logo = request.logo.place;
  }
  return result;
}

}  // namespace tembrix
