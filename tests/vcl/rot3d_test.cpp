/*
 * Checks that each mark keeps the data colour set before it, that the origin projects to the set
 * centre, that marks at half the box size land inside the widget, and that Clear removes every
 * mark.
 */
#include "vcl/rot3d.h"

#include <gtest/gtest.h>

#include "vcl/form.h"

namespace tembrix {
namespace {

TEST(Rot3D, MarksKeepTheirColourAndHalfTheBoxStaysInView) {
  TForm form;
  auto* plot = new TRot3D(&form);
  plot->SetBounds(0, 0, 400, 300);
  plot->SetCentX(200);
  plot->SetCentY(150);
  plot->SetBoundBoxSize(800);
  plot->SetColorData(clBlue);
  // Every coordinate given is at most 400, which is half of the box size 800.
  plot->MarkAt(400, 0, 0, 1);
  plot->SetColorData(clRed);
  plot->MarkAt(0, -400, 400, 1);
  ASSERT_EQ(plot->Marks().size(), 2u);
  EXPECT_EQ(plot->Marks()[0].Color, clBlue);
  EXPECT_EQ(plot->Marks()[1].Color, clRed);

  EXPECT_EQ(plot->Project(0, 0, 0), QPointF(200, 150));
  for (const TRot3DMark& mark : plot->Marks()) {
    const QPointF at = plot->Project(mark.X, mark.Y, mark.Z);
    EXPECT_TRUE(QRectF(0, 0, 400, 300).contains(at)) << at.x() << "," << at.y();
  }
  plot->Clear();
  EXPECT_TRUE(plot->Marks().empty());
}

}  // namespace
}  // namespace tembrix
