#include "mainwindow/settings_keys.h"

namespace tembrix {
namespace {

using enum BoundProperty;

constexpr const char* kGlobal = "global settings";
constexpr const char* kMain = "main menu";
constexpr const char* kData = "data menu";
constexpr const char* kReportOptions = "report options menu";
constexpr const char* kReport = "report menu";
constexpr const char* kHodogram = "hodogram menu";

constexpr const char* kMainWindow = "Vibration_Monitoring_Form";
constexpr const char* kDisplayDialog = "Vibration_Display_Filtering_Form";
constexpr const char* kReportOptionsDialog = "vibration_reportoptions_form";
constexpr const char* kReportWindow = "vibration_report_form";
constexpr const char* kHodogramWindow = "Vibration_Hodogram_form";

}  // namespace

const std::vector<SettingsKey>& SettingsKeys() {
  static const std::vector<SettingsKey> keys = {
      {kGlobal, "project directory", "Vibration_Monitoring_Form.FolderTree1", ProjectFolder},
      {kGlobal, "file type", "Vibration_Monitoring_Form.FileType"},
      {kGlobal, "data format", "Vibration_Monitoring_Form.DataFormat"},

      {kMain, "width", kMainWindow, Width},
      {kMain, "height", kMainWindow, Height},
      {kMain, "left", kMainWindow, Left},
      {kMain, "top", kMainWindow, Top},
      {kMain, "folder tree width", "Vibration_Monitoring_Form.FolderTree1", Width},
      {kMain, "list box width", "Vibration_Monitoring_Form.Panel1", Width},
      {kMain, "seg2 one channel", "Vibration_Monitoring_Form.SEG2SingleChannel"},
      {kMain, "original dimension", "Vibration_Monitoring_Form.OriginalVelocityGroupBox"},
      {kMain, "original SEG2-sorting", "Vibration_Monitoring_Form.SEG2Sorting"},
      {kMain, "original SEG2-IgnoreBlockSize", "Vibration_Monitoring_Form.Seg2IgnoreBlockSize"},
      {kMain, "original SEG2-IgnoreStringLength",
       "Vibration_Monitoring_Form.Seg2IgnoreStringLength"},
      {kMain, "original SEG2-ControlFormat", "Vibration_Monitoring_Form.Seg2ControlFormat"},
      {kMain, "original SEG2-IgnoreStringTerminator",
       "Vibration_Monitoring_Form.Seg2IgnoreStringTerminator"},
      {kMain, "original free samples", "Vibration_Monitoring_Form.SampleNumberEdit"},
      {kMain, "original free timeincrement", "Vibration_Monitoring_Form.TimeIncrementEdit"},
      {kMain, "original free fileheader", "Vibration_Monitoring_Form.FileHeaderEdit"},
      {kMain, "original free traceheader", "Vibration_Monitoring_Form.TraceHeaderEdit"},
      {kMain, "original free format", "Vibration_Monitoring_Form.FreeBitGroup"},

      {kData, "height", kDisplayDialog, Height},
      {kData, "width", kDisplayDialog, Width},
      {kData, "top", kDisplayDialog, Top},
      {kData, "left", kDisplayDialog, Left},
      {kData, "kb calculation", "Vibration_Display_Filtering_Form.KBValues"},
      {kData, "kb high pass", "Vibration_Display_Filtering_Form.KBHighPassCheck"},
      {kData, "kb high cut", "Vibration_Display_Filtering_Form.KBHighCutCheck"},
      {kData, "kb time range", "Vibration_Display_Filtering_Form.KBTimeRange"},
      {kData, "RMS calculation", "Vibration_Display_Filtering_Form.RMSValues"},
      {kData, "RMS calculation timerange", "Vibration_Display_Filtering_Form.RMSTimeRange"},
      {kData, "colored data", "Vibration_Display_Filtering_Form.ColoredData"},
      {kData, "show grid", "Vibration_Display_Filtering_Form.ShowGrid"},
      {kData, "peak data display type", "Vibration_Display_Filtering_Form.PeakDataDisplayType"},
      {kData, "peak data dots", "Vibration_Display_Filtering_Form.PeakDataDots"},
      {kData, "peak data histogram", "Vibration_Display_Filtering_Form.PeakDataHistogram"},
      {kData, "display scale", "Vibration_Display_Filtering_Form.DisplayScale"},
      {kData, "display scale amp min", "Vibration_Display_Filtering_Form.YScaleMin"},
      {kData, "display scale amp max", "Vibration_Display_Filtering_Form.YScaleMax"},
      {kData, "spectrum display scale", "Vibration_Display_Filtering_Form.SpectrumDisplayScale"},
      {kData, "spectrum display scale amp min",
       "Vibration_Display_Filtering_Form.SpectrumYScaleMin"},
      {kData, "spectrum display scale amp max",
       "Vibration_Display_Filtering_Form.SpectrumYScaleMax"},
      {kData, "calibration factor", "Vibration_Display_Filtering_Form.ApplyCalibrationFactor"},
      {kData, "XCalibration", "Vibration_Display_Filtering_Form.XCalibrationFactor"},
      {kData, "YCalibration", "Vibration_Display_Filtering_Form.YCalibrationFactor"},
      {kData, "ZCalibration", "Vibration_Display_Filtering_Form.ZCalibrationFactor"},
      {kData, "working dimension", "Vibration_Display_Filtering_Form.VelocityGroupBox"},
      {kData, "peak calibration factor",
       "Vibration_Display_Filtering_Form.PeakApplyCalibrationFactor"},
      {kData, "peak XCalibration", "Vibration_Display_Filtering_Form.PeakXCalibrationFactor"},
      {kData, "peak YCalibration", "Vibration_Display_Filtering_Form.PeakYCalibrationFactor"},
      {kData, "peak ZCalibration", "Vibration_Display_Filtering_Form.PeakZCalibrationFactor"},
      {kData, "taper width", "Vibration_Display_Filtering_Form.TaperEdit"},

      {kReportOptions, "report title", "vibration_reportoptions_form.ReportTitle"},
      {kReportOptions, "event report title", "vibration_reportoptions_form.EventReportTitle"},
      {kReportOptions, "FFT report title", "vibration_reportoptions_form.FFTReportTitle"},
      {kReportOptions, "number of decimals", "vibration_reportoptions_form.PeakNumberOfDecimals"},
      {kReportOptions, "frequency number of decimals",
       "vibration_reportoptions_form.FrequencyNumberOfDecimals"},
      {kReportOptions, "read language file", "vibration_reportoptions_form.ReadReportLanguageFile"},
      {kReportOptions, "view FFT frequency", "vibration_reportoptions_form.ReportShowFFTFrequency"},
      {kReportOptions, "view ZC frequency",
       "vibration_reportoptions_form.ReportShowZeroCrossingFrequency"},
      {kReportOptions, "view max displacement",
       "vibration_reportoptions_form.ReportShowIntegration"},
      {kReportOptions, "view max acceleration",
       "vibration_reportoptions_form.ReportShowDifferentiation"},
      {kReportOptions, "displacement low corner",
       "vibration_reportoptions_form.ReportShowIntegrationLowCorner"},
      {kReportOptions, "acceleration high corner",
       "vibration_reportoptions_form.ReportShowDifferentiationHighCorner"},
      {kReportOptions, "view values within timeseries",
       "vibration_reportoptions_form.ViewValuesWithinTimeSeriesCaption"},
      {kReportOptions, "view values within FFT",
       "vibration_reportoptions_form.ViewValuesWithinFFTCaption"},
      {kReportOptions, "scale timeseries FFT", "vibration_reportoptions_form.ScaleTimeSeriesFFT"},
      {kReportOptions, "show compliance", "vibration_reportoptions_form.ShowComplianceGraph"},
      {kReportOptions, "compliance type", "vibration_reportoptions_form.ComplianceType"},
      {kReportOptions, "compliance style", "vibration_reportoptions_form.ComplianceStyle"},
      {kReportOptions, "compliance pen size", "vibration_reportoptions_form.CompliancePenSize"},
      {kReportOptions, "compliance color", "vibration_reportoptions_form.ComplianceColor",
       FontColour},
      {kReportOptions, "compliance curves", "vibration_reportoptions_form.ComplianceCurves"},
      {kReportOptions, "compliance symbols", "vibration_reportoptions_form.ComplianceSymbols"},
      {kReportOptions, "compliance symbols colored",
       "vibration_reportoptions_form.ComplianceSymbolsColored"},
      {kReportOptions, "line 1 - hor.vibration", "vibration_reportoptions_form.DIN4150_3_line1_hor",
       Value, true},
      {kReportOptions, "line 1/2 - ver.vibration",
       "vibration_reportoptions_form.DIN4150_3_line1_ver", Value, true},
      {kReportOptions, "line 2 - hor.vibration", "vibration_reportoptions_form.DIN4150_3_line2_hor",
       Value, true},
      {kReportOptions, "line 3 - hor.vibration", "vibration_reportoptions_form.DIN4150_3_line3_hor",
       Value, true},
      {kReportOptions, "DIN 4150/3 color", "vibration_reportoptions_form.DIN4150_3_Color",
       FontColour},
      {kReportOptions, "DIN 4150/3 style", "vibration_reportoptions_form.DIN4150_3_Style"},
      {kReportOptions, "DIN 4150/3 pen size", "vibration_reportoptions_form.DIN4150_3_PenSize"},
      {kReportOptions, "logo view", "vibration_reportoptions_form.LogoCheckBox"},
      {kReportOptions, "logo position", "vibration_reportoptions_form.LogoPosition"},
      {kReportOptions, "logo size", "vibration_reportoptions_form.LogoSize"},
      {kReportOptions, "height", kReportOptionsDialog, Height},
      {kReportOptions, "width", kReportOptionsDialog, Width},
      {kReportOptions, "top", kReportOptionsDialog, Top},
      {kReportOptions, "left", kReportOptionsDialog, Left},
      {kReportOptions, "autoreport delay", "vibration_reportoptions_form.AutoReportDelay"},

      {kReport, "height", kReportWindow, Height},
      {kReport, "width", kReportWindow, Width},
      {kReport, "top", kReportWindow, Top},
      {kReport, "left", kReportWindow, Left},
      {kReport, "list box width", "vibration_report_form.ListBox1", Width},

      {kHodogram, "height", kHodogramWindow, Height},
      {kHodogram, "width", kHodogramWindow, Width},
      {kHodogram, "top", kHodogramWindow, Top},
      {kHodogram, "left", kHodogramWindow, Left},
  };
  return keys;
}

}  // namespace tembrix
