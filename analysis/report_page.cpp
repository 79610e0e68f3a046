#include "analysis/report_page.h"

#include <QDate>

#include "analysis/vibration_report_form.h"
#include "analysis/vibration_reportoptions_form.h"
#include "mainwindow/result_values.h"
#include "mainwindow/vibration_display_filtering_form.h"
#include "mainwindow/vibration_monitoring_form.h"

namespace tembrix {
namespace {

constexpr int kPeakDataItem = 1;
constexpr int kPartRangeItem = 1;
constexpr int kVelocityItem = 1;
constexpr int kFirstChannelGroup = 2;

class CanvasSurface : public ReportSurface {
 public:
  explicit CanvasSurface(TCanvas& canvas) : canvas_(canvas) {}
  bool Bold() const override { return canvas_.Font().Style().Bold; }
  void SetBold(bool bold) override {
    TFontStyles style = canvas_.Font().Style();
    style.Bold = bold;
    canvas_.Font().SetStyle(style);
  }
  int FontSize() const override { return canvas_.Font().Size(); }
  void SetFontSize(int size) override { canvas_.Font().SetSize(size); }
  int TextWidth(const std::string& text) override { return canvas_.TextWidth(text); }
  int TextHeight(const std::string& text) override { return canvas_.TextHeight(text); }
  void TextOut(int x, int y, const std::string& text) override { canvas_.TextOut(x, y, text); }

 private:
  TCanvas& canvas_;
};

template <size_t N>
std::array<double, 3> XYZ(const std::array<double, N>& perSlot) {
  return {perSlot[1], perSlot[2], perSlot[3]};
}

// 0 while the first channel group is shown, else the number of the group shown.
int ShownChannelGroup(const TVibration_Monitoring_Form& form) {
  const std::vector<TSpeedButton*> buttons = form.ChannelGroupButtons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i]->Visible() && buttons[i]->Down()) {
      return kFirstChannelGroup + static_cast<int>(i);
    }
  }
  return 0;
}

ReportResults CurrentResults() {
  ReportResults r;
  r.peakValues = XYZ(PeakValues);
  r.peakTimes = XYZ(PeakTimes);
  r.dominantFrequencies = XYZ(DominantFrequencies);
  r.zeroCrossingFrequencies = XYZ(ZeroCrossingFrequencies);
  r.maxDisplacements = XYZ(MaxDisplacements);
  r.maxAccelerations = XYZ(MaxAccelerations);
  r.kbMaxima = XYZ(KBFMaxima);
  r.rmsMaxima = XYZ(RMSMaxima);
  for (size_t i = 0; i < r.bandMaxima.size(); ++i) r.bandMaxima[i] = BandMaxima[i + 1];
  r.vectorSumPeak = PeakValues[5];
  r.vectorSumPeakTime = PeakTimes[5];
  return r;
}

int PageNumber(const TVibration_Monitoring_Form& form, const Tvibration_report_form& report) {
  if (form.AutoReport->Down()) return AutoReportCounter;
  if (report.GenerateBatchReport->Down()) return ReportPageIndex;
  return 1;
}

}  // namespace

ReportPageContent CurrentReportPageContent(const ReportCaptions& captions,
                                           const ReportPageGeometry& geometry) {
  const TVibration_Monitoring_Form& form = *Vibration_Monitoring_Form;
  const Tvibration_reportoptions_form& options = *vibration_reportoptions_form;
  const TVibration_Display_Filtering_Form& display = *Vibration_Display_Filtering_Form;
  const Tvibration_report_form& report = *vibration_report_form;
  ReportPageContent page;
  page.captions = captions;
  page.geometry = geometry;
  page.landscape = report.Landscape->Checked();
  page.transferFunctionPage = form.Transferfunction->Down();
  page.withEvent = ReportWithEvent;
  page.withFFT = ReportWithFFT;
  page.reportTitle = options.ReportTitle->Text();
  page.eventReportTitle = options.EventReportTitle->Text();
  page.fftReportTitle = options.FFTReportTitle->Text();
  page.peakDecimals = options.PeakNumberOfDecimals->Value();
  page.frequencyDecimals = options.FrequencyNumberOfDecimals->Value();
  page.showDominantFrequency = options.ReportShowFFTFrequency->Checked();
  page.showZeroCrossingFrequency = options.ReportShowZeroCrossingFrequency->Checked();
  page.showDisplacement = options.ReportShowIntegration->Checked();
  page.showAcceleration = options.ReportShowDifferentiation->Checked();
  page.showDinBands = options.ReportShowViewAlternativeDin4150Method->Checked();
  page.kbValues = display.KBValues->Checked();
  page.rmsValues = display.RMSValues->Checked();
  page.velocityDimension = display.VelocityGroupBox->ItemIndex() == kVelocityItem;
  page.partRange = display.DataRange->ItemIndex() == kPartRangeItem;
  const int chosen = form.ListBox1->ItemIndex();
  if (chosen >= 0) page.fileName = form.ListBox1->Items()[chosen];
  page.peakData = form.FileType->ItemIndex() == kPeakDataItem;
  page.channelGroup = ShownChannelGroup(form);
  page.headerDate = HeaderDate;
  page.headerTime = HeaderTime;
  page.headerLocation = HeaderLocation;
  page.headerClient = HeaderClient;
  page.headerCompany = HeaderCompany;
  page.headerObserver = HeaderObserver;
  page.headerDeviceName = HeaderDeviceName;
  page.headerDeviceSerialNo = HeaderDeviceSerialNo;
  for (size_t i = 0; i < page.notes.size(); ++i) page.notes[i] = HeaderNotes[i + 1];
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
  page.printDate = QDate::currentDate().toString("dd.MM.yyyy").toStdString();
  page.pageNumber = PageNumber(form, report);
  return page;
}

std::vector<std::string> DrawReportPage(TCanvas& canvas, const ReportPageContent& page) {
  CanvasSurface surface(canvas);
  return DrawReportPageText(surface, page).summaryLines;
}

}  // namespace tembrix
