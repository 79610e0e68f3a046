// The report options dialog: the options of printed reports and of the compliance chart, read by
// whatever routine needs them when it runs; the main window's run takes them as one snapshot
// (Choices) when it starts. It owns the compliance curves: the built-in "DIN 4150" curve, the named
// curves of the compliance-curve file, and the five line edits in which the user sees and edits
// the chosen curve before saving it under a new name.
#pragma once

#include <array>
#include <string>

#include "analysis/report_choices.h"
#include "vcl/button.h"
#include "vcl/check_box.h"
#include "vcl/combo_box.h"
#include "vcl/dialogs.h"
#include "vcl/form.h"
#include "vcl/group_box.h"
#include "vcl/label.h"
#include "vcl/labeled_edit.h"
#include "vcl/radio_group.h"
#include "vcl/speed_button.h"
#include "vcl/spin_edit.h"
#include "vcl/window_on_demand.h"

namespace tembrix {

class Tvibration_reportoptions_form : public TForm {
 public:
  Tvibration_reportoptions_form();

  void FormCreate(QObject* Sender);
  void FormShow(QObject* Sender);
  // Loads the chosen curve (item 0 the built-in one, else the named curve of the file) and shows
  // its lines in the line edits.
  void ComplianceCurvesChange(QObject* Sender);
  void SaveComplianceCurveClick(QObject* Sender);
  void ComplianceColorClick(QObject* Sender);
  void DIN4150_3_ColorClick(QObject* Sender);
  void UpdateDataDisplayClick(QObject* Sender);

  // ListMode: adds the names of the file's curves to ComplianceCurves; otherwise loads the last
  // curve named `Name` into ComplianceTable (an empty table when the file has none). A curve
  // holding a value no float holds is reported in the error box with its line and not loaded.
  void ReadComplianceCurves(bool ListMode, const std::string& Name);
  // The table from the five line edits; raises EConvertError, leaving the table unchanged, when
  // a token is no number.
  void GetComplianceCurvesFromText();

  // Says once per run that the curve file cannot be read while `chosenCurve` (its name in quotes,
  // or its place in the file) is chosen, and that the built-in curve is drawn in its place: in a
  // box, or in an automatic run as a line of its log.
  void TellCurveFileAway(const std::string& chosenCurve);

  // The choices as the controls hold them now.
  ReportChoices Choices() const;

  TLabeledEdit* ReportTitle;
  TLabeledEdit* EventReportTitle;
  TLabeledEdit* FFTReportTitle;
  TCheckBox* ReadReportLanguageFile;
  TButton* UpdateDataDisplay;
  TCheckBox* ViewValuesWithinTimeSeriesCaption;
  TCheckBox* ViewValuesWithinFFTCaption;
  TLabel* PeakNumberOfDecimalsLabel;
  TSpinEdit* PeakNumberOfDecimals;
  TLabel* FrequencyNumberOfDecimalsLabel;
  TSpinEdit* FrequencyNumberOfDecimals;
  TLabel* AutoReportDelayLabel;
  TSpinEdit* AutoReportDelay;
  TCheckBox* ReportShowFFTFrequency;
  TCheckBox* ReportShowZeroCrossingFrequency;
  TCheckBox* ReportShowIntegration;
  TLabeledEdit* ReportShowIntegrationLowCorner;
  TCheckBox* ReportShowDifferentiation;
  TLabeledEdit* ReportShowDifferentiationHighCorner;
  TRadioGroup* ScaleTimeSeriesFFT;
  TCheckBox* ReportShowViewAlternativeDin4150Method;

  TGroupBox* LogoGroupBox;
  TCheckBox* LogoCheckBox;
  TRadioGroup* LogoPosition;
  TLabel* LogoSizeLabel;
  TSpinEdit* LogoSize;

  TGroupBox* ComplianceGroupBox;
  TCheckBox* ShowComplianceGraph;
  TSpeedButton* ComplianceColor;  // its font colour is the curve colour
  TCheckBox* ComplianceStyle;
  TLabel* CompliancePenSizeLabel;
  TSpinEdit* CompliancePenSize;
  TRadioGroup* ComplianceType;
  TLabel* ComplianceSymbolsLabel;
  TComboBox* ComplianceSymbols;
  TCheckBox* ComplianceSymbolsColored;
  TLabel* ComplianceCurvesLabel;
  TComboBox* ComplianceCurves;
  std::array<TLabeledEdit*, 5> ComplianceLines{};  // ComplianceLine1 to ComplianceLine5
  TButton* SaveComplianceCurve;

  TGroupBox* DIN4150_3GroupBox;
  TCheckBox* DIN4150_3_line1_hor;
  TCheckBox* DIN4150_3_line1_ver;
  TCheckBox* DIN4150_3_line2_hor;
  TCheckBox* DIN4150_3_line3_hor;
  TSpeedButton* DIN4150_3_Color;  // its font colour is the level-line colour
  TCheckBox* DIN4150_3_Style;
  TLabel* DIN4150_3_PenSizeLabel;
  TSpinEdit* DIN4150_3_PenSize;

  TColorDialog ColorDialog1;

 private:
  // Creates every control with its design caption, items, hints, default and position.
  void CreateControls();
  void CreateReportColumn();
  void CreateLogoGroup();
  void CreateComplianceGroup();
  void CreateDinGroup();
  void BindHandlers();
  void ShowComplianceLines();
  // The colour dialog's answer becomes the font colour of `button`.
  void ChooseFontColour(TSpeedButton& button);

  bool curveFileAwayTold_ = false;
};

extern WindowOnDemand<Tvibration_reportoptions_form> vibration_reportoptions_form;

}  // namespace tembrix
