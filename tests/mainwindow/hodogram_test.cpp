// The hodogram window as the user drives it: its button, its controls, the pipeline's redraw and
// the cursor's, on records whose motion is known.
#include <QApplication>
#include <QColor>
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
    hodogram = Vibration_Hodogram_form;
  }
  // Motion along one line in 3D: X, Y and Z follow one 10 Hz wave in the given proportions.
  static void SetLinearMotion(double x, double y, double z) {
    testing::SetRecord(kSamples, 1.0f, [&](int c, int i) {
      const double share = c == 1 ? x : c == 2 ? y : z;
      return static_cast<float>(share * std::sin(2 * kPi * 10 * (i - 1) / 1000.0));
    });
    PeakValues = {0, std::fabs(x), std::fabs(y), std::fabs(z), 0, 0};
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
