// The transfer-function dialog at design: the component of each side, the band and the noise
// term, the start and reset buttons, and the lists of the files of each side.
#include "analysis/vibration_transferfunction_form.h"
#include "data/components.h"
#include "forms/layout_helpers.h"
#include "vcl/control_names.h"

namespace tembrix {
namespace {

using layout::Button;
using layout::Place;
using layout::PresetEdit;
using layout::RadioGroup;

TLabeledEdit* NumberEdit(QWidget* parent, const std::string& label, const std::string& text,
                         int top) {
  return Place(PresetEdit(parent, label, TLabelPosition::lpAbove, text), 206, top, 104, 21);
}

TListBox* FileList(QWidget* parent, int left) {
  return Place(new TListBox(parent), left, 132, 196, 180);
}

}  // namespace

void Tvibration_transferfunction_form::CreateControls() {
  SetClientWidth(420);
  SetClientHeight(320);
  std::vector<std::string> components;
  for (const Component component : kChannelComponents) {
    components.emplace_back(NamesOf(component).lower);
  }
  NAMED(Component_file1) = Place(RadioGroup(this, "Comp._ground", components, 1, 0), 8, 8, 92, 112);
  NAMED(Component_file2) =
      Place(RadioGroup(this, "Comp._struct", components, 1, 0), 106, 8, 92, 112);
  NAMED(MinFrequency) = NumberEdit(this, "lower frequency level", "2", 24);
  NAMED(MaxFrequency) = NumberEdit(this, "upper frequency level", "300", 62);
  NAMED(NoisePercentage) = NumberEdit(this, "noise to be added (%)", "10", 100);
  NAMED(StartButton) = Place(Button(this, "start"), 320, 22, 90, 25);
  NAMED(reset) = Place(Button(this, "reset"), 320, 58, 90, 25);
  NAMED(GroundSpectraFileNames) = FileList(this, 8);
  NAMED(StructureSpectraFileNames) = FileList(this, 214);
}

}  // namespace tembrix
