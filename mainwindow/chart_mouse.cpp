// What the user does with the mouse over the charts: the read-out of the cursor position, the
// context box of a right click with copying and zooming, and the hodogram that follows the
// cursor.
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <array>

#include "analysis/vibration_hodogram_form.h"
#include "forms/radio_items.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "processing/cursor_readout.h"
#include "processing/result_values.h"

namespace tembrix {
namespace {

// By the items of ZoomRadioGroup.
constexpr std::array<TMouseAction, 4> kZoomActions = {TMouseAction::maNone,
                                                      TMouseAction::maZoomDrag, TMouseAction::maPan,
                                                      TMouseAction::maZoomWindPos};

}  // namespace

void TVibration_Monitoring_Form::BindChartMouseHandlers() {
  const auto componentMove = [this](QObject* Sender, double X, double Y) {
    XComponentChartMouseMoveInChart(Sender, X, Y);
  };
  const auto vectorSumMove = [this](QObject* Sender, double X, double Y) {
    VectorSumChartMouseMoveInChart(Sender, X, Y);
  };
  const auto spectrumMove = [this](QObject* Sender, double X, double Y) {
    XFFTChartMouseMoveInChart(Sender, X, Y);
  };
  for (const ChartDescription& description : kCharts) {
    TRChart* chart = Chart(description.slot);
    chart->OnMouseDown = [this](QObject* Sender, TMouseButton Button, double, double) {
      ChartMouseDown(Sender, Button);
    };
    if (description.spectrum) {
      chart->OnMouseMoveInChart = spectrumMove;
    } else if (IsComponentTimeSeries(description)) {
      chart->OnMouseMoveInChart = componentMove;
    } else {
      chart->OnMouseMoveInChart = vectorSumMove;
    }
  }
  CopyToClipboard->OnClick = [this](QObject* Sender) { CopyToClipboardClick(Sender); };
  WorkingGroupBoxClose->OnClick = [this](QObject* Sender) { WorkingGroupBoxCloseClick(Sender); };
  ZoomRadioGroup->OnClick = [this](QObject* Sender) { ZoomRadioGroupClick(Sender); };
}

void TVibration_Monitoring_Form::ChartMouseDown(QObject* Sender, TMouseButton Button) {
  if (Button != TMouseButton::mbRight) return;
  // The context box names the chart; copying finds the chart by that name again.
  for (const ChartDescription& description : kCharts) {
    const TRChart* chart = Chart(description.slot);
    if (chart != Sender) continue;
    WorkingGroupBox->SetCaption(std::string(description.contextCaption));
    // At the chart's corner, but never past the working area's edges, where its lower
    // choices could not be reached.
    WorkingGroupBox->SetLeft(
        std::max(0, std::min(chart->Left(), WorkingPanel->Width() - WorkingGroupBox->Width())));
    WorkingGroupBox->SetTop(
        std::max(0, std::min(chart->Top(), WorkingPanel->Height() - WorkingGroupBox->Height())));
    WorkingGroupBox->Show();
    WorkingGroupBox->Widget().raise();
  }
}

void TVibration_Monitoring_Form::CopyToClipboardClick(QObject*) {
  for (const ChartDescription& description : kCharts) {
    if (WorkingGroupBox->Caption() == description.contextCaption) {
      Chart(description.slot)->CopyToClipboard();
    }
  }
  WorkingGroupBox->Hide();
}

void TVibration_Monitoring_Form::WorkingGroupBoxCloseClick(QObject*) { WorkingGroupBox->Hide(); }

void TVibration_Monitoring_Form::FormMouseDown(TMouseButton Button) {
  if (Button == TMouseButton::mbLeft) WorkingGroupBox->Hide();
}

void TVibration_Monitoring_Form::mousePressEvent(QMouseEvent* event) {
  // Clicks on the window's panels that no control takes arrive here.
  FormMouseDown(event->button() == Qt::LeftButton    ? TMouseButton::mbLeft
                : event->button() == Qt::RightButton ? TMouseButton::mbRight
                                                     : TMouseButton::mbMiddle);
  TForm::mousePressEvent(event);
}

void TVibration_Monitoring_Form::ZoomRadioGroupClick(QObject* Sender) {
  const int item = ZoomRadioGroup->ItemIndex();
  if (item < 0 || item >= static_cast<int>(kZoomActions.size())) return;
  for (const ChartDescription& description : kCharts) {
    if (IsComponentTimeSeries(description)) {
      Chart(description.slot)->SetMouseAction(kZoomActions[static_cast<size_t>(item)]);
    }
  }
  // Drawing the file again is what takes every zoom back.
  if (item == kNoZoomItem) ListBox1DblClick(Sender);
}

void TVibration_Monitoring_Form::XComponentChartMouseMoveInChart(QObject*, double X, double Y) {
  ShowTimeSeriesCursor(X, Y);
  FollowCursorInHodogram(X);
}

void TVibration_Monitoring_Form::VectorSumChartMouseMoveInChart(QObject*, double X, double Y) {
  ShowTimeSeriesCursor(X, Y);
}

void TVibration_Monitoring_Form::ShowTimeSeriesCursor(double X, double Y) {
  const std::array<std::string, 3> lines = TimeSeriesCursorLines(X, Y, PeakDataChosen());
  ValueMemo->Lines().Assign({lines[0], lines[1], lines[2]});
}

std::string TVibration_Monitoring_Form::CursorTimeReadout() const {
  const TStrings& lines = ValueMemo->Lines();
  return lines.Count() > 0 ? lines[0] : "";
}

void TVibration_Monitoring_Form::XFFTChartMouseMoveInChart(QObject*, double X, double Y) {
  const std::array<std::string, 2> lines = SpectrumCursorLines(X, Y);
  TStrings& memo = ValueMemo->Lines();
  while (memo.Count() < 3) memo.Add("");
  memo.Put(0, lines[0]);
  memo.Put(1, lines[1]);
}

void TVibration_Monitoring_Form::FollowCursorInHodogram(double time) {
  if (!Vibration_Hodogram_form.Visible()) {
    LastCursorTime = time;
    return;
  }
  // A mouse move arrives many times per repaint: the hodogram is re-plotted once per turn of the
  // event loop, for the newest position.
  pendingCursorTime_ = time;
  if (hodogramReplotQueued_) return;
  hodogramReplotQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    hodogramReplotQueued_ = false;
    if (pendingCursorTime_ != LastCursorTime) ReplotHodogramAtCursor(pendingCursorTime_);
    LastCursorTime = pendingCursorTime_;
  });
}

void TVibration_Monitoring_Form::ReplotHodogramAtCursor(double) {
  Vibration_Hodogram_form->RedrawAtCursor();
}

}  // namespace tembrix
