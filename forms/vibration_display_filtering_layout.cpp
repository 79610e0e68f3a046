// The display and filtering dialog's controls at design: captions, items, hints, defaults, ranges,
// enabled states and positions. Three columns: the time series with its filter, the spectrum with
// the analysis below it (the peak-data options take that column's place for peak data), and the
// display options.
#include "forms/layout_helpers.h"
#include "forms/radio_items.h"
#include "mainwindow/vibration_display_filtering_form.h"
#include "processing/kb_rms.h"
#include "processing/peak_wave_values.h"
#include "processing/processing_steps.h"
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

// The width of each of the three columns; they start at 4, 204 and 404, leaving 4 pixels between
// them.
constexpr int kColumnWidth = 196;
// The width of a group inside a column: placed at 6, it leaves 6 pixels on the right (6 + 184 + 6
// = 196).
constexpr int kInnerWidth = 184;

// A panel without an outer bevel, used as an invisible container for controls that are shown or
// hidden together.
TPanel* PlainPanel(QWidget* parent) {
  auto* panel = new TPanel(parent);
  panel->SetBevelOuter(TBevelCut::bvNone);
  return panel;
}

// An amplitude-axis group: the choice "automatic", "automatic max.", "manual" with the two limits.
struct ScaleControls {
  TGroupBox* group;
  TRadioGroup* choice;
  TLabeledEdit* min;
  TLabeledEdit* max;
};

// The time-series and spectrum columns both use this group; each caller copies the four pointers
// into its own named members, so nothing is named here.
ScaleControls ScaleGroup(QWidget* parent, int top) {
  ScaleControls scale;
  scale.group = Place(GroupBox(parent, "display scale"), 6, top, kInnerWidth, 88);
  scale.choice =
      Place(RadioGroup(scale.group, "DisplayScale", kDisplayScaleNames, 1, kAutomaticScaleItem), 6,
            16, 100, 66);
  // The edits sit at left 110 with their labels above them; tops 34 and 67 leave each label room
  // above its edit.
  scale.min = Place(LabeledEdit(scale.group, "Amp_min:", TLabelPosition::lpAbove), 110, 34, 66, 19);
  scale.max = Place(LabeledEdit(scale.group, "Amp_max:", TLabelPosition::lpAbove), 110, 67, 66, 19);
  // "automatic" is chosen, so the limits are not the user's to edit.
  scale.min->SetEnabled(false);
  scale.max->SetEnabled(false);
  return scale;
}

// A KB corner frequency: a check box without caption that switches the filter, and its edit.
struct KBCornerControls {
  TCheckBox* check;
  TLabeledEdit* edit;
};

// `top` is the check box's row. The edit sits one pixel higher, which lines up their centres: top
// + 8.5 for the 17-high check box, and top - 1 + 9.5 for the 19-high edit.
KBCornerControls KBCornerRow(QWidget* parent, int top, const std::string& label,
                             const std::string& frequency, const std::string& hint) {
  KBCornerControls corner;
  // The boxes are checked at creation, so both KB filters start switched on.
  corner.check = Place(CheckBox(parent, "", true, hint), 8, top, 16, 17);
  corner.edit =
      Place(PresetEdit(parent, label, TLabelPosition::lpLeft, frequency), 84, top - 1, 70, 19);
  return corner;
}

// A labelled edit for a calibration factor, one per row below `top`.
TLabeledEdit* FactorEdit(QWidget* parent, const std::string& label, int top) {
  // The edit sits at left 60 with its label to the left. The callers space the rows 22 pixels
  // apart: 282, 304 and 326 in the filter group, and 178, 200 and 222 in the peak-data group.
  return Place(LabeledEdit(parent, label, TLabelPosition::lpLeft), 60, top, 100, 19);
}

}  // namespace

// The columns are built from left to right. The peak-data group is made after the spectrum and
// analysis groups and takes the same place (204, 4), hidden. ScrollContents has to come last,
// because it moves only the controls that already exist.
void TVibration_Display_Filtering_Form::CreateControls() {
  layout::DesignWindow(this, "Vibration_Display_Filtering_Form", 603, 655);

  CreateTimeSeriesColumn();
  CreateSpectrumColumn();
  CreateAnalyseGroup();
  CreatePeakDataGroup();
  CreateDisplayOptions();
  // 655 pixels is more than a small screen leaves.
  layout::ScrollContents(this);
}

void TVibration_Display_Filtering_Form::CreateTimeSeriesColumn() {
  // The column spans nearly the whole design height: 4 + 647 = 651 of 655.
  NAMED(TimeSeriesGroupBox) = Place(GroupBox(this, "time series"), 4, 4, kColumnWidth, 647);

  const ScaleControls scale = ScaleGroup(TimeSeriesGroupBox, 16);
  NAMED(DisplayScaleGroupBox) = scale.group;
  NAMED(DisplayScale) = scale.choice;
  NAMED(YScaleMin) = scale.min;
  NAMED(YScaleMax) = scale.max;

  NAMED(TimeAxisGroupBox) =
      Place(GroupBox(TimeSeriesGroupBox, "time axis"), 6, 108, kInnerWidth, 148);
  // Two columns with "full" selected, matching kFullRangeItem 0.
  NAMED(DataRange) =
      Place(RadioGroup(TimeAxisGroupBox, "data range", {"full", "part"}, 2, 0), 6, 16, 172, 36);
  // Two panels share the spot (4, 54) below the range choice: this one holds the time limits, and
  // the taller one below holds the date and time limits.
  NAMED(DataRangeWaveData) = Place(PlainPanel(TimeAxisGroupBox), 4, 54, 176, 46);
  NAMED(DataRangeMin) = Place(
      LabeledEdit(DataRangeWaveData, "time_min [s]:", TLabelPosition::lpAbove), 4, 18, 80, 19);
  NAMED(DataRangeMax) = Place(
      LabeledEdit(DataRangeWaveData, "time_max [s]:", TLabelPosition::lpAbove), 92, 18, 80, 19);
  NAMED(DataRangePeakData) = Place(PlainPanel(TimeAxisGroupBox), 4, 54, 176, 88);
  NAMED(DateMinPeakData) =
      Place(LabeledEdit(DataRangePeakData, "date_min:", TLabelPosition::lpAbove), 4, 16, 80, 19);
  NAMED(TimeMinPeakData) =
      Place(LabeledEdit(DataRangePeakData, "time_min:", TLabelPosition::lpAbove), 92, 16, 80, 19);
  NAMED(DateMaxPeakData) =
      Place(LabeledEdit(DataRangePeakData, "date_max:", TLabelPosition::lpAbove), 4, 56, 80, 19);
  NAMED(TimeMaxPeakData) =
      Place(LabeledEdit(DataRangePeakData, "time_max:", TLabelPosition::lpAbove), 92, 56, 80, 19);
  // The range is "full" at start: its edits wait for "part".
  for (TLabeledEdit* edit : {DataRangeMin, DataRangeMax, DateMinPeakData, TimeMinPeakData,
                             DateMaxPeakData, TimeMaxPeakData}) {
    edit->SetEnabled(false);
  }
  // The two panels overlap, so only one of them is visible at a time; at design it is the
  // wave-data panel.
  DataRangePeakData->Hide();

  CreateFilterGroup();
}

void TVibration_Display_Filtering_Form::CreateFilterGroup() {
  // The group sits below the time-axis group, which ends at 108 + 148 = 256.
  NAMED(FilterGroupBox) = Place(GroupBox(TimeSeriesGroupBox, "filter"), 6, 260, kInnerWidth, 352);
  // The items are the dimension names, with velocity (kVelocityItem 1) selected.
  NAMED(VelocityGroupBox) =
      Place(RadioGroup(FilterGroupBox, "data dimension", kDimensionNames, 1, kVelocityItem), 6, 16,
            172, 62);
  VelocityGroupBox->SetHint("enter the dimension of the data to be displayed");
  NAMED(YOffsetCorrection) =
      Place(CheckBox(FilterGroupBox, "baseline correction", false), 8, 82, 170, 17);
  NAMED(Notchfilter_50Hz) =
      Place(CheckBox(FilterGroupBox, "50 Hz notchfilter", false), 8, 100, 170, 17);
  NAMED(Notchfilter_50Hz_harmonics) =
      Place(CheckBox(FilterGroupBox, "apply harmonics", false), 24, 118, 154, 17);
  // It starts disabled and is indented under the 50 Hz notch filter, which starts unchecked.
  Notchfilter_50Hz_harmonics->SetEnabled(false);
  const std::string taperHint =
      "enter the size of the cos-taper in samples at the start and the end";
  NAMED(TaperLabel) = Label(FilterGroupBox, "taper(samples)", 8, 141);
  TaperLabel->SetHint(taperHint);
  // The taper runs from 10 to 1000 samples and starts at 10, its minimum.
  NAMED(TaperEdit) = Place(SpinEdit(FilterGroupBox, 10, 1000, 10), 100, 138, 60, 20);
  TaperEdit->SetHint(taperHint);
  NAMED(Bandpass) = Place(CheckBox(FilterGroupBox, "bandpass", false), 8, 162, 170, 17);
  NAMED(BandpassLow) =
      Place(LabeledEdit(FilterGroupBox, "low [Hz]:", TLabelPosition::lpAbove), 8, 196, 80, 19);
  NAMED(BandpassHigh) =
      Place(LabeledEdit(FilterGroupBox, "high [Hz]:", TLabelPosition::lpAbove), 96, 196, 80, 19);
  // The items are kBandpassTaperNames in the enum's order, in two columns, with the first
  // selected.
  NAMED(BandpassTaper) =
      Place(RadioGroup(FilterGroupBox, "taper", kBandpassTaperNames, 2, 0), 6, 220, 172, 36);
  NAMED(ApplyCalibrationFactor) =
      Place(CheckBox(FilterGroupBox, "apply calibration factor", false), 8, 262, 170, 17);
  // The last row, at 326, ends at 345, inside the 352-high filter group.
  NAMED(XCalibrationFactor) = FactorEdit(FilterGroupBox, "x-comp.:", 282);
  NAMED(YCalibrationFactor) = FactorEdit(FilterGroupBox, "y-comp.:", 304);
  NAMED(ZCalibrationFactor) = FactorEdit(FilterGroupBox, "z-comp.:", 326);
}

void TVibration_Display_Filtering_Form::CreateSpectrumColumn() {
  // The second column: 204 = 4 + 196 + 4.
  NAMED(SpectrumGroupBox) = Place(GroupBox(this, "FFT spectrum"), 204, 4, kColumnWidth, 392);
  NAMED(FrequencySpectrumArt) =
      Place(RadioGroup(SpectrumGroupBox, "type", kFrequencySpectrumArtNames, 1, 0), 6, 16,
            kInnerWidth, 108);
  // The items are "no" then "cos", which is why kCosineTaperItem is 1; "no" is selected.
  NAMED(TaperTimeSeries) = Place(
      RadioGroup(SpectrumGroupBox, "timeser. taper", {"no", "cos"}, 2, 0), 6, 128, kInnerWidth, 36);
  TaperTimeSeries->SetHint(
      "no or a cos-taper at the start and the beginning of the timeseries will be applied for the "
      "FFT-calculation");

  const ScaleControls scale = ScaleGroup(SpectrumGroupBox, 168);
  NAMED(SpectrumDisplayScaleGroupBox) = scale.group;
  NAMED(SpectrumDisplayScale) = scale.choice;
  NAMED(SpectrumYScaleMin) = scale.min;
  NAMED(SpectrumYScaleMax) = scale.max;

  NAMED(FrequencyAxisGroupBox) =
      Place(GroupBox(SpectrumGroupBox, "frequency axis"), 6, 260, kInnerWidth, 126);
  NAMED(SpectrumDataRange) = Place(
      RadioGroup(FrequencyAxisGroupBox, "DisplayScale", {"full", "part"}, 2, 0), 6, 16, 172, 36);
  NAMED(SpectrumDataXMin) =
      Place(LabeledEdit(FrequencyAxisGroupBox, "frequency_min [Hz]:", TLabelPosition::lpAbove), 6,
            68, 100, 19);
  NAMED(SpectrumDataXMax) =
      Place(LabeledEdit(FrequencyAxisGroupBox, "frequency_max [Hz]:", TLabelPosition::lpAbove), 6,
            102, 100, 19);
}

void TVibration_Display_Filtering_Form::CreateAnalyseGroup() {
  // The group sits below the spectrum column, which ends at 4 + 392 = 396, and it ends at 400 +
  // 247 = 647, level with the time-series column.
  NAMED(AnalyseGroupBox) = Place(GroupBox(this, "analysis"), 204, 400, kColumnWidth, 247);
  NAMED(RMSValues) =
      Place(CheckBox(AnalyseGroupBox, "calculate RMS values", false), 8, 16, 178, 17);
  NAMED(RMSTimeRange) =
      Place(RadioGroup(AnalyseGroupBox, "integration range", kRMSTimeRangeNames, 1, 0), 6, 34,
            kInnerWidth, 96);
  NAMED(KBValues) = Place(CheckBox(AnalyseGroupBox, "calculate KBFmax", false), 8, 134, 178, 17);
  NAMED(KBTimeRange) =
      Place(RadioGroup(AnalyseGroupBox, "integration range", kKBTimeRangeNames, 2, 0), 6, 152,
            kInnerWidth, 36);
  // The high pass is preset to 5.6 Hz and the high cut to 80 Hz, their rows 24 pixels apart.
  const KBCornerControls highPass = KBCornerRow(AnalyseGroupBox, 196, "high pass:", "5.6",
                                                "if activated a high pass filter will be applied "
                                                "for the KB-calculation");
  NAMED(KBHighPassCheck) = highPass.check;
  NAMED(KBHighPass) = highPass.edit;
  const KBCornerControls highCut = KBCornerRow(AnalyseGroupBox, 220, "high cut:", "80",
                                               "if activated a high cut filter will be applied "
                                               "for the KB-calculation");
  NAMED(KBHighCutCheck) = highCut.check;
  NAMED(KBHighCut) = highCut.edit;
}

void TVibration_Display_Filtering_Form::CreatePeakDataGroup() {
  // The same place as the spectrum group, (204, 4), covering that group's top 250 of its 392
  // pixels.
  NAMED(PeakDataGroupBox) = Place(GroupBox(this, "peak data options"), 204, 4, kColumnWidth, 250);
  NAMED(PeakDataDisplayType) =
      Place(RadioGroup(PeakDataGroupBox, "display type", kPeakDataDisplayTypeNames, 1, 0), 6, 16,
            kInnerWidth, 66);
  NAMED(PeakDataHistogramLabel) = Label(PeakDataGroupBox, "average nr.", 8, 91);
  // The average count runs from 1 to 100 and starts at 1.
  NAMED(PeakDataHistogram) = Place(SpinEdit(PeakDataGroupBox, 1, 100, 1), 100, 88, 60, 20);
  NAMED(PeakDataDotsLabel) = Label(PeakDataGroupBox, "pen size", 8, 115);
  NAMED(PeakDataDots) = Place(SpinEdit(PeakDataGroupBox, 1, 100, 1), 100, 112, 60, 20);
  NAMED(PeakDataHistogramMaxValue) =
      Place(CheckBox(PeakDataGroupBox, "use max. value", true), 8, 138, 178, 17);
  NAMED(PeakApplyCalibrationFactor) =
      Place(CheckBox(PeakDataGroupBox, "apply calibration factor", false), 8, 158, 178, 17);
  NAMED(PeakXCalibrationFactor) = FactorEdit(PeakDataGroupBox, "x-comp.:", 178);
  NAMED(PeakYCalibrationFactor) = FactorEdit(PeakDataGroupBox, "y-comp.:", 200);
  NAMED(PeakZCalibrationFactor) = FactorEdit(PeakDataGroupBox, "z-comp.:", 222);
  // The group is hidden at design, so the spectrum group is the one seen in this column.
  PeakDataGroupBox->Hide();
}

void TVibration_Display_Filtering_Form::CreateDisplayOptions() {
  // The third column: 404 = 204 + 196 + 4. Its width of 195 ends at 599, inside the 603-pixel
  // client width.
  NAMED(DisplayOptionsGroupBox) = Place(GroupBox(this, "display options"), 404, 4, 195, 258);
  NAMED(UpdateDataDisplay) = Place(Button(DisplayOptionsGroupBox, "update"), 8, 18, 179, 25);
  NAMED(ColoredData) =
      Place(CheckBox(DisplayOptionsGroupBox, "colored data", false), 8, 50, 170, 17);
  NAMED(ShowGrid) = Place(CheckBox(DisplayOptionsGroupBox, "show grid", false), 8, 68, 170, 17);
  // Slots and captions are matched by index, so both arrays must keep the same order and the
  // length of 6 that the loop bound assumes.
  const NamedSlot<TButton> fontButtons[] = {
      NAMED(MainCaptionFontButton),      NAMED(MainAxisFontButton),
      NAMED(ReportComplianceFontButton), NAMED(ReportHeaderFontButton),
      NAMED(ReportCaptionFontButton),    NAMED(ReportAxisFontButton)};
  const char* const fontCaptions[] = {"main caption font",   "main axis font",
                                      "report compli. font", "report header font",
                                      "report caption font", "report axis font"};
  // The buttons are 27 pixels apart from 92: the sixth is at 92 + 135 = 227 and ends at 251,
  // inside the 258-high group.
  for (int i = 0; i < 6; ++i) {
    fontButtons[i] =
        Place(Button(DisplayOptionsGroupBox, fontCaptions[i]), 8, 92 + 27 * i, 179, 24);
  }
}

}  // namespace tembrix
