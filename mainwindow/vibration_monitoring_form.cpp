/*
 * The main window's constructor creates the controls, binds the handlers of every area, sets the
 * defaults and lays the window out once. Settings are loaded when the window is shown and saved
 * when it closes, after the auto report has ended. FormResize runs on resizes of both the window
 * and the working panel, and after the tool modes change. It turns the chart buttons' states into
 * a layout and places all nine charts, each found through Chart from its slot.
 */
#include "mainwindow/vibration_monitoring_form.h"

#include "data/vibration_funct.h"
#include "mainwindow/settings.h"
#include "mainwindow/shared_fonts.h"
#include "processing/chart_layout.h"
#include "processing/result_values.h"

namespace tembrix {

TVibration_Monitoring_Form* Vibration_Monitoring_Form = nullptr;

// FormCreate sets the defaults before the first layout. LoadSettings runs only on show, so the
// stored settings override these defaults.
TVibration_Monitoring_Form::TVibration_Monitoring_Form() {
  CreateControls();
  BindHandlers();
  FormCreate(this);
  FormResize(this);
}

void TVibration_Monitoring_Form::BindHandlers() {
  OnShow = [this](QObject* Sender) { FormShow(Sender); };
  OnClose = [this](QObject* Sender) { FormClose(Sender); };
  OnResize = [this](QObject* Sender) { FormResize(Sender); };
  WorkingPanel->OnResize = [this](QObject* Sender) { FormResize(Sender); };
  BindBrowsingHandlers();
  BindChartButtonHandlers();
  BindToolButtonHandlers();
  BindExportHandlers();
  BindChartMouseHandlers();
  BindFileOverviewHandlers();
}

void TVibration_Monitoring_Form::FormCreate(QObject*) {
  // Numbers are converted with '.' as the decimal separator by every conversion of the program,
  // whatever the locale, so there is no format record to set here.
  SwapBytes = false;
  TimeUnit = "ms";
  LengthUnit = "METER";
  TimeSeriesMaximum = 0;
}

void TVibration_Monitoring_Form::FormShow(QObject*) {
  LoadSettings();
  FitOptionColumnHeight();
}

// The auto report ends before the settings are saved.
void TVibration_Monitoring_Form::FormClose(QObject*) {
  EndAutoReport();
  SaveSettings();
}

void TVibration_Monitoring_Form::FitOptionColumnHeight() {
  // The bottom of the first visible panel, Seg2Panel before FreeFormatPanel, sets Panel3's height.
  // Panel5 is used when neither is visible.
  const TPanel* lowest = Seg2Panel->Visible()         ? Seg2Panel
                         : FreeFormatPanel->Visible() ? FreeFormatPanel
                                                      : Panel5;
  Panel3->SetHeight(lowest->Top() + lowest->Height());
}

void TVibration_Monitoring_Form::FormResize(QObject*) {
  LayOutHeaderPanel();
  ChartAreaButtons buttons;
  buttons.timeSeries = TimeSeries->Down();
  buttons.fft = FFT->Down();
  buttons.x = XComponent->Down();
  buttons.y = YComponent->Down();
  buttons.z = ZComponent->Down();
  buttons.vectorSum = VectorSum->Down();
  // The auxiliary charts take space only while the button is down and also visible.
  buttons.aux = AuxComponent->Down() && AuxComponent->Visible();
  const WorkingAreaLayout layout =
      LayOutWorkingArea(buttons, WorkingPanel->Width(), WorkingPanel->Height(), InfoPanel->Height(),
                        FilesOverviewPanel->Visible());
  if (FilesOverviewPanel->Visible()) FilesOverviewPanel->SetHeight(layout.overviewHeight);
  const auto& places = layout.charts;
  for (const ChartDescription& description : kCharts) {
    const ChartPlace& place = places[description.slot];
    TRChart* chart = Chart(description.slot);
    chart->SetVisible(place.visible);
    // A hidden chart keeps its old bounds.
    if (place.visible) chart->SetBounds(place.left, place.top, place.width, place.height);
  }
}

TRChart* TVibration_Monitoring_Form::Chart(ChartSlot slot) const {
  // The array order must match the ChartSlot values, because slot indexes the array without a
  // check.
  TRChart* const charts[kChartCount] = {XComponentChart, YComponentChart,   ZComponentChart,
                                        VectorSumChart,  AuxComponentChart, XFFTChart,
                                        YFFTChart,       ZFFTChart,         AuxFFTChart};
  return charts[slot];
}

void TVibration_Monitoring_Form::ApplyChartFonts() {
  for (const ChartDescription& description : kCharts) {
    TRChart* chart = Chart(description.slot);
    chart->Font().Assign(MainCaptionFont);
    chart->Scale1X().Font().Assign(MainAxisFont);
    chart->Scale1Y().Font().Assign(MainAxisFont);
  }
}

}  // namespace tembrix
