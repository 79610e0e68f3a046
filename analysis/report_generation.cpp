// The report page composed on screen and printed: the charts drawn from the current measurement
// at their page positions, the page text over the page picture or on the printer page.
#include <memory>

#include "analysis/compliance_chart_drawing.h"
#include "analysis/report_page.h"
#include "analysis/vibration_report_form.h"
#include "analysis/vibration_reportoptions_form.h"
#include "analysis/vibration_transferfunction_form.h"
#include "mainwindow/shared_fonts.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "processing/component_traces.h"
#include "processing/report_captions.h"
#include "processing/report_layout.h"
#include "processing/result_values.h"
#include "vcl/printer.h"

namespace tembrix {
namespace {

constexpr int kChartMarginLeft = 50;
constexpr double kComplianceChartPrintScale = 1.1;

constexpr std::array<const char*, 3> kComponentPrefixes = {"X-", "Y-", "Z-"};

// The caption of the X, Y or Z chart `chart` in the report's language; in transfer-function mode
// the spectra are the ground's, the structure's and their quotient.
std::string ChartCaption(const ChartDescription& chart, const ReportCaptions& captions) {
  const auto component = static_cast<size_t>(chart.resultSlot - 1);
  if (!chart.spectrum) return kComponentPrefixes[component] + captions.component;
  if (Vibration_Monitoring_Form->TransferFunctionModeOn()) {
    const std::array<const std::string*, 3> transferCaptions = {
        &captions.groundspectrum, &captions.structurespectrum, &captions.transferfunction};
    return *transferCaptions[component];
  }
  return kComponentPrefixes[component] + captions.spectrum;
}

void Draw(TRChart& chart, const ChartDescription& description, const ReportCaptions& captions) {
  const int slot = description.resultSlot;
  Vibration_Monitoring_Form->ShowData(ResultSlotTrace(slot), ResultSlotSpectrum(slot), chart,
                                      description.spectrum, ChartCaption(description, captions),
                                      slot);
}

// The vector sum's peak is on the page, whether its chart is shown or not.
void RecordVectorSum() {
  Vibration_Monitoring_Form->RecordSlotResults(VectorSumTrace, ZFrequencyValues, 4);
}

std::string TimeAxisCaption(const ReportCaptions& captions) {
  return Vibration_Monitoring_Form->PeakDataChosen() ? "" : captions.timeaxis;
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

// The chart with its top left corner at printer pixel `at`; each chart pixel becomes `scale` x
// (printer pixels per inch) / (screen pixels per inch) printer pixels.
void PrintChart(TRChart& chart, const ChartPlace& at, double scale) {
  TPrinter& printer = Printer();
  const double pixelScale =
      scale * printer.DeviceCaps(TDeviceCap::LOGPIXELSX) / std::max(1, chart.logicalDpiX());
  chart.CopyToPainter(printer.Painter(), QPoint(at.left, at.top), pixelScale, false);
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

ReportPageChoice CurrentPageChoice(const Tvibration_report_form& report) {
  const Tvibration_reportoptions_form& options = *vibration_reportoptions_form;
  return {.landscape = report.Landscape->Checked(),
          .withEvent = ReportWithEvent,
          .withFFT = ReportWithFFT,
          .complianceChart = options.ShowComplianceGraph->Checked(),
          .timeSeriesSpectrumRatio = options.ScaleTimeSeriesFFT->ItemIndex()};
}

std::string JobTitle() {
  const Tvibration_reportoptions_form& options = *vibration_reportoptions_form;
  if (ReportWithEvent && ReportWithFFT) return options.ReportTitle->Text();
  return ReportWithEvent ? options.EventReportTitle->Text() : options.FFTReportTitle->Text();
}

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
ReportPageRequest PageRequest(const Tvibration_report_form& report,
                              const ReportPageGeometry& geometry) {
  const bool transferFunction = Vibration_Monitoring_Form->TransferFunctionModeOn();
  const Tvibration_transferfunction_form& tool = *vibration_transferfunction_form;
  return {
      .geometry = geometry,
      .landscape = report.Landscape->Checked(),
      .withEvent = ReportWithEvent,
      .withFFT = ReportWithFFT,
      .batch = report.GenerateBatchReport->Down(),
      .pageIndex = ReportPageIndex,
      .groundFiles = transferFunction ? tool.GroundFileList() : std::vector<std::string>{},
      .structureFiles = transferFunction ? tool.StructureFileList() : std::vector<std::string>{},
      .summaryFile = nullptr};
}

}  // namespace

void Tvibration_report_form::GenerateReport(bool Print, bool All, bool AskPrinter) {
  const CaptionValuesDuringReport captionValues;
  StartReport();
  if (Print) {
    PrintReport(All, AskPrinter);
  } else {
    ComposeScreenPage();
  }
}

void Tvibration_report_form::StartReport() {
  const Tvibration_reportoptions_form& options = *vibration_reportoptions_form;
  for (const ChartDescription& description : kCharts) {
    TRChart* chart = Chart(description.slot);
    if (chart == nullptr) continue;
    chart->Font().Assign(ReportCaptionFont);
    chart->Scale1X().Font().Assign(ReportAxisFont);
    chart->Scale1Y().Font().Assign(ReportAxisFont);
  }
  ComplianceChart->Font().Assign(ReportComplianceFont);
  if (ReportWithEvent) {
    CaptionWithValues = options.ViewValuesWithinTimeSeriesCaption->Checked();
    for (const ChartDescription& description : XYZCharts(false)) {
      Chart(description.slot)->Scale1Y().SetCaption(CaptionWithValues ? "" : AmplitudeUnit);
    }
  }
  LoadReportCaptions(captions_, options.ReadReportLanguageFile->Checked());
}

void Tvibration_report_form::ComposeScreenPage() {
  const Tvibration_reportoptions_form& options = *vibration_reportoptions_form;
  const ReportScreenLayout layout = ScreenReportLayout(CurrentPageChoice(*this));
  ReportPageWidth = layout.pageWidth;
  ReportPageHeight = layout.pageHeight;
  ReportScrollBox->HorzScrollBar().SetPosition(0);
  ReportScrollBox->VertScrollBar().SetPosition(0);
  ReportScrollBox->HorzScrollBar().SetRange(layout.pageWidth);
  ReportScrollBox->VertScrollBar().SetRange(layout.pageHeight);
  ReportImage->SetPicture(NewBitmap(layout.pageWidth, layout.pageHeight));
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
    RecordVectorSum();
    for (const ChartDescription& description : charts) {
      Chart(description.slot)->Scale1X().SetCaption(TimeAxisCaption(captions_));
    }
    if (layout.compliance.placed) {
      PlaceChart(*ComplianceChart, layout.compliance);
      DrawComplianceChart(*ComplianceChart, captions_, options.Choices().compliance);
    }
  }
  if (ReportWithFFT) {
    CaptionWithValues = options.ViewValuesWithinFFTCaption->Checked();
    const std::array<ChartDescription, 3> charts = XYZCharts(true);
    for (size_t i = 0; i < charts.size(); ++i) {
      TRChart& chart = *Chart(charts[i].slot);
      PlaceChart(chart, layout.spectra[i]);
      Draw(chart, charts[i], captions_);
      chart.Scale1X().SetCaption(captions_.frequencyaxis);
    }
  }
  TCanvas& canvas = ReportImage->Canvas();
  canvas.Font().Assign(ReportHeaderFont);
  DrawReportPage(canvas,
                 PageRequest(*this, {.width = layout.pageWidth, .height = layout.pageHeight}),
                 captions_, run_);
}

void Tvibration_report_form::PrintReport(bool All, bool AskPrinter) {
  if (AskPrinter && !PrintDialog1.Execute()) return;
  TPrinter& printer = Printer();
  const bool autoRun = Vibration_Monitoring_Form->AutoReportButtonDown();
  try {
    if (AutoReportFirstPage || !autoRun) {
      printer.SetTitle(JobTitle());
      printer.SetOrientation(Landscape->Checked() ? TPrinterOrientation::poLandscape
                                                  : TPrinterOrientation::poPortrait);
      printer.BeginDoc();
    } else {
      PageNumber->SetText(std::to_string(AutoReportCounter));
      printer.NewPage();
    }
    if (All && GenerateBatchReport->Down()) {
      bool pagePrinted = false;
      const std::vector<int> pages = BatchPageFiles();
      for (size_t n = 1; n <= pages.size(); ++n) {
        PageNumber->SetText(std::to_string(n));
        // A file that does not load was reported by the load; a page of it would show no record.
        if (!Vibration_Monitoring_Form->ShowListedFile(PrintAllButton, pages[n - 1])) continue;
        if (pagePrinted) printer.NewPage();
        ReportPageIndex = static_cast<int32_t>(n);
        PrintCurrentPage();
        pagePrinted = true;
      }
    } else {
      PrintCurrentPage();
    }
  } catch (...) {
    // A job that cannot be finished is given up, so that no half job stays open.
    if (printer.Printing()) printer.Abort();
    throw;
  }
  if (!autoRun) printer.EndDoc();
}

void Tvibration_report_form::PrintCurrentPage() {
  const Tvibration_reportoptions_form& options = *vibration_reportoptions_form;
  const ReportPageChoice choice = CurrentPageChoice(*this);
  const PrinterPageMetrics metrics = GetPrinterPageMetrics();
  const ReportPrintLayout layout = PrintReportLayout(choice, metrics);
  const ChartEnlargement enlargement = PrintChartEnlargement(choice);
  const double chartScale = layout.chartPrintScale * ScreenScale;
  if (ReportWithEvent) {
    CaptionWithValues = options.ViewValuesWithinTimeSeriesCaption->Checked();
    const std::array<ChartDescription, 3> charts = XYZCharts(false);
    for (size_t i = 0; i < charts.size(); ++i) {
      TRChart& chart = *Chart(charts[i].slot);
      chart.Scale1X().SetCaption(TimeAxisCaption(captions_));
      const std::unique_ptr<TRChart> copy = EnlargedCopy(chart, enlargement);
      Draw(*copy, charts[i], captions_);
      PrintChart(*copy, layout.timeSeries[i], chartScale);
    }
    RecordVectorSum();
    if (layout.compliance.placed) {
      DrawComplianceChart(*ComplianceChart, captions_, options.Choices().compliance);
      PrintChart(*ComplianceChart, layout.compliance, kComplianceChartPrintScale * ScreenScale);
    }
  }
  if (ReportWithFFT) {
    CaptionWithValues = options.ViewValuesWithinFFTCaption->Checked();
    const std::array<ChartDescription, 3> charts = XYZCharts(true);
    for (size_t i = 0; i < charts.size(); ++i) {
      const std::unique_ptr<TRChart> copy = EnlargedCopy(*Chart(charts[i].slot), enlargement);
      Draw(*copy, charts[i], captions_);
      PrintChart(*copy, layout.spectra[i], chartScale);
    }
  }
  TCanvas& canvas = Printer().Canvas();
  canvas.Font().Assign(ReportHeaderFont);
  ReportPageRequest request = PageRequest(*this, {.width = metrics.width,
                                                  .height = metrics.height,
                                                  .leftMargin = layout.leftMargin,
                                                  .verticalUnit = layout.verticalUnit});
  request.printing = true;
  request.chartScale = enlargement.fonts;
  request.printerDpi = Printer().DeviceCaps(TDeviceCap::LOGPIXELSX);
  request.summaryFile = summaryFile_.IsOpen() ? &summaryFile_ : nullptr;
  DrawReportPage(canvas, request, captions_, run_);
}

}  // namespace tembrix
