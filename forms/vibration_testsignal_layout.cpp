// The test-signal dialog's controls at design: the signal form on the left, the amplitude beside
// it, then duration and time increment, the two frequencies and the damping, the buttons at the
// bottom.
#include "analysis/vibration_testsignal_form.h"
#include "forms/layout_helpers.h"
#include "vcl/control_names.h"

namespace tembrix {
namespace {

using layout::Button;
using layout::Place;
using layout::PresetEdit;
using layout::RadioGroup;

constexpr int kLeftColumn = 16;
constexpr int kRightColumn = 184;
constexpr int kEditWidth = 148;
constexpr int kEditHeight = 21;

TLabeledEdit* ValueEdit(QWidget* parent, const std::string& label, const std::string& value,
                        int left, int top) {
  return Place(PresetEdit(parent, label, TLabelPosition::lpAbove, value), left, top, kEditWidth,
               kEditHeight);
}

}  // namespace

void Tvibration_testsignal_form::CreateControls() {
  NAMED(SignalType) = Place(RadioGroup(this, "SignalType", {"cosine", "sweep"}, 1, 0), kLeftColumn,
                            8, kEditWidth, 60);
  NAMED(Amplitude) = ValueEdit(this, "amplitude", "1", kRightColumn, 28);
  NAMED(duration) = ValueEdit(this, "duration [s]", "5", kLeftColumn, 92);
  NAMED(samplerate) = ValueEdit(this, "timeincrement [ms]", "1", kRightColumn, 92);
  NAMED(MinFrequency) = ValueEdit(this, "frequency [Hz]", "20", kLeftColumn, 140);
  NAMED(MaxFrequency) = ValueEdit(this, "max. frequency [Hz]", "100", kRightColumn, 140);
  MaxFrequency->SetEnabled(false);  // a cosine has one frequency
  NAMED(damping) = ValueEdit(this, "damping [%]", "0", kLeftColumn, 188);
  NAMED(StartButton) = Place(Button(this, "generate"), kLeftColumn, 232, kEditWidth, 27);
  NAMED(CloseButton) = Place(Button(this, "close"), kRightColumn, 232, kEditWidth, 27);
}

}  // namespace tembrix
