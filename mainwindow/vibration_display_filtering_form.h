// The display and filtering dialog: the options of the pipeline and the transforms, which a run
// takes as one snapshot (Choices) when it starts. It computes nothing itself; it writes the data
// ranges, flags a changed peak calibration and edits the shared fonts.
#pragma once

#include "mainwindow/display_options.h"
#include "vcl/button.h"
#include "vcl/check_box.h"
#include "vcl/dialogs.h"
#include "vcl/form.h"
#include "vcl/group_box.h"
#include "vcl/label.h"
#include "vcl/labeled_edit.h"
#include "vcl/panel.h"
#include "vcl/radio_group.h"
#include "vcl/spin_edit.h"

namespace tembrix {

class TVibration_Display_Filtering_Form : public TForm {
 public:
  TVibration_Display_Filtering_Form();

  void FormShow(QObject* Sender);
  void FormClose(QObject* Sender);
  // The KB corner edits from their frequencies; for peak data the peak range from all rows.
  void ShowFilterValues();
  void DisplayScaleClick(QObject* Sender);
  void SpectrumDisplayScaleClick(QObject* Sender);
  void DataRangeClick(QObject* Sender);
  void DataRangeMinChange(QObject* Sender);
  void DataRangeMaxChange(QObject* Sender);
  // The peak range from the four date and time edits.
  void DateMinMaxPeakDataChange(QObject* Sender);
  void UpdateDataDisplayClick(QObject* Sender);
  void FrequencySpectrumArtClick(QObject* Sender);
  void SpectrumDataRangeClick(QObject* Sender);
  void Notchfilter_50HzClick(QObject* Sender);
  void KBHighPassCheckClick(QObject* Sender);
  void KBHighCutCheckClick(QObject* Sender);
  void PeakApplyCalibrationFactorClick(QObject* Sender);
  void MainCaptionFontButtonClick(QObject* Sender);
  void MainAxisFontButtonClick(QObject* Sender);
  void ReportComplianceFontButtohnClick(QObject* Sender);
  void ReportHeaderFontNameClick(QObject* Sender);
  void ReportCaptionFontButtonClick(QObject* Sender);
  void ReportAxisFontButtonClick(QObject* Sender);
  // Shows the option groups of wave data or of peak data.
  void ShowOptionGroups(bool waveData);

  // Both amplitude scales' limits as their choices and the current maxima make them.
  void RefreshScaleLimits();
  // The spectra are scaled automatically (the transfer function's spectra ask for it).
  void ChooseAutomaticSpectrumScale();
  // The axis's scale becomes "automatic max.", whose click fills both limits.
  void ChooseAutomaticMaxScale(AmplitudeAxis axis);
  // The time axis shows the whole record (the batch report asks for it).
  void ChooseFullRange();

  // Every choice a run reads, as the controls hold them now.
  DisplayChoices Choices() const;

  // The choices of the radio groups that the tools and the report ask about.
  bool PartRangeChosen() const;
  bool CosineTaperChosen() const;

  // Time series: display scale and time axis.
  TGroupBox* TimeSeriesGroupBox;
  TGroupBox* DisplayScaleGroupBox;
  TRadioGroup* DisplayScale;
  TLabeledEdit* YScaleMin;
  TLabeledEdit* YScaleMax;
  TGroupBox* TimeAxisGroupBox;
  TRadioGroup* DataRange;
  TPanel* DataRangeWaveData;
  TLabeledEdit* DataRangeMin;
  TLabeledEdit* DataRangeMax;
  TPanel* DataRangePeakData;
  TLabeledEdit* DateMinPeakData;
  TLabeledEdit* TimeMinPeakData;
  TLabeledEdit* DateMaxPeakData;
  TLabeledEdit* TimeMaxPeakData;

  // Filter.
  TGroupBox* FilterGroupBox;
  TRadioGroup* VelocityGroupBox;
  TCheckBox* YOffsetCorrection;
  TCheckBox* Notchfilter_50Hz;
  TCheckBox* Notchfilter_50Hz_harmonics;
  TLabel* TaperLabel;
  TSpinEdit* TaperEdit;
  TCheckBox* Bandpass;
  TLabeledEdit* BandpassLow;
  TLabeledEdit* BandpassHigh;
  TRadioGroup* BandpassTaper;
  TCheckBox* ApplyCalibrationFactor;
  TLabeledEdit* XCalibrationFactor;
  TLabeledEdit* YCalibrationFactor;
  TLabeledEdit* ZCalibrationFactor;

  // Analysis.
  TGroupBox* AnalyseGroupBox;
  TCheckBox* RMSValues;
  TRadioGroup* RMSTimeRange;
  TCheckBox* KBValues;
  TRadioGroup* KBTimeRange;
  TCheckBox* KBHighPassCheck;
  TLabeledEdit* KBHighPass;
  TCheckBox* KBHighCutCheck;
  TLabeledEdit* KBHighCut;

  // Peak data.
  TGroupBox* PeakDataGroupBox;
  TRadioGroup* PeakDataDisplayType;
  TLabel* PeakDataHistogramLabel;
  TSpinEdit* PeakDataHistogram;
  TLabel* PeakDataDotsLabel;
  TSpinEdit* PeakDataDots;
  TCheckBox* PeakDataHistogramMaxValue;
  TCheckBox* PeakApplyCalibrationFactor;
  TLabeledEdit* PeakXCalibrationFactor;
  TLabeledEdit* PeakYCalibrationFactor;
  TLabeledEdit* PeakZCalibrationFactor;

  // FFT spectrum.
  TGroupBox* SpectrumGroupBox;
  TRadioGroup* FrequencySpectrumArt;
  TRadioGroup* TaperTimeSeries;
  TGroupBox* SpectrumDisplayScaleGroupBox;
  TRadioGroup* SpectrumDisplayScale;
  TLabeledEdit* SpectrumYScaleMin;
  TLabeledEdit* SpectrumYScaleMax;
  TGroupBox* FrequencyAxisGroupBox;
  TRadioGroup* SpectrumDataRange;
  TLabeledEdit* SpectrumDataXMin;
  TLabeledEdit* SpectrumDataXMax;

  // Display options.
  TGroupBox* DisplayOptionsGroupBox;
  TButton* UpdateDataDisplay;
  TCheckBox* ColoredData;
  TCheckBox* ShowGrid;
  TButton* MainCaptionFontButton;
  TButton* MainAxisFontButton;
  TButton* ReportComplianceFontButton;
  TButton* ReportHeaderFontButton;
  TButton* ReportCaptionFontButton;
  TButton* ReportAxisFontButton;

  TFontDialog FontDialog1;

 private:
  // Creates every control with its design caption, items, hints, default and position.
  void CreateControls();
  void CreateTimeSeriesColumn();
  void CreateFilterGroup();
  void CreateAnalyseGroup();
  void CreatePeakDataGroup();
  void CreateSpectrumColumn();
  void CreateDisplayOptions();
  void BindHandlers();
  // Lets the user change `font` in the font dialog; a confirmed change reaches the charts.
  void EditSharedFont(TFont& font);
};

extern TVibration_Display_Filtering_Form* Vibration_Display_Filtering_Form;

}  // namespace tembrix
