/*
 * Lists every non-font key of the settings file, grouped by section in the order the written file
 * holds them: the global project folder, data kind and format, then the main window, display
 * dialog, report options dialog, report window and hodogram window. Each entry ties one section
 * and key to a control named "Window.Control", or to a window alone, together with its value form,
 * default text and bound property. The two Choice helpers build the entries that hold an item
 * index. One takes the item count from a name array, and the other names a list that the program
 * fills. The table is built once, on the first call, and handed out by reference.
 */
#include "mainwindow/settings_keys.h"

#include <array>

#include "forms/radio_items.h"
#include "processing/compliance_chart.h"
#include "processing/kb_rms.h"

namespace tembrix {
namespace {

using enum BoundProperty;
using enum ValueForm;

// Each string is a section heading written in brackets; keys with the same name, such as "height"
// or "width", are told apart only by their section.
constexpr const char* kGlobal = "global settings";
constexpr const char* kMain = "main menu";
constexpr const char* kData = "data menu";
constexpr const char* kReportOptions = "report options menu";
constexpr const char* kReport = "report menu";
constexpr const char* kHodogram = "hodogram menu";

// Window names used as the control of the keys that hold a window's own size and position. They
// are written exactly as they stand, because a control is found by its own name.
constexpr const char* kMainWindow = "Vibration_Monitoring_Form";
constexpr const char* kDisplayDialog = "Vibration_Display_Filtering_Form";
constexpr const char* kReportOptionsDialog = "vibration_reportoptions_form";
constexpr const char* kReportWindow = "vibration_report_form";
constexpr const char* kHodogramWindow = "Vibration_Hodogram_form";

// A key that holds the index of one of `items`.
template <size_t N>
SettingsKey Choice(const char* section, const char* key, const char* control,
                   const char* defaultValue, const std::array<const char*, N>& items) {
  // The count comes from the array's size. Adding a name to the array therefore widens the
  // accepted range with no change to this table: an array of three names accepts the indexes 0 to
  // 2, or -1. Positionally, the property is Value, keyIsCaption is false and choices is Fixed.
  return {section,
          key,
          control,
          Integer,
          defaultValue,
          Value,
          false,
          ChoiceList::Fixed,
          static_cast<int>(items.size())};
}
// A key that holds the index of an item of a list that the program fills.
SettingsKey Choice(const char* section, const char* key, const char* control,
                   const char* defaultValue, ChoiceList list) {
  // choiceCount stays 0 here. ChoiceItemCount finds the count only when a value is checked: for
  // DataFormats from the stored data kind, and for ComplianceCurves from the curve file, which may
  // be unreadable.
  return {section, key, control, Integer, defaultValue, Value, false, list};
}

}  // namespace

// A function-local static: the vector is built on the first call and kept for the whole run, so
// the returned reference never dangles.
const std::vector<SettingsKey>& SettingsKeys() {
  // Boolean defaults use "-1" for checked and "0" for unchecked; an empty default leaves an edit
  // empty. One control can carry two keys with different properties, as the folder tree does with
  // its directory and its width. "data format" follows "file type", whose control holds the data
  // kind on which the offered formats depend. The DIN 4150/3 line keys set keyIsCaption, so their
  // key text is the check box's design caption.
  static const std::vector<SettingsKey> keys = {
      {kGlobal, "project directory", "Vibration_Monitoring_Form.FolderTree1", Text, "",
       ProjectFolder},
      Choice(kGlobal, "file type", kFileTypeControl, "0", kFileTypeNames),
      Choice(kGlobal, "data format", "Vibration_Monitoring_Form.DataFormat", "0",
             ChoiceList::DataFormats),

      {kMain, "width", kMainWindow, Integer, "1198", Width},
      {kMain, "height", kMainWindow, Integer, "605", Height},
      {kMain, "left", kMainWindow, Integer, "0", Left},
      {kMain, "top", kMainWindow, Integer, "0", Top},
      {kMain, "folder tree width", "Vibration_Monitoring_Form.FolderTree1", Integer, "119", Width},
      {kMain, "list box width", "Vibration_Monitoring_Form.Panel1", Integer, "183", Width},
      {kMain, "seg2 one channel", "Vibration_Monitoring_Form.SEG2SingleChannel", Boolean, "0"},
      Choice(kMain, "original dimension", "Vibration_Monitoring_Form.OriginalVelocityGroupBox", "1",
             kDimensionNames),
      Choice(kMain, "original SEG2-sorting", "Vibration_Monitoring_Form.SEG2Sorting", "0",
             kSeg2SortingNames),
      {kMain, "original SEG2-IgnoreBlockSize", "Vibration_Monitoring_Form.Seg2IgnoreBlockSize",
       Boolean, "-1"},
      {kMain, "original SEG2-IgnoreStringLength",
       "Vibration_Monitoring_Form.Seg2IgnoreStringLength", Boolean, "0"},
      {kMain, "original SEG2-ControlFormat", "Vibration_Monitoring_Form.Seg2ControlFormat", Boolean,
       "0"},
      {kMain, "original SEG2-IgnoreStringTerminator",
       "Vibration_Monitoring_Form.Seg2IgnoreStringTerminator", Boolean, "0"},
      {kMain, "original free samples", "Vibration_Monitoring_Form.SampleNumberEdit", DecimalText,
       ""},
      {kMain, "original free timeincrement", "Vibration_Monitoring_Form.TimeIncrementEdit",
       DecimalText, ""},
      {kMain, "original free fileheader", "Vibration_Monitoring_Form.FileHeaderEdit", IntegerText,
       ""},
      {kMain, "original free traceheader", "Vibration_Monitoring_Form.TraceHeaderEdit", IntegerText,
       ""},
      Choice(kMain, "original free format", "Vibration_Monitoring_Form.FreeBitGroup", "0",
             kFreeFormatNames),

      {kData, "height", kDisplayDialog, Integer, "655", Height},
      {kData, "width", kDisplayDialog, Integer, "603", Width},
      {kData, "top", kDisplayDialog, Integer, "0", Top},
      {kData, "left", kDisplayDialog, Integer, "0", Left},
      {kData, "kb calculation", "Vibration_Display_Filtering_Form.KBValues", Boolean, "0"},
      {kData, "kb high pass", "Vibration_Display_Filtering_Form.KBHighPassCheck", Boolean, "-1"},
      {kData, "kb high cut", "Vibration_Display_Filtering_Form.KBHighCutCheck", Boolean, "-1"},
      Choice(kData, "kb time range", "Vibration_Display_Filtering_Form.KBTimeRange", "0",
             kKBTimeRangeNames),
      {kData, "RMS calculation", "Vibration_Display_Filtering_Form.RMSValues", Boolean, "0"},
      Choice(kData, "RMS calculation timerange", "Vibration_Display_Filtering_Form.RMSTimeRange",
             "0", kRMSTimeRangeNames),
      {kData, "colored data", "Vibration_Display_Filtering_Form.ColoredData", Boolean, "0"},
      {kData, "show grid", "Vibration_Display_Filtering_Form.ShowGrid", Boolean, "0"},
      Choice(kData, "peak data display type",
             "Vibration_Display_Filtering_Form.PeakDataDisplayType", "0",
             kPeakDataDisplayTypeNames),
      {kData, "peak data dots", "Vibration_Display_Filtering_Form.PeakDataDots", Integer, "1"},
      {kData, "peak data histogram", "Vibration_Display_Filtering_Form.PeakDataHistogram", Integer,
       "1"},
      Choice(kData, "display scale", "Vibration_Display_Filtering_Form.DisplayScale", "0",
             kDisplayScaleNames),
      {kData, "display scale amp min", "Vibration_Display_Filtering_Form.YScaleMin", DecimalText,
       ""},
      {kData, "display scale amp max", "Vibration_Display_Filtering_Form.YScaleMax", DecimalText,
       ""},
      Choice(kData, "spectrum display scale",
             "Vibration_Display_Filtering_Form.SpectrumDisplayScale", "0", kDisplayScaleNames),
      {kData, "spectrum display scale amp min",
       "Vibration_Display_Filtering_Form.SpectrumYScaleMin", DecimalText, ""},
      {kData, "spectrum display scale amp max",
       "Vibration_Display_Filtering_Form.SpectrumYScaleMax", DecimalText, ""},
      {kData, "calibration factor", "Vibration_Display_Filtering_Form.ApplyCalibrationFactor",
       Boolean, "0"},
      {kData, "XCalibration", "Vibration_Display_Filtering_Form.XCalibrationFactor", DecimalText,
       ""},
      {kData, "YCalibration", "Vibration_Display_Filtering_Form.YCalibrationFactor", DecimalText,
       ""},
      {kData, "ZCalibration", "Vibration_Display_Filtering_Form.ZCalibrationFactor", DecimalText,
       ""},
      Choice(kData, "working dimension", "Vibration_Display_Filtering_Form.VelocityGroupBox", "1",
             kDimensionNames),
      {kData, "peak calibration factor",
       "Vibration_Display_Filtering_Form.PeakApplyCalibrationFactor", Boolean, "0"},
      {kData, "peak XCalibration", "Vibration_Display_Filtering_Form.PeakXCalibrationFactor",
       DecimalText, ""},
      {kData, "peak YCalibration", "Vibration_Display_Filtering_Form.PeakYCalibrationFactor",
       DecimalText, ""},
      {kData, "peak ZCalibration", "Vibration_Display_Filtering_Form.PeakZCalibrationFactor",
       DecimalText, ""},
      {kData, "taper width", "Vibration_Display_Filtering_Form.TaperEdit", Integer, "10"},

      {kReportOptions, "report title", "vibration_reportoptions_form.ReportTitle", Text, "Report"},
      {kReportOptions, "event report title", "vibration_reportoptions_form.EventReportTitle", Text,
       "Event Report"},
      {kReportOptions, "FFT report title", "vibration_reportoptions_form.FFTReportTitle", Text,
       "FFT Report"},
      {kReportOptions, "number of decimals", "vibration_reportoptions_form.PeakNumberOfDecimals",
       Integer, "2"},
      {kReportOptions, "frequency number of decimals",
       "vibration_reportoptions_form.FrequencyNumberOfDecimals", Integer, "1"},
      {kReportOptions, "read language file", "vibration_reportoptions_form.ReadReportLanguageFile",
       Boolean, "0"},
      {kReportOptions, "view FFT frequency", "vibration_reportoptions_form.ReportShowFFTFrequency",
       Boolean, "-1"},
      {kReportOptions, "view ZC frequency",
       "vibration_reportoptions_form.ReportShowZeroCrossingFrequency", Boolean, "-1"},
      {kReportOptions, "view max displacement",
       "vibration_reportoptions_form.ReportShowIntegration", Boolean, "-1"},
      {kReportOptions, "view max acceleration",
       "vibration_reportoptions_form.ReportShowDifferentiation", Boolean, "-1"},
      {kReportOptions, "displacement low corner",
       "vibration_reportoptions_form.ReportShowIntegrationLowCorner", DecimalText, ""},
      {kReportOptions, "acceleration high corner",
       "vibration_reportoptions_form.ReportShowDifferentiationHighCorner", DecimalText, ""},
      {kReportOptions, "view values within timeseries",
       "vibration_reportoptions_form.ViewValuesWithinTimeSeriesCaption", Boolean, "0"},
      {kReportOptions, "view values within FFT",
       "vibration_reportoptions_form.ViewValuesWithinFFTCaption", Boolean, "0"},
      Choice(kReportOptions, "scale timeseries FFT",
             "vibration_reportoptions_form.ScaleTimeSeriesFFT", "0", kScaleTimeSeriesFFTNames),
      {kReportOptions, "show compliance", "vibration_reportoptions_form.ShowComplianceGraph",
       Boolean, "-1"},
      Choice(kReportOptions, "compliance type", "vibration_reportoptions_form.ComplianceType", "0",
             kComplianceTypeNames),
      {kReportOptions, "compliance style", "vibration_reportoptions_form.ComplianceStyle", Boolean,
       "0"},
      {kReportOptions, "compliance pen size", "vibration_reportoptions_form.CompliancePenSize",
       Integer, "1"},
      {kReportOptions, "compliance color", "vibration_reportoptions_form.ComplianceColor", Integer,
       "-16777208", FontColour},
      Choice(kReportOptions, "compliance curves", "vibration_reportoptions_form.ComplianceCurves",
             "0", ChoiceList::ComplianceCurves),
      Choice(kReportOptions, "compliance symbols", "vibration_reportoptions_form.ComplianceSymbols",
             "0", kComplianceSymbolNames),
      {kReportOptions, "compliance symbols colored",
       "vibration_reportoptions_form.ComplianceSymbolsColored", Boolean, "-1"},
      {kReportOptions, "line 1 - hor.vibration", "vibration_reportoptions_form.DIN4150_3_line1_hor",
       Boolean, "0", Value, true},
      {kReportOptions, "line 1/2 - ver.vibration",
       "vibration_reportoptions_form.DIN4150_3_line1_ver", Boolean, "0", Value, true},
      {kReportOptions, "line 2 - hor.vibration", "vibration_reportoptions_form.DIN4150_3_line2_hor",
       Boolean, "0", Value, true},
      {kReportOptions, "line 3 - hor.vibration", "vibration_reportoptions_form.DIN4150_3_line3_hor",
       Boolean, "0", Value, true},
      {kReportOptions, "DIN 4150/3 color", "vibration_reportoptions_form.DIN4150_3_Color", Integer,
       "-16777208", FontColour},
      {kReportOptions, "DIN 4150/3 style", "vibration_reportoptions_form.DIN4150_3_Style", Boolean,
       "0"},
      {kReportOptions, "DIN 4150/3 pen size", "vibration_reportoptions_form.DIN4150_3_PenSize",
       Integer, "1"},
      {kReportOptions, "logo view", "vibration_reportoptions_form.LogoCheckBox", Boolean, "0"},
      Choice(kReportOptions, "logo position", "vibration_reportoptions_form.LogoPosition", "0",
             kLogoPositionNames),
      {kReportOptions, "logo size", "vibration_reportoptions_form.LogoSize", Integer, "100"},
      {kReportOptions, "height", kReportOptionsDialog, Integer, "490", Height},
      {kReportOptions, "width", kReportOptionsDialog, Integer, "554", Width},
      {kReportOptions, "top", kReportOptionsDialog, Integer, "0", Top},
      {kReportOptions, "left", kReportOptionsDialog, Integer, "0", Left},
      {kReportOptions, "autoreport delay", "vibration_reportoptions_form.AutoReportDelay", Integer,
       "2"},

      {kReport, "height", kReportWindow, Integer, "518", Height},
      {kReport, "width", kReportWindow, Integer, "779", Width},
      {kReport, "top", kReportWindow, Integer, "0", Top},
      {kReport, "left", kReportWindow, Integer, "0", Left},
      {kReport, "list box width", "vibration_report_form.ListBox1", Integer, "95", Width},

      {kHodogram, "height", kHodogramWindow, Integer, "387", Height},
      {kHodogram, "width", kHodogramWindow, Integer, "524", Width},
      {kHodogram, "top", kHodogramWindow, Integer, "230", Top},
      {kHodogram, "left", kHodogramWindow, Integer, "349", Left},
  };
  // Callers share this one instance; nothing here copies or changes it after construction.
  return keys;
}

}  // namespace tembrix
