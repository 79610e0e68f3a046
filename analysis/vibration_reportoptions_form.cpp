/*
 * Gathers the report options from this dialog's controls into a ReportChoices, and keeps
 * ComplianceTable and NumberOfComplianceLines in step with the chosen compliance curve. Choosing
 * item 0 takes the built-in curve. Any other item reads the curve of that name from the curve
 * file, and the built-in curve is used when the file cannot be opened. The table is then written
 * into the line edits. Saving parses those edits back into the table and appends it to the file as
 * a new named curve.
 */
#include "analysis/vibration_reportoptions_form.h"

#include "analysis/analysis_host.h"
#include "data/file_helpers.h"
#include "data/readers/text_scanning.h"
#include "processing/compliance_curves.h"
#include "vcl/core/automatic_run.h"
#include "vcl/core/message_sink.h"
#include "vcl/user_event.h"

namespace tembrix {

WindowOnDemand<Tvibration_reportoptions_form> vibration_reportoptions_form(
    "vibration_reportoptions_form");

namespace {

// Item 0 of the curve box is the built-in curve; higher items are curve names from the curve file.
constexpr int kBuiltInCurveItem = 0;

// A pen's colour is kept as its button's font colour, which ChooseFontColour sets.
ChartPen PenOf(TSpeedButton& colour, const TSpinEdit& size, const TCheckBox& dashed) {
  return {colour.Font().Color(), size.Value(), dashed.Checked()};
}

}  // namespace

Tvibration_reportoptions_form::Tvibration_reportoptions_form() {
  CreateControls();
  BindHandlers();
  // Runs after the controls exist, because it reads the curve box and fills the line edits.
  FormCreate(this);
}

void Tvibration_reportoptions_form::BindHandlers() {
  OnShow = [this](QObject* Sender) { FormShow(Sender); };
  ComplianceCurves->OnChange = [this](QObject* Sender) { ComplianceCurvesChange(Sender); };
  SaveComplianceCurve->OnClick = [this](QObject* Sender) { SaveComplianceCurveClick(Sender); };
  ComplianceColor->OnClick = [this](QObject* Sender) { ComplianceColorClick(Sender); };
  DIN4150_3_Color->OnClick = [this](QObject* Sender) { DIN4150_3_ColorClick(Sender); };
  UpdateDataDisplay->OnClick = [this](QObject* Sender) { UpdateDataDisplayClick(Sender); };
}

ReportChoices Tvibration_reportoptions_form::Choices() const {
  ReportChoices choices;
  choices.reportTitle = ReportTitle->Text();
  choices.eventReportTitle = EventReportTitle->Text();
  choices.fftReportTitle = FFTReportTitle->Text();
  choices.peakDecimals = PeakNumberOfDecimals->Value();
  choices.frequencyDecimals = FrequencyNumberOfDecimals->Value();
  choices.showDinBands = ReportShowViewAlternativeDin4150Method->Checked();
  choices.showDisplacement = ReportShowIntegration->Checked();
  choices.showAcceleration = ReportShowDifferentiation->Checked();
  choices.showDominantFrequency = ReportShowFFTFrequency->Checked();
  choices.showZeroCrossingFrequency = ReportShowZeroCrossingFrequency->Checked();
  choices.complianceChart = ShowComplianceGraph->Checked();
  // The radio index is passed on unchanged.
  choices.timeSeriesSpectrumRatio = ScaleTimeSeriesFFT->ItemIndex();
  choices.timeSeriesCaptionValues = ViewValuesWithinTimeSeriesCaption->Checked();
  choices.spectrumCaptionValues = ViewValuesWithinFFTCaption->Checked();
  choices.languageFile = ReadReportLanguageFile->Checked();
  choices.logo = LogoCheckBox->Checked();
  choices.logoSize = LogoSize->Value();
  choices.logoPosition = LogoPosition->ItemIndex();
  choices.displacementLowCorner = ReportShowIntegrationLowCorner->Text();
  choices.accelerationHighCorner = ReportShowDifferentiationHighCorner->Text();
  choices.autoReportDelay = AutoReportDelay->Value();

  ComplianceChartOptions& compliance = choices.compliance;
  compliance.lineCount = NumberOfComplianceLines;
  compliance.curvePen = PenOf(*ComplianceColor, *CompliancePenSize, *ComplianceStyle);
  compliance.levelPen = PenOf(*DIN4150_3_Color, *DIN4150_3_PenSize, *DIN4150_3_Style);
  const std::array<const TCheckBox*, kDinLevelLines.size()> levels{
      DIN4150_3_line1_hor, DIN4150_3_line1_ver, DIN4150_3_line2_hor, DIN4150_3_line3_hor};
  for (size_t i = 0; i < levels.size(); ++i) compliance.levelLines[i] = levels[i]->Checked();
  // Relies on the radio items being in the same order as the enumeration.
  compliance.type = static_cast<tembrix::ComplianceType>(ComplianceType->ItemIndex());
  const int symbols = ComplianceSymbols->ItemIndex();
  using Symbols = tembrix::ComplianceSymbols;
  // Item 0 gives kXYZ and item 1 gives kCircles; any other index, including -1 for no choice,
  // gives kNone.
  compliance.symbols = symbols == 0   ? Symbols::kXYZ
                       : symbols == 1 ? Symbols::kCircles
                                      : Symbols::kNone;
  compliance.symbolsColoured = ComplianceSymbolsColored->Checked();
  return choices;
}

void Tvibration_reportoptions_form::FormCreate(QObject* Sender) { ComplianceCurvesChange(Sender); }

void Tvibration_reportoptions_form::FormShow(QObject* Sender) {
  // The compliance type is fixed while the main window has peak data chosen.
  ComplianceType->SetEnabled(!MainWindow().PeakDataChosen());
  ComplianceCurvesChange(Sender);
}

void Tvibration_reportoptions_form::ComplianceCurvesChange(QObject*) {
  // Emptied first, so a curve whose read is refused leaves an empty table rather than the previous
  // curve's.
  ComplianceTable = TComplianceTable{};
  const int item = ComplianceCurves->ItemIndex();
  // A curve of a file that is away now draws the built-in curve, not an empty chart.
  const bool fileAway = item > kBuiltInCurveItem && !FileCanBeOpened(ComplianceCurveFilePath());
  // The chosen name is quoted in the notice, so the entry "site A" becomes "\"site A\"".
  if (fileAway) TellCurveFileAway(std::string("\"").append(ComplianceCurves->Text()).append("\""));
  if (item == kBuiltInCurveItem || fileAway) {
    ComplianceTable = BuiltInComplianceCurve();
    NumberOfComplianceLines = kBuiltInComplianceLineCount;
  } else {
    ReadComplianceCurves(false, ComplianceCurves->Text());
    NumberOfComplianceLines = kComplianceLineCount;
  }
  ShowComplianceLines();
}

void Tvibration_reportoptions_form::TellCurveFileAway(const std::string& chosenCurve) {
  // The notice is given at most once for the life of this dialog; nothing here resets the flag.
  if (curveFileAwayTold_) return;
  curveFileAwayTold_ = true;
  const std::string notice = CurveFileAwayNotice(ComplianceCurveFilePath(), chosenCurve);
  // An automatic run goes on without a click, also where its start first reads the options.
  if (AutomaticRunActive() || MainWindow().AutoReportButtonDown()) {
    ShowAutomaticRunNotice(notice);
  } else {
    ShowInformationBox(notice);
  }
}

void Tvibration_reportoptions_form::ShowComplianceLines() {
  // Every edit is cleared first, so edits beyond the curve's line count show blank. The loop is
  // bounded by both counts.
  for (TLabeledEdit* edit : ComplianceLines) edit->SetText("");
  for (int i = 0; i < NumberOfComplianceLines && i < kComplianceLineCount; ++i) {
    ComplianceLines[i]->SetText(ComplianceLineText(ComplianceTable[i]));
  }
}

void Tvibration_reportoptions_form::ReadComplianceCurves(bool ListMode, const std::string& Name) {
  const std::string path = ComplianceCurveFilePath();
  // List mode appends the file's curve names to the box without clearing it.
  if (ListMode) {
    for (const std::string& name : ReadComplianceCurveNames(path))
      ComplianceCurves->Items().Add(name);
  } else {
    // A curve with a value no float holds is refused with its line, and the table stays as it
    // was; the box is shown here, so that a run that reads the options goes on.
    RunUserEvent([&] { ComplianceTable = ReadComplianceCurve(path, Name); });
  }
}

void Tvibration_reportoptions_form::GetComplianceCurvesFromText() {
  std::array<std::string, kComplianceLineCount> texts;
  // All line edits are read, blank ones included; ParseComplianceLines decides what they mean.
  for (int i = 0; i < kComplianceLineCount; ++i) texts[i] = ComplianceLines[i]->Text();
  ComplianceTable = ParseComplianceLines(texts);
}

void Tvibration_reportoptions_form::SaveComplianceCurveClick(QObject*) {
  std::string name;
  // A cancelled prompt saves nothing.
  if (!AskForText("curve name", "enter the name of the new compliance curve", name)) return;
  // A name of blanks would be read as a blank line between curves.
  if (IsBlankLine(name)) return;
  GetComplianceCurvesFromText();
  const std::string path = ComplianceCurveFilePath();
  // When the append fails, the box is left unchanged, so it lists only curves that were written.
  if (!AppendComplianceCurve(path, name, ComplianceTable)) {
    ShowErrorBox("error during writing file " + path);
    return;
  }
  // Selecting from code runs no change handler: the table keeps the lines just parsed.
  ComplianceCurves->Items().Add(name);
  ComplianceCurves->SetItemIndex(ComplianceCurves->Items().Count() - 1);
}

void Tvibration_reportoptions_form::ChooseFontColour(TSpeedButton& button) {
  // The colour changes only when the dialog is accepted.
  if (ColorDialog1.Execute()) button.Font().SetColor(ColorDialog1.Color);
}

void Tvibration_reportoptions_form::ComplianceColorClick(QObject*) {
  ChooseFontColour(*ComplianceColor);
}

void Tvibration_reportoptions_form::DIN4150_3_ColorClick(QObject*) {
  ChooseFontColour(*DIN4150_3_Color);
}

// The report is composed again with the options as they now stand; its result values follow
// the options that change them.
void Tvibration_reportoptions_form::UpdateDataDisplayClick(QObject*) {
  MainWindow().ComposeReport();
}

}  // namespace tembrix
