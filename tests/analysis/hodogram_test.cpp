// The hodogram window as the user drives it: its button, its controls, the pipeline's redraw and
// the cursor's, on records whose motion is known.
#include <QApplication>
#include <QColor>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "analysis/vibration_hodogram_form.h"
#include "analysis/vibration_testsignal_form.h"
#include "forms/radio_items.h"
#include "tests/mainwindow/program_windows.h"
#include "tests/processing/test_record.h"
#include "vcl/clipboard.h"
#include "vcl/core/conversions.h"

namespace tembrix {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kSamples = 2000;

class Hodogram : public testing::ProgramWindowsTest {
 protected:
  void SetUp() override {
    ProgramWindowsTest::SetUp();
    hodogram = &*Vibration_Hodogram_form;
  }
  // Motion along one line in 3D: X, Y and Z follow one 10 Hz wave in the given proportions.
  static void SetLinearMotion(double x, double y, double z) {
    testing::SetRecord(kSamples, 1.0f, [&](int c, int i) {
      const double share = c == 1 ? x : c == 2 ? y : z;
      return static_cast<float>(share * std::sin(2 * kPi * 10 * (i - 1) / 1000.0));
    });
  }
  bool IsBlack(int x, int y) const {
    return hodogram->Image1->Picture().pixelColor(x, y) == QColor(Qt::black);
  }
  // A drawn line may pass a pixel beside the exact one.
  bool BlackNear(int x, int y) const {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (IsBlack(x + dx, y + dy)) return true;
      }
    }
    return false;
  }
  void SetPartWindow(const std::string& seconds, const std::string& cursorLine) {
    form->ValueMemo->Lines().Assign({cursorLine});
    hodogram->TimeRange->UserClickItem(kPartRangeItem);
    hodogram->TimeRangeValue->UserType(seconds);
  }

  TVibration_Hodogram_form* hodogram = nullptr;
};

TEST_F(Hodogram, ButtonShowsAndHidesTheWindowAndClosingReleasesIt) {
  EXPECT_TRUE(hodogram->windowFlags() & Qt::WindowStaysOnTopHint);
  form->Hodogram->UserClick();
  EXPECT_TRUE(hodogram->Visible());
  form->Hodogram->UserClick();
  EXPECT_FALSE(hodogram->Visible());
  form->Hodogram->UserClick();
  hodogram->exit1->UserClick();
  EXPECT_FALSE(hodogram->Visible());
  EXPECT_FALSE(form->Hodogram->Down());
}

TEST_F(Hodogram, LinearMotionIsDrawnAtItsAngleInEveryPlane) {
  // 30 degrees from X towards Y, 60 from X towards Z, and Y equal to Z.
  const double x = std::cos(kPi / 6);
  SetLinearMotion(x, 0.5, 0.5);
  form->Hodogram->UserClick();
  struct Case {
    int plane;
    double degrees;  // from the vertical component towards the horizontal one
  };
  // xy: Y across, X up; xz: X across, Z up; yz: Y across, Z up.
  const Case cases[] = {{0, 30.0}, {1, std::atan(x / 0.5) * 180 / kPi}, {2, 45.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plane);
    hodogram->ThreeCompPlanes->UserClickItem(c.plane);
    ASSERT_TRUE(hodogram->Image1->Visible());
    const HodogramDrawing& drawing = hodogram->LastDrawing();
    EXPECT_EQ(drawing.Window.Count, kSamples - 1);
    EXPECT_NEAR(drawing.Motion.Linearity, 1.0, 1e-5);
    EXPECT_NEAR(drawing.Motion.Angle * 180 / kPi, c.degrees, 1e-3);
    // Along the line, half way out, the trace is drawn; across it the picture is empty.
    const int cx = hodogram->Image1->Width() / 2;
    const int cy = hodogram->Image1->Height() / 2;
    const double half = 0.4 * std::min(cx, cy);
    const double along = c.degrees * kPi / 180;
    EXPECT_TRUE(BlackNear(cx + static_cast<int>(std::lround(half * std::sin(along))),
                          cy - static_cast<int>(std::lround(half * std::cos(along)))));
    EXPECT_FALSE(BlackNear(cx + static_cast<int>(std::lround(half * std::cos(along))),
                           cy + static_cast<int>(std::lround(half * std::sin(along)))));
  }
  hodogram->ThreeCompPlanes->UserClickItem(kThreePlanesItem);
  EXPECT_TRUE(hodogram->Rot3D1->Visible());
  EXPECT_FALSE(hodogram->Image1->Visible());
  ASSERT_EQ(hodogram->Rot3D1->Marks().size(), static_cast<size_t>(kSamples - 1));
  // The largest amplitude (X) reaches half the bounding box.
  double largestX = 0.0;
  for (const TRot3DMark& mark : hodogram->Rot3D1->Marks()) {
    largestX = std::max(largestX, std::fabs(mark.X));
    EXPECT_NEAR(mark.Y, mark.Z, 1e-9);
  }
  EXPECT_NEAR(largestX, hodogram->Rot3D1->BoundBoxSize() / 2, 1e-6);
}

TEST_F(Hodogram, PartWindowFollowsTheCursorWithTheDelayTakenOff) {
  SetLinearMotion(1, 0, 0);
  TimeDelay = -0.5f;
  form->Hodogram->UserClick();
  EXPECT_FALSE(hodogram->TimeRangeValue->Enabled());
  SetPartWindow("0.2", "x: 0.5");
  EXPECT_TRUE(hodogram->TimeRangeValue->Enabled());
  EXPECT_TRUE(hodogram->MaxDataPointsInput->Enabled());
  hodogram->ShowPoints->UserClick();  // any redraw request
  // Cursor 0.5 s is 1.0 s after the first sample: sample 1001, the 200 samples around it.
  EXPECT_EQ(hodogram->LastDrawing().Window.FirstIndex, 901);
  EXPECT_EQ(hodogram->LastDrawing().Window.Count, 200);

  // Many mouse moves in one turn of the event loop: one drawing, at the newest position.
  const int64_t drawn = hodogram->LastDrawing().Serial;
  for (double t : {0.6, 0.7, 0.7}) form->XComponentChartMouseMoveInChart(nullptr, t, 0.0);
  EXPECT_EQ(hodogram->LastDrawing().Serial, drawn);
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(hodogram->LastDrawing().Serial, drawn + 1);
  EXPECT_EQ(hodogram->LastDrawing().Window.FirstIndex, 1201 - 100);
  // The same position again, a full window, or a hidden window: nothing is drawn.
  form->XComponentChartMouseMoveInChart(nullptr, 0.7, 0.0);
  QApplication::processEvents();
  EXPECT_EQ(hodogram->LastDrawing().Serial, drawn + 1);
  hodogram->TimeRange->UserClickItem(kFullRangeItem);
  const int64_t full = hodogram->LastDrawing().Serial;
  form->XComponentChartMouseMoveInChart(nullptr, 0.8, 0.0);
  QApplication::processEvents();
  EXPECT_EQ(hodogram->LastDrawing().Serial, full);
  hodogram->TimeRange->UserClickItem(kPartRangeItem);
  hodogram->Hide();
  form->XComponentChartMouseMoveInChart(nullptr, 0.9, 0.0);
  QApplication::processEvents();
  EXPECT_EQ(hodogram->LastDrawing().Serial, full + 1);  // the TimeRange click alone
}

TEST_F(Hodogram, EmptyLengthOrBadLimitDrawNothing) {
  SetLinearMotion(1, 0, 0);
  form->Hodogram->UserClick();
  const int64_t drawn = hodogram->LastDrawing().Serial;
  SetPartWindow("", "x: 0.5");
  EXPECT_EQ(hodogram->LastDrawing().Serial, drawn);
  // The picture is blank after the switch.
  EXPECT_FALSE(IsBlack(hodogram->Image1->Width() / 2, hodogram->Image1->Height() / 2));
  hodogram->TimeRangeValue->UserType("1");
  hodogram->MaxDataPointsInput->UserType("many");
  EXPECT_THROW(hodogram->FormShow(hodogram), EConvertError);
  EXPECT_EQ(hodogram->LastDrawing().Serial, drawn);
}

TEST_F(Hodogram, PipelineRunRedrawsWhileTheButtonIsDown) {
  SetLinearMotion(1, 0, 0);
  form->Hodogram->UserClick();
  const int64_t drawn = hodogram->LastDrawing().Serial;
  form->TestSignal->UserClick();
  vibration_testsignal_form->StartButton->UserClick();
  EXPECT_EQ(hodogram->LastDrawing().Serial, drawn + 1);
  EXPECT_EQ(hodogram->LastDrawing().Window.Count, 5000);
}

// The polarisation of a window computed plainly in double: the covariance matrix of the samples
// first..last of a (horizontal) and b (vertical), its principal axis and degree of polarisation.
Polarisation PlainPolarisation(const TSingleDynArray& a, const TSingleDynArray& b, int64_t first,
                               int64_t last) {
  double meanA = 0, meanB = 0;
  const auto at = [](const TSingleDynArray& v, int64_t i) {
    return i >= 1 && i < static_cast<int64_t>(v.size()) ? double{v[static_cast<size_t>(i)]} : 0.0;
  };
  const double n = static_cast<double>(last - first + 1);
  for (int64_t i = first; i <= last; ++i) {
    meanA += at(a, i) / n;
    meanB += at(b, i) / n;
  }
  double va = 0, vb = 0, c = 0;
  for (int64_t i = first; i <= last; ++i) {
    va += (at(a, i) - meanA) * (at(a, i) - meanA) / n;
    vb += (at(b, i) - meanB) * (at(b, i) - meanB) / n;
    c += (at(a, i) - meanA) * (at(b, i) - meanB) / n;
  }
  const double spread = std::sqrt((va - vb) * (va - vb) / 4 + c * c);
  const double l1 = (va + vb) / 2 + spread;
  const double r = ((va + vb) / 2 - spread) / l1;
  const double linearity = ((1 - r) * (1 - r) + 1 + r * r) / (2 * (1 + r) * (1 + r));
  // The principal axis (l1 - vb, c) from the vertical towards the horizontal.
  return {static_cast<float>(linearity), static_cast<float>(std::atan((l1 - vb) / c))};
}

// 600,000 samples: X moves a little all through, Y strongly after sample 530,000 only. The
// caption describes every sample drawn, the tail of the long record included.
TEST_F(Hodogram, PolarisationCoversEverySampleTheLongestRecordsDraw) {
  constexpr int kLong = 600000;
  testing::SetRecord(kLong, 1.0f, [](int c, int i) {
    const bool late = i > 530000;
    if (c == 1) return testing::Cosine(i, 1.0f, late ? 10.0 : 7.0);
    if (c == 2 && late) return testing::Cosine(i, 1.0f, 10.0, 100.0);
    return 0.0f;
  });
  form->Hodogram->UserClick();
  struct Case {
    const char* seconds;  // empty: the full range
    int64_t first, last;
  };
  // A part window of 1,200,000 samples around the start: half of it before the record.
  for (const Case& c : {Case{"", 1, kLong - 1}, Case{"1200", -599999, 600000}}) {
    SCOPED_TRACE(c.seconds);
    if (*c.seconds != 0) {
      SetPartWindow(c.seconds, "x: 0");
      hodogram->ShowPoints->UserClick();  // any redraw request
    }
    const Polarisation expected =
        PlainPolarisation(YTrace.TraceDataSingle, XTrace.TraceDataSingle, c.first, c.last);
    const Polarisation drawn = hodogram->LastDrawing().Motion;
    EXPECT_EQ(hodogram->LastDrawing().Window.FirstIndex, c.first);
    EXPECT_GT(expected.Linearity, 0.99);
    EXPECT_NEAR(drawn.Linearity, expected.Linearity, 1e-5);
    EXPECT_GT(drawn.Angle * 180 / kPi, 89.0);  // along Y, the horizontal axis
    EXPECT_NEAR(drawn.Angle, expected.Angle, 1e-4);
  }
}

// The plane plot takes its common scale from the record it shows.
TEST_F(Hodogram, TheCommonScaleIsTheShownRecordsLargestValue) {
  SetLinearMotion(1000, 1000, 0);
  form->Hodogram->UserClick();
  const double common = hodogram->LastDrawing().Scale;
  hodogram->ScaleToMax->UserClick();
  const double own = hodogram->LastDrawing().Scale;
  EXPECT_GT(own, 0.0);
  EXPECT_NEAR(common, own, own * 1e-6);
  // Z is part of the common scale also in the xy plane.
  testing::SetRecord(kSamples, 1.0f, [](int c, int i) {
    return c == 3 ? testing::Cosine(i, 1.0f, 10.0, 4000.0) : testing::Cosine(i, 1.0f, 10.0, 1000.0);
  });
  hodogram->ScaleToMax->UserClick();
  EXPECT_NEAR(hodogram->LastDrawing().Scale, own / 4, own * 1e-6);
}

// Motion along Z only, along all three axes at once, and the cube with its axes: whichever way the
// user turns the 3D plot, every mark and the whole cube stay inside the view.
TEST_F(Hodogram, TheCubeAndItsMarksStayInViewAtEveryRotation) {
  form->Hodogram->UserClick();
  TRot3D& cube = *hodogram->Rot3D1;
  for (const auto& [x, y, z] : {std::array<double, 3>{0, 0, 1}, std::array<double, 3>{1, 1, 1}}) {
    SetLinearMotion(x, y, z);
    hodogram->ThreeCompPlanes->UserClickItem(kThreePlanesItem);
    ASSERT_FALSE(cube.Marks().empty());
    const double h = cube.BoundBoxSize() / 2;
    const double axis = cube.AxSize() / 2;
    std::vector<std::array<double, 3>> points = {{axis, 0, 0}, {0, axis, 0}, {0, 0, axis}};
    for (int corner = 0; corner < 8; ++corner) {
      points.push_back({corner & 1 ? h : -h, corner & 2 ? h : -h, corner & 4 ? h : -h});
    }
    for (const TRot3DMark& mark : cube.Marks()) points.push_back({mark.X, mark.Y, mark.Z});
    for (const auto& [ax, ay, az] : {std::array<double, 3>{290, 40, 25},
                                     {0, 0, 0},
                                     {90, 0, 0},
                                     {35.26, 45, 0},
                                     {123, 217, 5},
                                     {-60, 300, 180}}) {
      cube.SetViewAngles(ax, ay, az);
      for (const auto& [px, py, pz] : points) {
        const QPointF at = cube.Project(px, py, pz);
        ASSERT_TRUE(at.x() >= 0 && at.x() <= cube.Width() && at.y() >= 0 && at.y() <= cube.Height())
            << ax << " " << ay << " " << az << ": " << px << " " << py << " " << pz;
      }
    }
    hodogram->ThreeCompPlanes->UserClickItem(0);
  }
}

TEST_F(Hodogram, CopyLeavesThePanelOut) {
  SetLinearMotion(1, 0, 0);
  form->Hodogram->UserClick();
  hodogram->SpeedButton5->UserClick();
  const QImage copy = ClipboardImage();
  EXPECT_EQ(copy.width(), hodogram->Width());
  EXPECT_EQ(copy.height(), hodogram->Image1->Height());
}

}  // namespace
}  // namespace tembrix
