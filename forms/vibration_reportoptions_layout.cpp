// The report options dialog's controls at design: captions, items, hints, defaults, ranges and
// positions. Two columns: the report's titles and rows with the logo below them, and the
// compliance chart with its curves and the DIN 4150-3 level lines.
#include "analysis/vibration_reportoptions_form.h"
#include "forms/layout_helpers.h"
#include "forms/radio_items.h"
#include "processing/compliance_chart.h"
#include "vcl/control_names.h"

namespace tembrix {
namespace {

using layout::Button;
using layout::CheckBox;
using layout::GroupBox;
using layout::Label;
using layout::LabeledEdit;
using layout::Place;
using layout::PresetEdit;
using layout::RadioGroup;
using layout::SpinEdit;

// Left edge of both right-column group boxes. The logo group in the left column spans 4 to 270 (4
// + 266), so 280 leaves a 10-pixel gap between the columns.
constexpr int kRightColumn = 280;
// Object names for the ComplianceLines edits. The loop in CreateComplianceGroup indexes this by
// each edit's position, so it needs an entry for every edit in ComplianceLines.
constexpr std::array<const char*, 5> kComplianceLineNames{
    "ComplianceLine1", "ComplianceLine2", "ComplianceLine3", "ComplianceLine4", "ComplianceLine5"};
// Names for the four DIN check boxes. The order must match the boxes array and kDinLevelLines in
// CreateDinGroup, because all three are read with the same index.
constexpr std::array<const char*, 4> kDinBoxNames{"DIN4150_3_line1_hor", "DIN4150_3_line1_ver",
                                                  "DIN4150_3_line2_hor", "DIN4150_3_line3_hor"};
// Shared width of the two right-column groups: 280 + 270 = 550, which fits inside the 554-pixel
// window set in CreateControls.
constexpr int kRightWidth = 270;

// A caption beside a spin edit of the given range and default.
struct LabelledSpin {
  TLabel* label;
  TSpinEdit* spin;
};
// The label goes at `left` and the spin at `spinLeft`. The spin is always 48 by 20 pixels, so
// callers choose only its position and its range.
LabelledSpin SpinRow(QWidget* parent, const std::string& caption, int left, int top, int spinLeft,
                     int minValue, int maxValue, int value, const std::string& hint = "") {
  // The label sits 3 pixels below the spin's top so that its text lines up with the text inside
  // the edit.
  LabelledSpin row{Label(parent, caption, left, top + 3),
                   Place(SpinEdit(parent, minValue, maxValue, value), spinLeft, top, 48, 20)};
  // The same hint goes on both controls, so hovering either the caption or the spin shows it. With
  // the default empty hint, neither shows one.
  row.label->SetHint(hint);
  row.spin->SetHint(hint);
  return row;
}

// A button whose font colour is a colour option; the caption shows it in bold.
TSpeedButton* ColourButton(QWidget* parent, int left, int top) {
  auto* button = Place(new TSpeedButton(parent), left, top, 50, 21);
  button->SetCaption("color");
  button->Font().SetName("MS Sans Serif");
  button->Font().SetHeight(9);
  button->Font().SetStyle({.Bold = true});
  button->Font().SetColor(clWindowText);
  return button;
}

// The items are assigned before the index is set; setting index 0 on an empty list would select
// nothing.
TComboBox* ComboBox(QWidget* parent, const std::vector<std::string>& items, TComboBoxStyle style) {
  auto* box = new TComboBox(parent);
  box->SetStyle(style);
  box->Items().Assign(items);
  box->SetItemIndex(0);
  return box;
}

}  // namespace

// The window gets its size first, so the groups are placed inside a 554 by 490 area.
// ScrollContents runs last, once every control exists. Both columns end at 486: the logo group at
// 424 + 62, and the DIN group at 326 + 160.
void Tvibration_reportoptions_form::CreateControls() {
  layout::DesignWindow(this, "Report Options", 554, 490);
  CreateReportColumn();
  CreateLogoGroup();
  CreateComplianceGroup();
  CreateDinGroup();
  layout::ScrollContents(this);
}

// Check-box rows step down 18 pixels and spin rows 22 pixels. Each row's top follows from the row
// above it, so inserting a control means shifting every control below it.
void Tvibration_reportoptions_form::CreateReportColumn() {
  NAMED(ReportTitle) =
      Place(PresetEdit(this, "report title", TLabelPosition::lpAbove, "Report"), 8, 18, 160, 19);
  NAMED(EventReportTitle) =
      Place(PresetEdit(this, "event report title", TLabelPosition::lpAbove, "Event Report"), 8, 52,
            160, 19);
  NAMED(FFTReportTitle) = Place(
      PresetEdit(this, "FFT report title", TLabelPosition::lpAbove, "FFT Report"), 8, 86, 160, 19);
  NAMED(UpdateDataDisplay) = Place(Button(this, "update"), 180, 16, 84, 25);
  NAMED(ReadReportLanguageFile) =
      Place(CheckBox(this, "read language file", false), 8, 110, 256, 17);
  NAMED(ViewValuesWithinTimeSeriesCaption) =
      Place(CheckBox(this, "view values within timeseries", false), 8, 128, 256, 17);
  NAMED(ViewValuesWithinFFTCaption) =
      Place(CheckBox(this, "view values within FFT", false), 8, 146, 256, 17);

  // Both decimal spins allow 0 to 10 places, defaulting to 2 for peaks and 1 for the FFT. The spin
  // edges line up at 150.
  const LabelledSpin peaks = SpinRow(this, "decimal places peaks", 8, 166, 150, 0, 10, 2);
  NAMED(PeakNumberOfDecimalsLabel) = peaks.label;
  NAMED(PeakNumberOfDecimals) = peaks.spin;
  const LabelledSpin frequencies = SpinRow(this, "decimal places FFT", 8, 188, 150, 0, 10, 1);
  NAMED(FrequencyNumberOfDecimalsLabel) = frequencies.label;
  NAMED(FrequencyNumberOfDecimals) = frequencies.spin;
  // The delay can't go below 1 second; it allows 1 to 100 and starts at 2.
  const LabelledSpin delay = SpinRow(this, "autoreport delay (s)", 8, 210, 150, 1, 100, 2,
                                     "enter the delay in secs for the auto report");
  NAMED(AutoReportDelayLabel) = delay.label;
  NAMED(AutoReportDelay) = delay.spin;

  NAMED(ReportShowFFTFrequency) =
      Place(CheckBox(this, "view FFT frequency", true), 8, 234, 256, 17);
  NAMED(ReportShowZeroCrossingFrequency) =
      Place(CheckBox(this, "view zero crossing frequency", true), 8, 252, 256, 17);
  NAMED(ReportShowIntegration) =
      Place(CheckBox(this, "view max. displacement", true), 8, 270, 256, 17);
  // The cut-frequency edit sits under the check box it qualifies, with its label to its left. The
  // edit itself starts at 150, in line with the spins.
  NAMED(ReportShowIntegrationLowCorner) =
      Place(LabeledEdit(this, "low cut frequ.:", TLabelPosition::lpLeft), 150, 288, 60, 19);
  NAMED(ReportShowDifferentiation) =
      Place(CheckBox(this, "view max. acceleration", true), 8, 310, 256, 17);
  NAMED(ReportShowDifferentiationHighCorner) =
      Place(LabeledEdit(this, "high cut frequ.:", TLabelPosition::lpLeft), 150, 328, 60, 19);
  // The last argument is the item selected at start; item 0 is chosen here.
  NAMED(ScaleTimeSeriesFFT) = Place(
      RadioGroup(this, "scale timeseries:FFT", kScaleTimeSeriesFFTNames, 2, 0), 8, 350, 256, 50);
  NAMED(ReportShowViewAlternativeDin4150Method) =
      Place(CheckBox(this, "view DIN4150_3 alternative method", false), 8, 404, 256, 17);
}

void Tvibration_reportoptions_form::CreateLogoGroup() {
  NAMED(LogoGroupBox) = Place(GroupBox(this, "logo"), 4, 424, 266, 62);
  NAMED(LogoCheckBox) =
      Place(CheckBox(LogoGroupBox, "view", false,
                     "view a logo from file logo.jpg stored under the program path"),
            8, 24, 50, 17);
  NAMED(LogoPosition) = Place(
      RadioGroup(LogoGroupBox, "position", kLogoPositionNames, 1, kUpperLeftItem), 60, 12, 112, 48);
  // Here the label and the spin share left 180, so the spin would cover its caption. The next line
  // moves the spin down to 32, below the label at 15 (12 + 3).
  const LabelledSpin size = SpinRow(LogoGroupBox, "size (%)", 180, 12, 180, 1, 500, 100,
                                    "enter the size of the logo in percent of the original size");
  size.spin->SetTop(32);
  NAMED(LogoSizeLabel) = size.label;
  NAMED(LogoSize) = size.spin;
}

void Tvibration_reportoptions_form::CreateComplianceGroup() {
  // This group ends at 4 + 318 = 322, which leaves 4 pixels before the DIN group at 326.
  NAMED(ComplianceGroupBox) =
      Place(GroupBox(this, "graphical compliance"), kRightColumn, 4, kRightWidth, 318);
  QWidget* group = ComplianceGroupBox;
  NAMED(ShowComplianceGraph) = Place(CheckBox(group, "show", true), 8, 20, 54, 17);
  NAMED(ComplianceColor) = ColourButton(group, 64, 18);
  NAMED(ComplianceStyle) = Place(CheckBox(group, "dashed", false), 120, 20, 64, 17);
  // Pen width runs from 1 to 5, defaulting to 1. The label starts at 190 and the spin at 214, at
  // the group's right edge.
  const LabelledSpin pen = SpinRow(group, "size", 190, 18, 214, 1, 5, 1);
  NAMED(CompliancePenSizeLabel) = pen.label;
  NAMED(CompliancePenSize) = pen.spin;
  NAMED(ComplianceType) = Place(RadioGroup(group, "", kComplianceTypeNames, 1, 0), 6, 44, 148, 72);
  NAMED(ComplianceSymbolsLabel) = Label(group, "data symbols", 160, 48);
  // The symbol names are copied into a vector because ComboBox takes one. A drop-down list lets
  // the user pick only from the listed symbols.
  NAMED(ComplianceSymbols) = Place(ComboBox(group,
                                            std::vector<std::string>(kComplianceSymbolNames.begin(),
                                                                     kComplianceSymbolNames.end()),
                                            TComboBoxStyle::csDropDownList),
                                   160, 64, 100, 21);
  NAMED(ComplianceSymbolsColored) = Place(CheckBox(group, "colored", true), 160, 92, 100, 17);
  NAMED(ComplianceCurvesLabel) = Label(group, "complicance curves", 8, 124);
  // Unlike the symbols list, this box accepts typed text beside its built-in curve.
  NAMED(ComplianceCurves) = Place(
      ComboBox(group, {kBuiltInComplianceCurveName}, TComboBoxStyle::csDropDown), 8, 140, 170, 21);
  NAMED(SaveComplianceCurve) = Place(Button(group, "save as"), 186, 138, 74, 25);
  // Each edit is captioned with its 1-based number, and the edits step down 28 pixels. With five
  // lines they sit at 174, 202, 230, 258 and 286; the last ends at 305, inside the 318-pixel
  // group.
  for (size_t i = 0; i < ComplianceLines.size(); ++i) {
    NamedSlot(ComplianceLines[i], kComplianceLineNames[i]) =
        Place(LabeledEdit(group, "line " + std::to_string(i + 1), TLabelPosition::lpLeft), 44,
              174 + 28 * static_cast<int>(i), 216, 19);
  }
}

void Tvibration_reportoptions_form::CreateDinGroup() {
  NAMED(DIN4150_3GroupBox) =
      Place(GroupBox(this, "DIN4150_3"), kRightColumn, 326, kRightWidth, 160);
  QWidget* group = DIN4150_3GroupBox;
  // These are pointers to the form's members, so NamedSlot can assign each one. Entry i takes its
  // caption from kDinLevelLines[i] and its name from kDinBoxNames[i].
  std::array<TCheckBox**, kDinLevelLines.size()> boxes{&DIN4150_3_line1_hor, &DIN4150_3_line1_ver,
                                                       &DIN4150_3_line2_hor, &DIN4150_3_line3_hor};
  for (size_t i = 0; i < boxes.size(); ++i) {
    // The boxes step down 20 pixels: 20, 40, 60 and 80.
    NamedSlot(*boxes[i], kDinBoxNames[i]) = Place(CheckBox(group, kDinLevelLines[i].caption, false),
                                                  8, 20 + 20 * static_cast<int>(i), 250, 17);
  }
  // The colour, dash and size row sits at 128, below the last check box (80 + 17).
  NAMED(DIN4150_3_Color) = ColourButton(group, 8, 128);
  NAMED(DIN4150_3_Style) = Place(CheckBox(group, "dashed", false), 66, 130, 64, 17);
  const LabelledSpin pen = SpinRow(group, "size", 140, 128, 166, 1, 5, 1);
  NAMED(DIN4150_3_PenSizeLabel) = pen.label;
  NAMED(DIN4150_3_PenSize) = pen.spin;
}

}  // namespace tembrix
