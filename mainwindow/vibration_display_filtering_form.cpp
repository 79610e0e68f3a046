/*
 * The dialog's handlers keep dependent controls in step with their choices: the scale limits are
 * enabled only for a manual scale, the harmonics notch only with the notch, and the KB corner
 * edits only when they are checked. They also store the typed ranges in the shared range values.
 * Choices() collects every control into one DisplayChoices through the helpers below and holds
 * radio indexes within their enums. Closing the dialog, or pressing UpdateDataDisplay, makes the
 * main window read and show all data again. All font buttons go through EditSharedFont, which
 * passes a confirmed font on to the charts.
 */
#include "mainwindow/vibration_display_filtering_form.h"

#include <algorithm>
#include <string>

#include "analysis/vibration_report_form.h"
#include "data/date_helpers.h"
#include "data/vibration_funct.h"
#include "forms/radio_items.h"
#include "mainwindow/shared_fonts.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "processing/result_values.h"
#include "vcl/core/conversions.h"
#include "vcl/core/number_format.h"

namespace tembrix {

// Starts null and must point to the dialog before any caller dereferences it, such as the top
// bar's data options button.
TVibration_Display_Filtering_Form* Vibration_Display_Filtering_Form = nullptr;

namespace {

// A 32-bit value with the digits it really has: 5.6f reads "5.6", not "5.59999990463257".
std::string SingleText(float value) {
  // Tries 7 and then 8 significant digits and keeps the first text that reads back as the same
  // float. For 5.6f the first try already matches. Nine digits are enough for any 32-bit float, so
  // that is the fallback.
  for (int digits = 7; digits < 9; ++digits) {
    const std::string text = FormatGeneral(value, digits);
    if (static_cast<float>(StrToFloat(text)) == value) return text;
  }
  return FormatGeneral(value, 9);
}

// The amplitude limits follow the scale choice: "automatic" and "automatic max." fill them from the
// data, "manual" hands them to the user.
void ShowScaleLimits(const TRadioGroup& choice, TLabeledEdit& min, TLabeledEdit& max,
                     double automaticMin, double automaticMax) {
  // Every index other than the two automatic items counts as manual, including -1 when nothing is
  // selected.
  const bool manual =
      choice.ItemIndex() != kAutomaticScaleItem && choice.ItemIndex() != kAutomaticMaxScaleItem;
  min.SetEnabled(manual);
  max.SetEnabled(manual);
  // Only "automatic max." writes the limits. With "automatic" the disabled edits keep their old
  // text, and with manual the user's text stays.
  if (choice.ItemIndex() != kAutomaticMaxScaleItem) return;
  min.SetText(FloatToStr(automaticMin));
  max.SetText(FloatToStr(automaticMax));
}

// The date of `date` (day.month.year) at the time of day of `time`, to the whole second.
TDateTime PeakDateTime(const TLabeledEdit& date, const TLabeledEdit& time) {
  int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  ParseDateDMY(date.Text(), year, month, day);
  ParseTimeHMS(time.Text(), hour, minute, second);
  return EncodeDateTime(year, month, day, hour, minute, second, 0);
}

// The counterpart of PeakDateTime: it splits one value into the date text and time text of a pair
// of edits.
void ShowDateTime(TLabeledEdit& date, TLabeledEdit& time, TDateTime value) {
  std::string dateText, timeText;
  DateTimeToDateAndTime(dateText, timeText, value);
  date.SetText(dateText);
  time.SetText(timeText);
}

// An unchecked box gives an empty caption, so only processing steps that are switched on get a
// name.
std::string CaptionIfChecked(const TCheckBox& box) {
  return box.Checked() ? box.Caption() : std::string();
}

AmplitudeScale ScaleChoice(AmplitudeAxis axis, const TRadioGroup& choice, const TLabeledEdit& min,
                           const TLabeledEdit& max) {
  // The limits travel as the raw edit texts, and the reader of the choices parses them.
  return {axis, ChosenItem(choice), min.Text(), max.Text()};
}

void TakeWaveProcessing(const TVibration_Display_Filtering_Form& dialog, DisplayChoices& choices) {
  choices.calibration = dialog.ApplyCalibrationFactor->Checked();
  choices.calibrationFactors = {dialog.XCalibrationFactor->Text(),
                                dialog.YCalibrationFactor->Text(),
                                dialog.ZCalibrationFactor->Text()};
  choices.offsetCorrection = dialog.YOffsetCorrection->Checked();
  choices.notch = dialog.Notchfilter_50Hz->Checked();
  choices.notchHarmonics = dialog.Notchfilter_50Hz_harmonics->Checked();
  choices.workingDimension = ChosenItem(*dialog.VelocityGroupBox);
  choices.taperWidth = dialog.TaperEdit->Value();
  choices.bandpass = dialog.Bandpass->Checked();
  choices.bandpassLow = dialog.BandpassLow->Text();
  choices.bandpassHigh = dialog.BandpassHigh->Text();
  // Item 1 is Butterworth; every other index, -1 included, gives the cosine taper.
  choices.bandpassTaper =
      ChosenItem(*dialog.BandpassTaper) == 1 ? BandpassTaper::kButterworth : BandpassTaper::kCosine;
  choices.stepCaptions.calibration = CaptionIfChecked(*dialog.ApplyCalibrationFactor);
  choices.stepCaptions.offset = CaptionIfChecked(*dialog.YOffsetCorrection);
  choices.stepCaptions.notch = CaptionIfChecked(*dialog.Notchfilter_50Hz);
  choices.stepCaptions.bandpass = CaptionIfChecked(*dialog.Bandpass);
}

void TakePeakDataChoices(const TVibration_Display_Filtering_Form& dialog, DisplayChoices& choices) {
  choices.peakCalibration = dialog.PeakApplyCalibrationFactor->Checked();
  choices.peakCalibrationFactors = {dialog.PeakXCalibrationFactor->Text(),
                                    dialog.PeakYCalibrationFactor->Text(),
                                    dialog.PeakZCalibrationFactor->Text()};
  choices.peakCalibrationCaption = CaptionIfChecked(*dialog.PeakApplyCalibrationFactor);
  choices.peakDisplayType = ChosenItem(*dialog.PeakDataDisplayType);
  choices.peakPenSize = dialog.PeakDataDots->Value();
  choices.peakAverage = dialog.PeakDataHistogram->Value();
  choices.peakLargestOfGroup = dialog.PeakDataHistogramMaxValue->Checked();
}

void TakeAnalysisChoices(const TVibration_Display_Filtering_Form& dialog, DisplayChoices& choices) {
  choices.kbValues = dialog.KBValues->Checked();
  choices.kbHighPass = dialog.KBHighPassCheck->Checked();
  choices.kbHighPassFrequency = dialog.KBHighPass->Text();
  choices.kbHighCut = dialog.KBHighCutCheck->Checked();
  choices.kbHighCutFrequency = dialog.KBHighCut->Text();
  // Item 1 selects the 125 ms window; any other index selects the total time.
  choices.kbTimeRange =
      ChosenItem(*dialog.KBTimeRange) == 1 ? KBTimeRange::kWindow125ms : KBTimeRange::kTotalTime;
  choices.rmsValues = dialog.RMSValues->Checked();
  // An index above the value of k5s is held at k5s.
  choices.rmsTimeRange = static_cast<RMSTimeRange>(
      std::min(ChosenItem(*dialog.RMSTimeRange), static_cast<int>(RMSTimeRange::k5s)));
}

// Only items 2 to 5 count: 3 is a band spectrum, 1 and 6 are not.
bool IsBandSpectrum(int spectrumType) { return spectrumType >= 2 && spectrumType <= 5; }

}  // namespace

// The controls must exist before BindHandlers assigns their events.
TVibration_Display_Filtering_Form::TVibration_Display_Filtering_Form() {
  CreateControls();
  BindHandlers();
}

void TVibration_Display_Filtering_Form::BindHandlers() {
  OnShow = [this](QObject* Sender) { FormShow(Sender); };
  OnClose = [this](QObject* Sender) { FormClose(Sender); };
  DisplayScale->OnClick = [this](QObject* Sender) { DisplayScaleClick(Sender); };
  SpectrumDisplayScale->OnClick = [this](QObject* Sender) { SpectrumDisplayScaleClick(Sender); };
  DataRange->OnClick = [this](QObject* Sender) { DataRangeClick(Sender); };
  DataRangeMin->OnChange = [this](QObject* Sender) { DataRangeMinChange(Sender); };
  DataRangeMax->OnChange = [this](QObject* Sender) { DataRangeMaxChange(Sender); };
  UpdateDataDisplay->OnClick = [this](QObject* Sender) { UpdateDataDisplayClick(Sender); };
  FrequencySpectrumArt->OnClick = [this](QObject* Sender) { FrequencySpectrumArtClick(Sender); };
  SpectrumDataRange->OnClick = [this](QObject* Sender) { SpectrumDataRangeClick(Sender); };
  Notchfilter_50Hz->OnClick = [this](QObject* Sender) { Notchfilter_50HzClick(Sender); };
  KBHighPassCheck->OnClick = [this](QObject* Sender) { KBHighPassCheckClick(Sender); };
  KBHighCutCheck->OnClick = [this](QObject* Sender) { KBHighCutCheckClick(Sender); };
  // One handler serves the check box and all three factor edits, so any of these changes sets the
  // same flag.
  const TNotifyEvent peakCalibration = [this](QObject* Sender) {
    PeakApplyCalibrationFactorClick(Sender);
  };
  PeakApplyCalibrationFactor->OnClick = peakCalibration;
  PeakXCalibrationFactor->OnChange = peakCalibration;
  PeakYCalibrationFactor->OnChange = peakCalibration;
  PeakZCalibrationFactor->OnChange = peakCalibration;
  MainCaptionFontButton->OnClick = [this](QObject* Sender) { MainCaptionFontButtonClick(Sender); };
  MainAxisFontButton->OnClick = [this](QObject* Sender) { MainAxisFontButtonClick(Sender); };
  ReportComplianceFontButton->OnClick = [this](QObject* Sender) {
    ReportComplianceFontButtohnClick(Sender);
  };
  ReportHeaderFontButton->OnClick = [this](QObject* Sender) { ReportHeaderFontNameClick(Sender); };
  ReportCaptionFontButton->OnClick = [this](QObject* Sender) {
    ReportCaptionFontButtonClick(Sender);
  };
  ReportAxisFontButton->OnClick = [this](QObject* Sender) { ReportAxisFontButtonClick(Sender); };
}

// The time-series limits are refreshed from the current maximum before the filter values are
// shown.
void TVibration_Display_Filtering_Form::FormShow(QObject* Sender) {
  DisplayScaleClick(Sender);
  ShowFilterValues();
}

// Closing always reloads, so choices take effect even without pressing UpdateDataDisplay.
void TVibration_Display_Filtering_Form::FormClose(QObject*) {
  Vibration_Monitoring_Form->ReadAndShowAllData(this, false);
}

void TVibration_Display_Filtering_Form::ShowFilterValues() {
  KBHighPass->SetText(SingleText(KBHighPassFrequency));
  KBHighCut->SetText(SingleText(KBHighCutFrequency));
  // Nothing more is done for wave data or when there are no samples.
  if (!Vibration_Monitoring_Form->PeakDataChosen() || NumberOfSamples < 1) return;
  // Rows are read from index 1 to NumberOfSamples, so the vector needs more entries than that.
  // With 100 samples it needs at least 101 entries, and the range runs from SampleTimes[1] to
  // SampleTimes[100].
  if (SampleTimes.size() <= static_cast<size_t>(NumberOfSamples)) return;
  PeakDataRangeStart = SampleTimes[1];
  PeakDataRangeEnd = SampleTimes[static_cast<size_t>(NumberOfSamples)];
  ShowDateTime(*DateMinPeakData, *TimeMinPeakData, PeakDataRangeStart);
  ShowDateTime(*DateMaxPeakData, *TimeMaxPeakData, PeakDataRangeEnd);
}

void TVibration_Display_Filtering_Form::DisplayScaleClick(QObject*) {
  ShowScaleLimits(*DisplayScale, *YScaleMin, *YScaleMax, -TimeSeriesMaximum, TimeSeriesMaximum);
}

void TVibration_Display_Filtering_Form::SpectrumDisplayScaleClick(QObject*) {
  ShowScaleLimits(*SpectrumDisplayScale, *SpectrumYScaleMin, *SpectrumYScaleMax, 0,
                  SpectrumMaximum);
}

void TVibration_Display_Filtering_Form::DataRangeClick(QObject*) {
  // Every item except the full range enables the edits, but the stored range is written into them
  // only for the part range item.
  const bool part = DataRange->ItemIndex() != kFullRangeItem;
  for (TLabeledEdit* edit : {DataRangeMin, DataRangeMax, DateMinPeakData, TimeMinPeakData,
                             DateMaxPeakData, TimeMaxPeakData}) {
    edit->SetEnabled(part);
  }
  if (!PartRangeChosen()) return;
  DataRangeMin->SetText(FloatToStr(DataRangeStart));
  DataRangeMax->SetText(FloatToStr(DataRangeEnd));
}

// Both edits are read at every keystroke; a text that is no number (yet) keeps the last good value
// without a message, so that clearing an edit to type a new number is no error.
void TVibration_Display_Filtering_Form::DataRangeMinChange(QObject*) {
  // Both ends are read whichever edit changed, which lets DataRangeMaxChange simply forward here.
  TryStrToFloat(DataRangeMin->Text(), DataRangeStart);
  TryStrToFloat(DataRangeMax->Text(), DataRangeEnd);
}

void TVibration_Display_Filtering_Form::DataRangeMaxChange(QObject* Sender) {
  DataRangeMinChange(Sender);
}

void TVibration_Display_Filtering_Form::DateMinMaxPeakDataChange(QObject*) {
  // Both ends are read before either is taken, so an invalid end leaves the range as it was.
  const TDateTime start = PeakDateTime(*DateMinPeakData, *TimeMinPeakData);
  const TDateTime end = PeakDateTime(*DateMaxPeakData, *TimeMaxPeakData);
  PeakDataRangeStart = start;
  PeakDataRangeEnd = end;
}

void TVibration_Display_Filtering_Form::UpdateDataDisplayClick(QObject* Sender) {
  // The peak range comes from the date and time edits only for peak data shown over a part range.
  // The report window is closed before the reload starts.
  if (Vibration_Monitoring_Form->PeakDataChosen() && PartRangeChosen()) {
    DateMinMaxPeakDataChange(Sender);
  }
  vibration_report_form.Close();
  Vibration_Monitoring_Form->ReadAndShowAllData(Sender, false);
}

void TVibration_Display_Filtering_Form::FrequencySpectrumArtClick(QObject*) {
  // A band spectrum forces the full frequency range. Because the range group's click runs the same
  // check, choosing a part range while a band spectrum is selected snaps back to full.
  if (IsBandSpectrum(FrequencySpectrumArt->ItemIndex()))
    SpectrumDataRange->SetItemIndex(kFullRangeItem);
}

void TVibration_Display_Filtering_Form::SpectrumDataRangeClick(QObject* Sender) {
  FrequencySpectrumArtClick(Sender);
}

void TVibration_Display_Filtering_Form::Notchfilter_50HzClick(QObject*) {
  Notchfilter_50Hz_harmonics->SetEnabled(Notchfilter_50Hz->Checked());
}

void TVibration_Display_Filtering_Form::KBHighPassCheckClick(QObject*) {
  KBHighPass->SetEnabled(KBHighPassCheck->Checked());
}

void TVibration_Display_Filtering_Form::KBHighCutCheckClick(QObject*) {
  KBHighCut->SetEnabled(KBHighCutCheck->Checked());
}

// Only the flag is set; nothing is recomputed here.
void TVibration_Display_Filtering_Form::PeakApplyCalibrationFactorClick(QObject*) {
  PeakCalibrationChanged = true;
}

void TVibration_Display_Filtering_Form::MainCaptionFontButtonClick(QObject*) {
  EditSharedFont(MainCaptionFont);
}

void TVibration_Display_Filtering_Form::MainAxisFontButtonClick(QObject*) {
  EditSharedFont(MainAxisFont);
}

void TVibration_Display_Filtering_Form::ReportComplianceFontButtohnClick(QObject*) {
  EditSharedFont(ReportComplianceFont);
}

void TVibration_Display_Filtering_Form::ReportHeaderFontNameClick(QObject*) {
  EditSharedFont(ReportHeaderFont);
}

void TVibration_Display_Filtering_Form::ReportCaptionFontButtonClick(QObject*) {
  EditSharedFont(ReportCaptionFont);
}

void TVibration_Display_Filtering_Form::ReportAxisFontButtonClick(QObject*) {
  EditSharedFont(ReportAxisFont);
}

// The dialog starts from the current font. If the dialog is cancelled the font is left unchanged;
// if it is confirmed the font is copied back and the charts are restyled.
void TVibration_Display_Filtering_Form::EditSharedFont(TFont& font) {
  FontDialog1.Font.Assign(font);
  if (!FontDialog1.Execute()) return;
  font.Assign(FontDialog1.Font);
  Vibration_Monitoring_Form->ApplyChartFonts();
}

// The wave data groups and the peak data groups never show together.
void TVibration_Display_Filtering_Form::ShowOptionGroups(bool waveData) {
  FilterGroupBox->SetVisible(waveData);
  AnalyseGroupBox->SetVisible(waveData);
  SpectrumGroupBox->SetVisible(waveData);
  DataRangeWaveData->SetVisible(waveData);
  PeakDataGroupBox->SetVisible(!waveData);
  DataRangePeakData->SetVisible(!waveData);
}

void TVibration_Display_Filtering_Form::RefreshScaleLimits() {
  DisplayScaleClick(this);
  SpectrumDisplayScaleClick(this);
}

void TVibration_Display_Filtering_Form::ChooseAutomaticSpectrumScale() {
  SpectrumDisplayScale->SetItemIndex(kAutomaticScaleItem);
}

void TVibration_Display_Filtering_Form::ChooseAutomaticMaxScale(AmplitudeAxis axis) {
  // Every axis other than kSpectrum selects the time-series scale group.
  TRadioGroup& choice = axis == AmplitudeAxis::kSpectrum ? *SpectrumDisplayScale : *DisplayScale;
  choice.SetItemIndex(kAutomaticMaxScaleItem);
}

void TVibration_Display_Filtering_Form::ChooseFullRange() {
  DataRange->SetItemIndex(kFullRangeItem);
}

// The three helpers fill separate fields, so their order does not matter.
DisplayChoices TVibration_Display_Filtering_Form::Choices() const {
  DisplayChoices choices;
  choices.partRange = PartRangeChosen();
  choices.dataRangeMin = DataRangeMin->Text();
  choices.dataRangeMax = DataRangeMax->Text();
  choices.timeSeriesScale =
      ScaleChoice(AmplitudeAxis::kTimeSeries, *DisplayScale, *YScaleMin, *YScaleMax);
  choices.spectrumScale = ScaleChoice(AmplitudeAxis::kSpectrum, *SpectrumDisplayScale,
                                      *SpectrumYScaleMin, *SpectrumYScaleMax);
  TakeWaveProcessing(*this, choices);
  TakePeakDataChoices(*this, choices);
  TakeAnalysisChoices(*this, choices);
  choices.spectrum.cosineTaper = CosineTaperChosen();
  // An index above the value of kThirdOctaveRMS is held at it.
  choices.spectrum.art = static_cast<tembrix::FrequencySpectrumArt>(
      std::min(ChosenItem(*FrequencySpectrumArt),
               static_cast<int>(tembrix::FrequencySpectrumArt::kThirdOctaveRMS)));
  // Only the exact part range item counts; -1 reads as the full range.
  choices.partSpectrumRange = SpectrumDataRange->ItemIndex() == kPartRangeItem;
  choices.spectrumMin = SpectrumDataXMin->Text();
  choices.spectrumMax = SpectrumDataXMax->Text();
  choices.colored = ColoredData->Checked();
  choices.grid = ShowGrid->Checked();
  return choices;
}

bool TVibration_Display_Filtering_Form::PartRangeChosen() const {
  return DataRange->ItemIndex() == kPartRangeItem;
}

bool TVibration_Display_Filtering_Form::CosineTaperChosen() const {
  return TaperTimeSeries->ItemIndex() == kCosineTaperItem;
}

}  // namespace tembrix
