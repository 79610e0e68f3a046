// The eigenfrequency dialog at design: the transfer function's file and plot on the left, the
// sweep, the start buttons and the result list in the middle, the result-file options on the
// right, the progress bar along the bottom.
#include "analysis/vibration_eigenfrequencyanalysis_form.h"
#include "forms/layout_helpers.h"
#include "vcl/control_names.h"

namespace tembrix {
namespace {

using layout::Button;
using layout::CheckBox;
using layout::GroupBox;
using layout::Place;
using layout::PresetEdit;
using layout::RadioGroup;

// Places a preset edit with its label on the left at a fixed column, 96 pixels in and 70 by 21
// pixels, so the three sweep edits differ only in `top`. The calls at 20, 48 and 76 stand 28
// pixels apart, and the last one ends at 97 inside the 104-pixel group.
TLabeledEdit* FrequencyEdit(QWidget* parent, const std::string& label, const std::string& text,
                            int top) {
  return Place(PresetEdit(parent, label, TLabelPosition::lpLeft, text), 96, top, 70, 21);
}

}  // namespace

void Tvibration_EigenFrequencyAnalysis_form::CreateControls() {
  SetClientWidth(760);
  SetClientHeight(400);
  // The 25-pixel button spans 8 to 33, and the 17-pixel label beside it spans 13 to 30, so the
  // label sits centred on the button's row.
  NAMED(LoadTransferFunction) = Place(Button(this, "load transfer function"), 8, 8, 160, 25);
  NAMED(TransferFunctionName) = Place(new TLabel(this), 176, 13, 200, 17);
  TransferFunctionName->SetCaption("transfer function filename");
  // The left column ends at 376 (8 + 368), which leaves an 8-pixel gap before the middle column at
  // 384.
  NAMED(NormalizedTransferFunction) = Place(new TRChart(this), 8, 40, 368, 326);
  NormalizedTransferFunction->SetCaption("normalized transfer function");
  NormalizedTransferFunction->Scale1X().SetCaption("f/f0");
  NormalizedTransferFunction->SetMouseAction(TMouseAction::maNone);

  NAMED(FrequencyRange) = Place(GroupBox(this, "FrequencyRange"), 384, 8, 180, 104);
  NAMED(MinFrequency) = FrequencyEdit(FrequencyRange, "min. frequency", "10", 20);
  NAMED(MaxFrequency) = FrequencyEdit(FrequencyRange, "max. frequency", "50", 48);
  NAMED(DeltaFrequency) = FrequencyEdit(FrequencyRange, "frequency step", "1", 76);
  NAMED(StartEigenFrequencyAnalysis) = Place(Button(this, "start analysis"), 384, 120, 180, 25);
  NAMED(StartEigenFrequencyBatchAnalysis) =
      Place(Button(this, "start analysis for all"), 384, 150, 180, 25);
  // Wider than the middle column: it runs from 384 to 752, under the result-file options too, and
  // keeps the 8-pixel margin of the 760-pixel client area.
  NAMED(EigenFrequenciesAnalysisListBox) = Place(new TListBox(this), 384, 182, 368, 184);

  NAMED(InfoFileType) =
      Place(RadioGroup(this, "InfoFileType", {"csv", "text"}, 2, 0), 572, 8, 180, 40);
  // The two separator groups share one row: 572 to 644 and 648 to 752.
  NAMED(SeparatorGroup) =
      Place(RadioGroup(this, "Separator", {"Tab", "Comma"}, 1, 0), 572, 52, 72, 56);
  NAMED(DecimalSeparatorGroup) =
      Place(RadioGroup(this, "decimal separator", {"Point", "Comma"}, 1, 0), 648, 52, 104, 56);
  NAMED(OutputAllFrequencies) =
      Place(CheckBox(this, "output all frequencies", false), 572, 116, 180, 17);

  // The bar spans 374 to 392, under the 366-pixel bottom edge of the chart and the list and inside
  // the 400-pixel height.
  NAMED(ProgBar1) = Place(new TProgBar(this), 8, 374, 744, 18);
  ProgBar1->SetShowText(false);
  ProgBar1->Hide();
}

}  // namespace tembrix
