#include "analysis/vibration_hodogram_form.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "analysis/analysis_host.h"
#include "data/components.h"
#include "data/magnitude_peak.h"
#include "data/vibration_funct.h"
#include "forms/radio_items.h"
#include "processing/component_traces.h"
#include "processing/result_values.h"
#include "vcl/clipboard.h"
#include "vcl/core/conversions.h"
#include "vcl/core/number_format.h"
#include "vcl/core/vector_state.h"

namespace tembrix {

WindowOnDemand<TVibration_Hodogram_form> Vibration_Hodogram_form("Vibration_Hodogram_form");

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr TColor kPlaneBackground = clAqua;
constexpr int kCrossSymbol = 1;
// The cursor read-out's first line reads "x:" and the time.
constexpr size_t kCursorTimeColumn = 2;

// A plane of the plane plot: the component drawn to the right, the one drawn upwards.
struct Plane {
  Component horizontal;
  Component vertical;
};

constexpr std::array<Plane, 3> kPlanes = {{{Component::kY, Component::kX},
                                           {Component::kX, Component::kZ},
                                           {Component::kY, Component::kZ}}};

// The largest absolute value of X, Y and Z over the selected range: what the time-series charts
// of the three components show as their peaks.
double SelectedRangeLargestMagnitude() {
  const int64_t last = int64_t{FirstSelectedSample} + NumberOfSelectedSamples - 1;
  return std::max({LargestMagnitude(XTrace.TraceDataSingle, FirstSelectedSample, last),
                   LargestMagnitude(YTrace.TraceDataSingle, FirstSelectedSample, last),
                   LargestMagnitude(ZTrace.TraceDataSingle, FirstSelectedSample, last)});
}

// The cube of the 3D plot, turned any way, stays inside a circle of half its diagonal; the marks
// (at most half the box out on each axis), the axes and their names lie within it. The cube is
// drawn magnification x width wide, so this magnification keeps all of it in a view of this size
// at every rotation, with room for the symbols at its rim.
double CubeFittingMagnification(int width, int height) {
  constexpr int kRimRoom = 4;
  const double halfDiagonalPerSide = std::sqrt(3.0) / 2;
  const int room = std::min(width, height) / 2 - kRimRoom;
  if (width <= 0 || room <= 0) return 0.0;
  return room / (halfDiagonalPerSide * width);
}

std::string GeneralNumber(double value) {
  return FloatToStrF(value, TFloatFormat::ffGeneral, 7, 0);
}

// The covered pixels in `color`, the others transparent.
QImage MaskPicture(const PixelMask& mask, TColor color) {
  QImage picture(mask.Width(), mask.Height(), QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  const QRgb ink = ToQColor(color).rgba();
  for (int y = 0; y < mask.Height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    const uint8_t* covered = mask.Pixels().data() + static_cast<size_t>(y) * mask.Width();
    for (int x = 0; x < mask.Width(); ++x) {
      if (covered[x] != 0) row[x] = ink;
    }
  }
  return picture;
}

}  // namespace

TVibration_Hodogram_form::TVibration_Hodogram_form() {
  SetCaption("Vibration_Hodogram_form");
  setWindowFlag(Qt::WindowStaysOnTopHint);
  SetClientWidth(524);
  SetClientHeight(387);
  // Beside the main window's charts rather than over its folder tree, until the user moves it.
  SetLeft(349);
  SetTop(230);
  CreateControls();
  BindHandlers();
}

void TVibration_Hodogram_form::BindHandlers() {
  OnShow = [this](QObject* Sender) { FormShow(Sender); };
  OnClose = [this](QObject* Sender) { FormClose(Sender); };
  OnResize = [this](QObject* Sender) { FormResize(Sender); };
  ThreeCompPlanes->OnClick = [this](QObject* Sender) { ThreeCompPlanesClick(Sender); };
  TimeRange->OnClick = [this](QObject* Sender) { TimeRangeClick(Sender); };
  ShowLine->OnClick = [this](QObject* Sender) { ShowLineClick(Sender); };
  const TNotifyEvent pointsClick = [this](QObject* Sender) { ShowPointsClick(Sender); };
  ShowPoints->OnClick = pointsClick;
  ScaleToMax->OnClick = pointsClick;
  SpeedButton5->OnClick = [this](QObject* Sender) { SpeedButton5Click(Sender); };
  exit1->OnClick = [this](QObject* Sender) { exit1Click(Sender); };
}

void TVibration_Hodogram_form::FormShow(QObject*) {
  if (NumberOfSelectedSamples <= 0) return;
  Image1->Hide();
  Rot3D1->Hide();
  const int plane = ThreeCompPlanes->ItemIndex();
  if (plane >= 0 && plane < kThreePlanesItem) {
    Image1->Show();
    PlotHodogramAndTracesIntoImage();
  } else if (plane == kThreePlanesItem) {
    Rot3D1->Show();
    PlotHodogramAndTracesInto3DCube();
  }
}

void TVibration_Hodogram_form::FormResize(QObject* Sender) {
  Image1->Hide();
  Rot3D1->Hide();
  if (ThreeCompPlanes->ItemIndex() >= kThreePlanesItem) {
    Rot3D1->Show();
  } else {
    Image1->Show();
  }
  Image1->SetPicture(NewBitmap(Image1->Width(), Image1->Height()));
  Rot3D1->SetCentX(Rot3D1->Width() / 2);
  Rot3D1->SetCentY(Rot3D1->Height() / 2);
  Rot3D1->SetAxSize(static_cast<double>(Round(Rot3D1->Width() * 1.5)));
  Rot3D1->SetBoundBoxSize(2.0 * Rot3D1->Width());
  Rot3D1->SetMagnification(CubeFittingMagnification(Rot3D1->Width(), Rot3D1->Height()));
  FormShow(Sender);
}

void TVibration_Hodogram_form::ThreeCompPlanesClick(QObject* Sender) { FormResize(Sender); }

void TVibration_Hodogram_form::TimeRangeClick(QObject* Sender) {
  FormResize(Sender);
  const bool part = TimeRange->ItemIndex() == kPartRangeItem;
  TimeRangeValue->SetEnabled(part);
  MaxDataPointsInput->SetEnabled(part);
}

void TVibration_Hodogram_form::ShowLineClick(QObject* Sender) { FormShow(Sender); }

void TVibration_Hodogram_form::ShowPointsClick(QObject* Sender) { FormShow(Sender); }

void TVibration_Hodogram_form::SpeedButton5Click(QObject*) {
  const QImage client = grab().toImage();
  // The panel's controls are left out; the picture is what goes into a document. The copy starts
  // at the first column, so no column of the picture is lost.
  const int top = Panel1->Top() + Panel1->Height();
  SetClipboardImage(client.copy(0, top, client.width(), client.height() - top));
}

void TVibration_Hodogram_form::exit1Click(QObject*) { Close(); }

void TVibration_Hodogram_form::FormClose(QObject*) { MainWindow().ReleaseHodogramButton(); }

std::optional<HodogramWindow> TVibration_Hodogram_form::ChosenWindow(HodogramPlot plot) const {
  HodogramRequest request;
  request.Plot = plot;
  request.MaxPoints = StrToInt(MaxDataPointsInput->Text());
  request.Part = TimeRange->ItemIndex() == kPartRangeItem;
  if (request.Part) {
    if (TimeRangeValue->Text().empty()) return std::nullopt;
    request.PartSeconds = StrToFloat(TimeRangeValue->Text());
    const std::string firstLine = MainWindow().CursorTimeReadout();
    request.CursorSeconds = StrToFloat(firstLine.size() > kCursorTimeColumn
                                           ? std::string_view(firstLine).substr(kCursorTimeColumn)
                                           : std::string_view());
  }
  request.FirstSelectedSample = FirstSelectedSample;
  request.NumberOfSelectedSamples = NumberOfSelectedSamples;
  request.NumberOfSamples = NumberOfSamples;
  request.TimeIncrement = TimeIncrement;
  request.TimeDelay = TimeDelay;
  return HodogramTimeWindow(request);
}

void TVibration_Hodogram_form::PlotHodogramAndTracesIntoImage() {
  const std::optional<HodogramWindow> window = ChosenWindow(HodogramPlot::kPlane);
  if (!window) return;
  const int width = Image1->Width();
  const int height = Image1->Height();
  TCanvas& canvas = Image1->Canvas();
  canvas.Pen().Color = clBlack;
  canvas.Brush().Color = kPlaneBackground;
  canvas.Pen().Width = 1;
  const int th = canvas.TextHeight("x");
  canvas.FillRect(QRect(0, 0, width, height));
  const Plane& plane = kPlanes[static_cast<size_t>(ThreeCompPlanes->ItemIndex())];
  const int cx = width / 2;
  const int cy = height / 2;
  const int r = (width > height ? height / 2 : width / 2) - th - 10;
  canvas.MoveTo(cx - r, cy);
  canvas.LineTo(cx + r, cy);
  canvas.MoveTo(cx, cy - r);
  canvas.LineTo(cx, cy + r);
  canvas.TextOut(cx + r + th / 2, cy - static_cast<int>(Round(0.6 * th)),
                 std::string(NamesOf(plane.horizontal).lower));
  canvas.TextOut(cx, cy - r - static_cast<int>(Round(1.5 * th)),
                 std::string(NamesOf(plane.vertical).lower));
  const int m = th / 6;

  const std::vector<float>& across =
      WindowSamples(TraceOf(plane.horizontal).TraceDataSingle, NumberOfSamples, *window, windowX_);
  const std::vector<float>& up =
      WindowSamples(TraceOf(plane.vertical).TraceDataSingle, NumberOfSamples, *window, windowY_);
  // The window's own largest value, or one scale for every plane and window: the largest value
  // of X, Y and Z over the record's selected range, taken from the record itself, since the peak
  // values of a chart that is hidden still belong to an earlier record.
  const double largest = ScaleToMax->Checked() ? std::max(LargestMagnitude(across, window->Count),
                                                          LargestMagnitude(up, window->Count))
                                               : SelectedRangeLargestMagnitude();
  const Polarisation polarisation = Polarisation2D(across, up, 1, window->Count);
  const double scale = largest > 0 ? r / largest : 0.0;
  const std::span<const PixelPoint> points =
      PlanePixels(across, up, *window, cx, cy, scale, planePoints_);
  lastDrawing_ = {*window, polarisation, scale, points.size(), lastDrawing_.Serial + 1};
  // Half a million lines over each other show only their union: drawn into a mask, painted once.
  planeMask_.Reset(width, height);
  if (ShowPoints->Checked()) planeMask_.Crosses(points, m);
  if (ShowLine->Checked()) planeMask_.Polyline(points);
  canvas.Draw(0, 0, MaskPicture(planeMask_, canvas.Pen().Color));
  canvas.TextOut(5, 5, "linearity: " + GeneralNumber(polarisation.Linearity));
  canvas.TextOut(5, canvas.TextHeight("X") + 10,
                 "angle: " + GeneralNumber(polarisation.Angle * kDegreesPerRadian));
}

void TVibration_Hodogram_form::PlotHodogramAndTracesInto3DCube() {
  const std::optional<HodogramWindow> window = ChosenWindow(HodogramPlot::kCube);
  if (!window) return;
  const std::vector<float>& x =
      WindowSamples(XTrace.TraceDataSingle, NumberOfSamples, *window, windowX_);
  const std::vector<float>& y =
      WindowSamples(YTrace.TraceDataSingle, NumberOfSamples, *window, windowY_);
  const std::vector<float>& z =
      WindowSamples(ZTrace.TraceDataSingle, NumberOfSamples, *window, windowZ_);
  const double largest =
      std::max({LargestMagnitude(x, window->Count), LargestMagnitude(y, window->Count),
                LargestMagnitude(z, window->Count)});
  Rot3D1->Clear();
  Rot3D1->SetColorData(clBlue);
  if (largest > 0) {
    Rot3D1->SetScaleFactX(1.0);
    Rot3D1->SetScaleFactY(1.0);
    Rot3D1->SetScaleFactZ(1.0);
    Rot3D1->SetOriginX(0.0);
    Rot3D1->SetOriginY(0.0);
    Rot3D1->SetOriginZ(0.0);
    // The largest amplitude reaches half the bounding box, which is as wide as the plot.
    const double factor = Rot3D1->BoundBoxSize() * 0.5 / largest;
    ClearUpperVectorHalves();
    for (int32_t i = window->Step; i <= window->Count; i += window->Step) {
      Rot3D1->MarkAt(factor * x[i], factor * y[i], factor * z[i], kCrossSymbol);
    }
  }
  lastDrawing_ = {*window, {}, 0.0, Rot3D1->Marks().size(), lastDrawing_.Serial + 1};
  Rot3D1->MakeVisible();
}

void TVibration_Hodogram_form::RedrawAtCursor() {
  if (!Visible() || TimeRange->ItemIndex() != kPartRangeItem || !IsWaveData) return;
  FormShow(this);
}

}  // namespace tembrix
