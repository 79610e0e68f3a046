// The hodogram window's controls at design: the menu, the top panel with the copy button, the
// three display check boxes, the plane and time-range choices with their two edits, and the plane
// image and the 3D plot that share the area below it.
#include <QStyle>

#include "analysis/vibration_hodogram_form.h"
#include "forms/layout_helpers.h"
#include "vcl/control_names.h"
#include "vcl/standard_glyph.h"

namespace tembrix {
namespace {

using layout::CheckBox;
using layout::LabeledEdit;
using layout::Place;
using layout::PresetEdit;
using layout::RadioGroup;

constexpr int kPanelHeight = 53;

}  // namespace

void TVibration_Hodogram_form::CreateControls() {
  NAMED(MainMenu1) = new TMainMenu(this);
  NAMED(exit1) = MainMenu1->AddItem("&close");
  MainMenu1->SetHeight(MainMenu1->sizeHint().height());
  NAMED(Panel1) = new TPanel(this);
  Panel1->SetHeight(kPanelHeight);
  Panel1->SetAlign(TAlign::alTop);
  NAMED(SpeedButton5) = Place(new TSpeedButton(Panel1), 6, 14, 25, 25);
  SpeedButton5->SetGroupIndex(2);
  SpeedButton5->SetHint("copy file  to clipboard");
  SpeedButton5->SetGlyph(StandardGlyph(QStyle::SP_DialogSaveButton));
  NAMED(ShowLine) = Place(CheckBox(Panel1, "show line", true), 36, 2, 102, 16);
  NAMED(ShowPoints) = Place(CheckBox(Panel1, "show points", true), 36, 18, 102, 16);
  NAMED(ScaleToMax) = Place(CheckBox(Panel1, "scale to max.", false), 36, 34, 102, 16);
  NAMED(ThreeCompPlanes) =
      Place(RadioGroup(Panel1, "planes", {"xy", "xz", "yz", "xyz"}, 2, 0), 140, 1, 92, 50);
  ThreeCompPlanes->SetHint("choose the wanted plane for the polarization and the hodogram");
  NAMED(TimeRange) = Place(RadioGroup(Panel1, "TimeRange", {"full", "part"}, 1, 0), 236, 1, 70, 50);
  NAMED(TimeRangeValue) =
      Place(LabeledEdit(Panel1, "window length [s]", TLabelPosition::lpAbove), 310, 24, 104, 21);
  NAMED(MaxDataPointsInput) = Place(
      PresetEdit(Panel1, "max. hodo.points", TLabelPosition::lpAbove, "1000"), 418, 24, 102, 21);
  // Both belong to a part window; "full" is chosen.
  TimeRangeValue->SetEnabled(false);
  MaxDataPointsInput->SetEnabled(false);
  NAMED(Image1) = new TImage(this);
  Image1->SetAlign(TAlign::alClient);
  Image1->Hide();
  NAMED(Rot3D1) = new TRot3D(this);
  Rot3D1->SetAlign(TAlign::alClient);
  Rot3D1->SetMagnification(0.8);
  Rot3D1->SetBoundBoxSize(600);
  Rot3D1->SetAxSize(500);
  Rot3D1->SetCentX(225);
  Rot3D1->SetCentY(150);
  Rot3D1->SetViewAngles(290, 40, 25);
  Rot3D1->SetAxisNames("X", "Y", "Z");
  Rot3D1->Hide();
}

}  // namespace tembrix
