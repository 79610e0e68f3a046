// The report page composed on screen and printed: the charts drawn from the current measurement
// at their page positions, the page text over the page picture or on the printer page.
#include <algorithm>
#include <cmath>
#include <memory>

#include "analysis/analysis_host.h"
#include "analysis/compliance_chart_drawing.h"
#include "analysis/report_page.h"
#include "analysis/vibration_report_form.h"
#include "analysis/vibration_reportoptions_form.h"
#include "analysis/vibration_transferfunction_form.h"
#include "data/components.h"
#include "data/file_helpers.h"
#include "processing/component_traces.h"
#include "processing/report_captions.h"
#include "processing/report_layout.h"
#include "processing/result_values.h"
#include "vcl/core/automatic_run.h"
#include "vcl/core/message_sink.h"
#include "vcl/printer.h"

namespace tembrix {
namespace {

constexpr int kChartMarginLeft = 50;
constexpr const char* kUnreadableFile = "the file could not be read - there is no report page";
constexpr const char* kNoBatchFileChosen = "no file selected - nothing to print";
constexpr const char* kNoRecordToPrint = "no file loaded - nothing to print";
constexpr double kComplianceChartPrintScale = 1.1;

// The caption of the X, Y or Z chart `chart` in the report's language; in transfer-function mode
// the spectra are the ground's, the structure's and their quotient.
std::string ChartCaption(const ChartDescription& chart, const ReportCaptions& captions) {
  const std::string prefix = std::string(NamesOf(chart.component).label) + "-";
  if (!chart.spectrum) return prefix + captions.component;
  if (MainWindow().TransferFunctionModeOn()) {
    const std::array<const std::string*, 3> transferCaptions = {
        &captions.groundspectrum, &captions.structurespectrum, &captions.transferfunction};
    return *transferCaptions[static_cast<size_t>(chart.component) - 1];
  }
  return prefix + captions.spectrum;
}

void Draw(TRChart& chart, const ChartDescription& description, const ReportCaptions& captions) {
  const Component component = description.component;
  MainWindow().ShowData(TraceOf(component), SpectrumOf(component), chart, description.spectrum,
                        ChartCaption(description, captions), component);
}

std::string TimeAxisCaption(const ReportCaptions& captions) {
  return MainWindow().PeakDataChosen() ? "" : captions.timeaxis;
}

void PlaceChart(TRChart& chart, const ChartPlace& place) {
  chart.SetBounds(place.left, place.top, place.width, place.height);
}

int ScaledSize(int size, double factor) { return RoundHalfEven(size * factor); }

// A copy of `chart` enlarged for the printer, for the page's drawing to fill with the printer's
// detail; the chart on screen keeps its size.
std::unique_ptr<TRChart> EnlargedCopy(TRChart& chart, const ChartEnlargement& by) {
  auto copy = std::make_unique<TRChart>(nullptr);
  copy->SetChartColor(chart.ChartColor());
  copy->SetGridStyle(chart.GridStyle());
  copy->SetCaptionAlignment(chart.CaptionAlignment());
  copy->SetCaptionPosY(ScaledSize(chart.CaptionPosY(), by.fonts));
  copy->SetMarginLeft(ScaledSize(chart.MarginLeft(), by.fonts));
  copy->SetMarginBottom(ScaledSize(chart.MarginBottom(), by.fonts));
  copy->SetMarginTop(chart.MarginTop());
  copy->SetMarginRight(chart.MarginRight());
  copy->Font().Assign(chart.Font());
  copy->Font().SetSize(ScaledSize(chart.Font().Size(), by.fonts));
  for (auto [from, to] : {std::pair{&chart.Scale1X(), &copy->Scale1X()},
                          std::pair{&chart.Scale1Y(), &copy->Scale1Y()}}) {
    to->SetVisible(from->Visible());
    to->SetLabelType(from->LabelType());
    to->SetCaption(from->Caption());
    to->SetCaptionAlignment(from->CaptionAlignment());
    to->SetCaptionPosY(ScaledSize(from->CaptionPosY(), by.fonts));
    to->Font().Assign(from->Font());
    to->Font().SetSize(ScaledSize(from->Font().Size(), by.fonts));
  }
  copy->SetBounds(0, 0, ScaledSize(chart.Width(), by.width), ScaledSize(chart.Height(), by.height));
  return copy;
}

// Printer pixels per chart pixel: `scale` x (printer pixels per inch) / (screen pixels per inch).
double PrinterPixelScale(const TRChart& chart, double scale) {
  return scale * Printer().DeviceCaps(TDeviceCap::LOGPIXELSX) / std::max(1, chart.logicalDpiX());
}

// The chart with its top left corner at printer pixel `at`, at `scale`.
void PrintChart(TRChart& chart, const ChartPlace& at, double scale) {
  chart.CopyToPainter(Printer().Painter(), QPoint(at.left, at.top), PrinterPixelScale(chart, scale),
                      false);
}

// Where the chart's caption begins on paper: the caption stands above the plot, and an enlarged
// chart's caption above the chart's own top.
int PrintedCaptionTop(const TRChart& chart, const ChartPlace& at, double scale) {
  const int above = chart.PlotRect().top() - chart.CaptionPosY();
  return at.top + static_cast<int>(std::floor(above * PrinterPixelScale(chart, scale)));
}

PrinterPageMetrics GetPrinterPageMetrics() {
  const TPrinter& printer = Printer();
  ReportPageWidth = printer.DeviceCaps(TDeviceCap::HORZRES);
  ReportPageHeight = printer.DeviceCaps(TDeviceCap::VERTRES);
  PrinterOffsetX = printer.DeviceCaps(TDeviceCap::PHYSICALOFFSETX);
  PrinterPixelsPerCmX = static_cast<float>(printer.DeviceCaps(TDeviceCap::LOGPIXELSX) / 2.54);
  PrinterPixelsPerCmY = static_cast<float>(printer.DeviceCaps(TDeviceCap::LOGPIXELSY) / 2.54);
  return {ReportPageWidth, ReportPageHeight, PrinterOffsetX, PrinterPixelsPerCmX,
          PrinterPixelsPerCmY};
}

ReportPageChoice CurrentPageChoice(const Tvibration_report_form& report,
                                   const ReportChoices& options) {
  return {.landscape = report.Landscape->Checked(),
          .withEvent = ReportWithEvent,
          .withFFT = ReportWithFFT,
          .complianceChart = options.complianceChart,
          .timeSeriesSpectrumRatio = options.timeSeriesSpectrumRatio};
}

std::string JobTitle(const ReportChoices& options) {
  if (ReportWithEvent && ReportWithFFT) return options.reportTitle;
  return ReportWithEvent ? options.eventReportTitle : options.fftReportTitle;
}

// The peak-data dots grow with the printed charts' fonts while a page's charts are drawn, and
// are back to their screen size afterwards, however the drawing ends.
class PrintScaleWhileDrawing {
 public:
  explicit PrintScaleWhileDrawing(double f1) { ChartScaleFactors.f1 = static_cast<float>(f1); }
  PrintScaleWhileDrawing(const PrintScaleWhileDrawing&) = delete;
  PrintScaleWhileDrawing& operator=(const PrintScaleWhileDrawing&) = delete;
  ~PrintScaleWhileDrawing() { ChartScaleFactors.f1 = 1.0f; }
};

// Chart captions carry result values only while a report is built.
class CaptionValuesDuringReport {
 public:
  CaptionValuesDuringReport() = default;
  CaptionValuesDuringReport(const CaptionValuesDuringReport&) = delete;
  CaptionValuesDuringReport& operator=(const CaptionValuesDuringReport&) = delete;
  ~CaptionValuesDuringReport() { CaptionWithValues = true; }
};

// What the page text needs of the window; the transfer-function page also lists the files of
// both sides.
ReportPageRequest PageRequest(const Tvibration_report_form& report, const ReportChoices& options,
                              const ReportPageGeometry& geometry) {
  const bool transferFunction = MainWindow().TransferFunctionModeOn();
  // The tool's files only in its mode, which its window opened: a report never makes the tool.
  const Tvibration_transferfunction_form* tool =
      transferFunction ? vibration_transferfunction_form.IfMade() : nullptr;
  // A joined record carries the header of the file read last: the page names that file.
  const std::vector<std::string>& joined = MainWindow().JoinedRecordNames();
  const bool join = joined.size() > 1;
  return {
      .options = options,
      .geometry = geometry,
      .landscape = report.Landscape->Checked(),
      .withEvent = ReportWithEvent,
      .withFFT = ReportWithFFT,
      .batch = report.GenerateBatchReport->Down(),
      .pageIndex = ReportPageIndex,
      .fileName = join ? joined.back() : MainWindow().LoadedRecordName(),
      .joinedFiles = join ? joined : std::vector<std::string>{},
      .logo = {},
      .groundFiles = tool != nullptr ? tool->GroundFileList() : std::vector<std::string>{},
      .structureFiles = tool != nullptr ? tool->StructureFileList() : std::vector<std::string>{},
      .summaryFile = nullptr};
}

PageArea AreaOf(const ChartPlace& place) {
  return place.placed ? PageArea{place.left, place.top, place.width, place.height} : PageArea{};
}

}  // namespace

void Tvibration_report_form::GenerateReport(bool Print, bool All, bool AskPrinter) {
  const CaptionValuesDuringReport captionValues;
  // One set of options for the whole run: every page of a batch is built alike.
  const ReportChoices options = vibration_reportoptions_form->Choices();
  StartReport(options);
  if (Print) {
    PrintReport(All, AskPrinter, options);
  } else {
    ComposeScreenPage(options);
  }
}

bool Tvibration_report_form::SomethingToPrint(bool All) const {
  // No job for nothing: a blank sheet would pass for a report.
  const bool batch = All && GenerateBatchReport->Down();
  if (batch ? BatchPageFiles().empty() : !RecordOnPage()) {
    ShowInformationBox(batch ? kNoBatchFileChosen : kNoRecordToPrint);
    return false;
  }
  return true;
}

bool Tvibration_report_form::RecordOnPage() const {
  return MainWindow().TransferFunctionModeOn() || !MainWindow().LoadedRecordName().empty();
}

void Tvibration_report_form::ShowPageCharts(const ReportChoices& options, bool record) {
  for (const ChartDescription& description : kCharts) {
    if (TRChart* chart = Chart(description.slot)) {
      chart->SetVisible(record && (description.spectrum ? ReportWithFFT : ReportWithEvent));
    }
  }
  ComplianceChart->SetVisible(record && ReportWithEvent && options.complianceChart);
}

void Tvibration_report_form::DrawUnreadablePage(const ReportScreenLayout& layout) {
  TCanvas& canvas = ReportImage->Canvas();
  canvas.Font().Assign(MainWindow().ChosenReportFonts().header);
  canvas.Font().SetStyle({.Bold = true});
  const int lineHeight = RoundHalfEven(canvas.TextHeight("D") * 1.2);
  const int x = layout.leftMargin;
  canvas.TextOut(x, layout.verticalUnit, captions_.filename + MainWindow().SelectedListItem());
  canvas.TextOut(x, layout.verticalUnit + 2 * lineHeight, kUnreadableFile);
}

void Tvibration_report_form::StartReport(const ReportChoices& options) {
  // A value the page shows is computed for this record with these options, also when it was
  // asked for after the load.
  MainWindow().ComputeMissingResults();
  const ReportFonts fonts = MainWindow().ChosenReportFonts();
  for (const ChartDescription& description : kCharts) {
    TRChart* chart = Chart(description.slot);
    if (chart == nullptr) continue;
    chart->Font().Assign(fonts.caption);
    chart->Scale1X().Font().Assign(fonts.axis);
    chart->Scale1Y().Font().Assign(fonts.axis);
  }
  ComplianceChart->Font().Assign(fonts.compliance);
  if (ReportWithEvent) {
    CaptionWithValues = options.timeSeriesCaptionValues;
    for (const ChartDescription& description : XYZCharts(false)) {
      Chart(description.slot)->Scale1Y().SetCaption(CaptionWithValues ? "" : AmplitudeUnit);
    }
  }
  LoadReportCaptions(captions_, options.languageFile);
}

void Tvibration_report_form::ComposeScreenPage(const ReportChoices& options) {
  ReportScreenLayout layout = ScreenReportLayout(CurrentPageChoice(*this, options));
  ReportPageWidth = layout.pageWidth;
  ReportPageHeight = layout.pageHeight;
  ReportScrollBox->HorzScrollBar().SetPosition(0);
  ReportScrollBox->VertScrollBar().SetPosition(0);
  ReportScrollBox->HorzScrollBar().SetRange(layout.pageWidth);
  ReportScrollBox->VertScrollBar().SetRange(layout.pageHeight);
  ReportImage->SetPicture(NewBitmap(layout.pageWidth, layout.pageHeight));
  const bool record = RecordOnPage();
  ShowPageCharts(options, record);
  if (!record) {
    // A batch file that could not be read: its entry says so and shows nothing of another file.
    DrawUnreadablePage(layout);
    return;
  }
  ReportPageRequest request =
      PageRequest(*this, options, {.width = layout.pageWidth, .height = layout.pageHeight});
  request.logo = LoadPageLogo(request, run_);
  for (const ChartDescription& description : kCharts) {
    TRChart* chart = Chart(description.slot);
    if (chart == nullptr) continue;
    chart->Scale1Y().SetVisible(true);
    chart->Scale1Y().SetLabelType(TLabelType::ftNum);
    chart->SetMarginLeft(kChartMarginLeft);
  }
  if (ReportWithEvent) {
    const std::array<ChartDescription, 3> charts = XYZCharts(false);
    for (size_t i = 0; i < charts.size(); ++i) {
      TRChart& chart = *Chart(charts[i].slot);
      PlaceChart(chart, layout.timeSeries[i]);
      Draw(chart, charts[i], captions_);
    }
    for (const ChartDescription& description : charts) {
      Chart(description.slot)->Scale1X().SetCaption(TimeAxisCaption(captions_));
    }
  }
  if (ReportWithFFT) {
    CaptionWithValues = options.spectrumCaptionValues;
    const std::array<ChartDescription, 3> charts = XYZCharts(true);
    for (size_t i = 0; i < charts.size(); ++i) {
      TRChart& chart = *Chart(charts[i].slot);
      PlaceChart(chart, layout.spectra[i]);
      Draw(chart, charts[i], captions_);
      chart.Scale1X().SetCaption(captions_.frequencyaxis);
    }
  }
  // The text is measured with the values the charts just computed; the charts then move to
  // their boxes, and the compliance chart's markers are laid out on its plot there.
  TCanvas& canvas = ReportImage->Canvas();
  canvas.Font().Assign(MainWindow().ChosenReportFonts().header);
  const ReportPageBoxes boxes =
      LayOutPage(canvas, request, captions_,
                 ReportPageFrameOf(layout.pageWidth, layout.pageHeight, layout.verticalUnit,
                                   ChartRowsArea(layout), AreaOf(layout.compliance)));
  PlaceChartRows(layout, boxes.charts);
  for (const bool spectrum : {false, true}) {
    if (!(spectrum ? ReportWithFFT : ReportWithEvent)) continue;
    const std::array<ChartDescription, 3> charts = XYZCharts(spectrum);
    for (size_t i = 0; i < charts.size(); ++i) {
      PlaceChart(*Chart(charts[i].slot), spectrum ? layout.spectra[i] : layout.timeSeries[i]);
    }
  }
  if (layout.compliance.placed) {
    const PageArea& place = boxes.compliance;
    PlaceChart(*ComplianceChart, {place.left, place.top, place.width, place.height, true});
    DrawComplianceChart(*ComplianceChart, captions_, options.compliance);
  }
  canvas.Font().Assign(MainWindow().ChosenReportFonts().header);
  DrawReportPage(canvas, request, captions_);
}

void Tvibration_report_form::PrintReport(bool All, bool AskPrinter, const ReportChoices& options) {
  const bool batch = All && GenerateBatchReport->Down();
  if (!SomethingToPrint(All)) return;
  if (AskPrinter && !PrintDialog1.Execute()) return;
  TPrinter& printer = Printer();
  const bool autoRun = MainWindow().AutoReportButtonDown();
  // The job begins with its first page, so that a batch whose files all fail to load begins
  // none.
  bool begun = false;
  const auto startPage = [&] {
    if (begun) {
      printer.NewPage();
    } else if (AutoReportFirstPage || !autoRun) {
      BeginJob(options, autoRun);
    } else {
      PageNumber->SetText(std::to_string(AutoReportCounter));
      printer.NewPage();
    }
    begun = true;
  };
  try {
    if (batch) {
      const std::vector<int> pages = BatchPageFiles();
      // The pages are numbered as the sheets come out of the printer: a file without a page
      // leaves no gap.
      int sheet = 0;
      for (size_t n = 1; n <= pages.size(); ++n) {
        PageNumber->SetText(std::to_string(n));
        // A file that does not load was reported by the load; a page of it would show no record.
        if (!MainWindow().ShowListedFile(PrintAllButton, pages[n - 1])) continue;
        startPage();
        ReportPageIndex = static_cast<int32_t>(n);
        PrintCurrentPage(options, ++sheet);
      }
    } else {
      startPage();
      PrintCurrentPage(options, ReportPageIndex);
    }
  } catch (...) {
    // A job that cannot be finished is given up, so that no half job stays open; the pages an
    // automatic report printed before are kept, its run ends the job.
    if (printer.Printing() && !(autoRun && !AutoReportFirstPage)) printer.Abort();
    throw;
  }
  if (!autoRun && begun) printer.EndDoc();
}

void Tvibration_report_form::BeginJob(const ReportChoices& options, bool autoRun) {
  TPrinter& printer = Printer();
  printer.SetTitle(JobTitle(options));
  printer.SetOrientation(Landscape->Checked() ? TPrinterOrientation::poLandscape
                                              : TPrinterOrientation::poPortrait);
  // An automatic report has no dialog in which to choose a file instead of a printer: without
  // a printer its pages go where "print to file" would put them, beside the record.
  if (autoRun && PdfForEveryJob().empty() && !printer.Installed()) {
    const std::string file =
        JoinPath(MainWindow().ProjectFolder(), MainWindow().LoadedRecordName() + ".pdf");
    printer.PrintNextJobToFile(file);
    ShowAutomaticRunNotice("no printer available - the report pages are printed to " + file);
  }
  printer.BeginDoc();
}

void Tvibration_report_form::PrintCurrentPage(const ReportChoices& options, int sheet) {
  const ReportPageChoice choice = CurrentPageChoice(*this, options);
  const PrinterPageMetrics metrics = GetPrinterPageMetrics();
  const ReportPrintLayout layout = PrintReportLayout(choice, metrics);
  const ChartEnlargement enlargement = PrintChartEnlargement(choice);
  const double chartScale = layout.chartPrintScale * ScreenScale;
  ReportPageRequest request = PageRequest(*this, options,
                                          {.width = metrics.width,
                                           .height = metrics.height,
                                           .leftMargin = layout.leftMargin,
                                           .verticalUnit = layout.verticalUnit});
  request.printing = true;
  request.pageIndex = sheet;
  request.chartScale = enlargement.fonts;
  request.printerDpi = Printer().DeviceCaps(TDeviceCap::LOGPIXELSX);
  request.summaryFile = summaryFile_.IsOpen() ? &summaryFile_ : nullptr;
  request.logo = LoadPageLogo(request, run_);
  const PrintScaleWhileDrawing printScale(enlargement.fonts);
  // The charts are drawn before the page is laid out: the text shows the values they compute,
  // and their printed sizes are the charts' box.
  struct PrintedChart {
    std::unique_ptr<TRChart> copy;
    ChartPlace at;
  };
  std::vector<PrintedChart> printed;
  for (const bool spectrum : {false, true}) {
    if (!(spectrum ? ReportWithFFT : ReportWithEvent)) continue;
    CaptionWithValues = spectrum ? options.spectrumCaptionValues : options.timeSeriesCaptionValues;
    const std::array<ChartDescription, 3> charts = XYZCharts(spectrum);
    for (size_t i = 0; i < charts.size(); ++i) {
      std::unique_ptr<TRChart> copy = EnlargedCopy(*Chart(charts[i].slot), enlargement);
      Draw(*copy, charts[i], captions_);
      // The drawing names its axes in the program's words; the page speaks the report's.
      copy->Scale1X().SetCaption(spectrum ? captions_.frequencyaxis : TimeAxisCaption(captions_));
      printed.push_back({std::move(copy), spectrum ? layout.spectra[i] : layout.timeSeries[i]});
    }
  }
  PageArea charts;
  if (!printed.empty()) {
    int top = metrics.height;
    int bottom = 0;
    for (const PrintedChart& chart : printed) {
      top = std::min(top, PrintedCaptionTop(*chart.copy, chart.at, chartScale));
      const double height = chart.copy->Height() * PrinterPixelScale(*chart.copy, chartScale);
      bottom = std::max(bottom, chart.at.top + static_cast<int>(std::ceil(height)));
    }
    charts = {0, top, metrics.width, bottom - top};
  }
  // The compliance chart at the size the screen page wants for it, enlarged for paper.
  const double complianceScale = kComplianceChartPrintScale * ScreenScale;
  PageArea compliance;
  if (layout.compliance.placed) {
    const ChartPlace wanted = ScreenReportLayout(choice).compliance;
    PlaceChart(*ComplianceChart, {0, 0, wanted.width, wanted.height, true});
    const double toPaper = PrinterPixelScale(*ComplianceChart, complianceScale);
    compliance = {layout.compliance.left, layout.compliance.top,
                  static_cast<int>(wanted.width * toPaper),
                  static_cast<int>(wanted.height * toPaper)};
  }
  TCanvas& canvas = Printer().Canvas();
  canvas.Font().Assign(MainWindow().ChosenReportFonts().header);
  const ReportPageBoxes boxes = LayOutPage(
      canvas, request, captions_,
      ReportPageFrameOf(metrics.width, metrics.height, layout.verticalUnit, charts, compliance));
  // Pushed down or shortened, the charts shrink alike and keep their places in their rows.
  const double shrink =
      charts.height > 0 ? std::min(1.0, double(boxes.charts.height) / charts.height) : 1.0;
  for (PrintedChart& chart : printed) {
    ChartPlace at = chart.at;
    at.top = boxes.charts.top + RoundHalfEven((at.top - charts.top) * shrink);
    PrintChart(*chart.copy, at, chartScale * shrink);
  }
  if (!compliance.Empty()) {
    DrawComplianceChart(*ComplianceChart, captions_, options.compliance);
    const PageArea& box = boxes.compliance;
    const double fit = std::min(1.0, double(box.height) / compliance.height);
    PrintChart(*ComplianceChart, {box.left, box.top, 0, 0, true}, complianceScale * fit);
  }
  canvas.Font().Assign(MainWindow().ChosenReportFonts().header);
  DrawReportPage(canvas, request, captions_);
}

}  // namespace tembrix
