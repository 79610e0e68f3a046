/*
 * Checks control alignment two ways: AlignBounds as a plain function, which takes a client
 * rectangle and a list of aligned controls and returns one rectangle per control in list order,
 * and live panels in a TForm, which rearrange themselves when a size or visibility changes. The
 * cases cover stacking order, hidden and unaligned controls keeping their bounds, sides that
 * overfill the client area, and layout before the window is ever shown.
 */
#include "vcl/alignment.h"

#include <gtest/gtest.h>

#include "vcl/form.h"
#include "vcl/panel.h"

namespace tembrix {
namespace {

// Traced: the top controls stack as 1 (height 30) and then 4 (at 30, height 20), while hidden 3
// takes no room. Bottom 5 sits at 200-25=175. Left and right take the band from 50 to 175 (height
// 125), with right 6 at 300-60=240, and the client control gets x 40 to 240, a width of 200.
TEST(AlignBounds, StacksEachSideInCreationOrderAndClientTakesTheRest) {
  const QRect client(0, 0, 300, 200);
  const std::vector<TAlignedControl> controls = {
      {TAlign::alClient, true, QRect(0, 0, 5, 5)},    // 0
      {TAlign::alTop, true, QRect(0, 0, 10, 30)},     // 1
      {TAlign::alLeft, true, QRect(0, 0, 40, 10)},    // 2
      {TAlign::alTop, false, QRect(7, 7, 10, 50)},    // 3 hidden: no room, bounds kept
      {TAlign::alTop, true, QRect(0, 0, 10, 20)},     // 4
      {TAlign::alBottom, true, QRect(0, 0, 10, 25)},  // 5
      {TAlign::alRight, true, QRect(0, 0, 60, 10)},   // 6
      {TAlign::alNone, true, QRect(3, 4, 5, 6)},      // 7
  };
  const std::vector<QRect> bounds = AlignBounds(client, controls);
  EXPECT_EQ(bounds[1], QRect(0, 0, 300, 30));
  EXPECT_EQ(bounds[4], QRect(0, 30, 300, 20));
  EXPECT_EQ(bounds[5], QRect(0, 175, 300, 25));
  EXPECT_EQ(bounds[2], QRect(0, 50, 40, 125));
  EXPECT_EQ(bounds[6], QRect(240, 50, 60, 125));
  EXPECT_EQ(bounds[0], QRect(40, 50, 200, 125));
  EXPECT_EQ(bounds[3], QRect(7, 7, 10, 50));
  EXPECT_EQ(bounds[7], QRect(3, 4, 5, 6));
}

// Top and bottom ask for 160 of 100 pixels; the client's size is clamped to zero rather than going
// negative.
TEST(AlignBounds, OverfullSidesLeaveNoNegativeSizes) {
  const std::vector<TAlignedControl> controls = {
      {TAlign::alTop, true, QRect(0, 0, 10, 80)},
      {TAlign::alBottom, true, QRect(0, 0, 10, 80)},
      {TAlign::alClient, true, QRect()},
  };
  const std::vector<QRect> bounds = AlignBounds(QRect(0, 0, 100, 100), controls);
  EXPECT_EQ(bounds[2].height(), 0);
  EXPECT_GE(bounds[2].width(), 0);
}

// Layout runs even though the form is never shown. Showing the hidden panel moves second to
// 40+50=90 and rest to 120. Growing the client height to 400 gives rest 400-120=280, and shrinking
// second to 10 moves rest to 100 with a height of 300.
TEST(ControlAlignment, PanelsFollowTheWindowThatWasNeverShown) {
  TForm form;
  form.SetClientWidth(200);
  form.SetClientHeight(300);
  auto* top = new TPanel(&form);
  top->SetHeight(40);
  top->SetAlign(TAlign::alTop);
  auto* hidden = new TPanel(&form);
  hidden->SetHeight(50);
  hidden->SetAlign(TAlign::alTop);
  hidden->SetVisible(false);
  auto* second = new TPanel(&form);
  second->SetHeight(30);
  second->SetAlign(TAlign::alTop);
  auto* rest = new TPanel(&form);
  rest->SetAlign(TAlign::alClient);

  EXPECT_FALSE(form.Visible());
  EXPECT_TRUE(second->Visible());
  EXPECT_EQ(second->Top(), 40);
  EXPECT_EQ(rest->Widget().geometry(), QRect(0, 70, 200, 230));

  hidden->SetVisible(true);
  EXPECT_EQ(second->Top(), 90);
  EXPECT_EQ(rest->Top(), 120);

  form.SetClientHeight(400);
  EXPECT_EQ(rest->Height(), 280);
  second->SetHeight(10);
  EXPECT_EQ(rest->Widget().geometry(), QRect(0, 100, 200, 300));
}

// Setting the same width twice changes the size only once, so OnResize counts one call.
TEST(ControlAlignment, ResizeHandlerRunsOncePerNewSize) {
  TForm form;
  auto* panel = new TPanel(&form);
  panel->SetAlign(TAlign::alClient);
  int resizes = 0;
  panel->OnResize = [&](QObject*) { ++resizes; };
  form.SetClientWidth(321);
  form.SetClientWidth(321);
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(panel->Width(), 321);
}

}  // namespace
}  // namespace tembrix
