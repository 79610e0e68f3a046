// Runs the main window's load request offscreen and prints what it left: the result values, the
// chart captions and the message boxes shown (each answered with its first button). A check of
// the load-process-show pipeline from the command line.
//
// tembrix-probe [--folder DIR] [--set CONTROL=VALUE]... [--select NAME]... [--screenshot FILE.png]
//
// The options are applied in the order given; the load request runs after the last of them.
// CONTROL is a control of the main window or the display dialog by its name; VALUE is the item
// index of a radio group, 0 or 1 for a check box or a speed button (down), the number of a spin
// edit or the text of an edit.
#include <QApplication>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <cctype>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "data/vibration_funct.h"
#include "mainwindow/program_main.h"
#include "mainwindow/vibration_display_filtering_form.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "processing/result_values.h"
#include "vcl/core/conversions.h"
#include "vcl/core/message_sink.h"
#include "vcl/core/number_format.h"
#include "vcl/user_event.h"

namespace tembrix {
namespace {

constexpr const char* kUsage =
    "usage: tembrix-probe [--folder DIR] [--set CONTROL=VALUE]... [--select NAME]... "
    "[--screenshot FILE.png]\n";
constexpr int kValueDigits = 9;

using Control = std::variant<TRadioGroup*, TCheckBox*, TEdit*, TSpeedButton*, TSpinEdit*>;
using ControlTable = std::map<std::string, Control>;

#define TEMBRIX_CONTROL(form, name) \
  { #name, form.name }

ControlTable MainWindowControls(TVibration_Monitoring_Form& f) {
  return {
      TEMBRIX_CONTROL(f, FileType),
      TEMBRIX_CONTROL(f, DataFormat),
      TEMBRIX_CONTROL(f, OriginalVelocityGroupBox),
      TEMBRIX_CONTROL(f, SEG2Sorting),
      TEMBRIX_CONTROL(f, FreeBitGroup),
      TEMBRIX_CONTROL(f, ReportGroupBox),
      TEMBRIX_CONTROL(f, FileOverviewCheck),
      TEMBRIX_CONTROL(f, FileOverviewCheck1),
      TEMBRIX_CONTROL(f, ZoomRadioGroup),
      TEMBRIX_CONTROL(f, MultiSelectData),
      TEMBRIX_CONTROL(f, FilesOverView),
      TEMBRIX_CONTROL(f, SEG2SingleChannel),
      TEMBRIX_CONTROL(f, Seg2IgnoreBlockSize),
      TEMBRIX_CONTROL(f, Seg2IgnoreStringLength),
      TEMBRIX_CONTROL(f, Seg2ControlFormat),
      TEMBRIX_CONTROL(f, Seg2IgnoreStringTerminator),
      TEMBRIX_CONTROL(f, KeepEnteredHeaderValues),
      TEMBRIX_CONTROL(f, FileOverviewMaxTimes),
      TEMBRIX_CONTROL(f, SampleNumberEdit),
      TEMBRIX_CONTROL(f, TimeIncrementEdit),
      TEMBRIX_CONTROL(f, FileHeaderEdit),
      TEMBRIX_CONTROL(f, TraceHeaderEdit),
      TEMBRIX_CONTROL(f, DateLabel),
      TEMBRIX_CONTROL(f, TimeLabel),
      TEMBRIX_CONTROL(f, LocationLabel),
      TEMBRIX_CONTROL(f, ClientLabel),
      TEMBRIX_CONTROL(f, ObserverLabel),
      TEMBRIX_CONTROL(f, CompanyLabel),
      TEMBRIX_CONTROL(f, DeviceLabel),
      TEMBRIX_CONTROL(f, DeviceSerialNoLabel),
      TEMBRIX_CONTROL(f, Note1Label),
      TEMBRIX_CONTROL(f, Note2Label),
      TEMBRIX_CONTROL(f, Note3Label),
      TEMBRIX_CONTROL(f, Note4Label),
      TEMBRIX_CONTROL(f, Note5Label),
      TEMBRIX_CONTROL(f, XComponent),
      TEMBRIX_CONTROL(f, YComponent),
      TEMBRIX_CONTROL(f, ZComponent),
      TEMBRIX_CONTROL(f, VectorSum),
      TEMBRIX_CONTROL(f, AuxComponent),
      TEMBRIX_CONTROL(f, TimeSeries),
      TEMBRIX_CONTROL(f, FFT),
      TEMBRIX_CONTROL(f, SecondChannels),
      TEMBRIX_CONTROL(f, ThirdChannels),
      TEMBRIX_CONTROL(f, FourthChannels),
      TEMBRIX_CONTROL(f, FifthChannels),
      TEMBRIX_CONTROL(f, SixthChannels),
      TEMBRIX_CONTROL(f, SeventhChannels),
      TEMBRIX_CONTROL(f, EighthChannels),
      TEMBRIX_CONTROL(f, DataSpeedOption),
      TEMBRIX_CONTROL(f, Hodogram),
      TEMBRIX_CONTROL(f, Transferfunction),
      TEMBRIX_CONTROL(f, TestSignal),
      TEMBRIX_CONTROL(f, EigenFrequencyAnalysis),
      TEMBRIX_CONTROL(f, Report),
      TEMBRIX_CONTROL(f, ReportOptions),
      TEMBRIX_CONTROL(f, AutoReport),
  };
}

ControlTable DisplayDialogControls(TVibration_Display_Filtering_Form& d) {
  return {
      TEMBRIX_CONTROL(d, DisplayScale),
      TEMBRIX_CONTROL(d, DataRange),
      TEMBRIX_CONTROL(d, VelocityGroupBox),
      TEMBRIX_CONTROL(d, BandpassTaper),
      TEMBRIX_CONTROL(d, RMSTimeRange),
      TEMBRIX_CONTROL(d, KBTimeRange),
      TEMBRIX_CONTROL(d, PeakDataDisplayType),
      TEMBRIX_CONTROL(d, FrequencySpectrumArt),
      TEMBRIX_CONTROL(d, TaperTimeSeries),
      TEMBRIX_CONTROL(d, SpectrumDisplayScale),
      TEMBRIX_CONTROL(d, SpectrumDataRange),
      TEMBRIX_CONTROL(d, YOffsetCorrection),
      TEMBRIX_CONTROL(d, Notchfilter_50Hz),
      TEMBRIX_CONTROL(d, Notchfilter_50Hz_harmonics),
      TEMBRIX_CONTROL(d, Bandpass),
      TEMBRIX_CONTROL(d, ApplyCalibrationFactor),
      TEMBRIX_CONTROL(d, RMSValues),
      TEMBRIX_CONTROL(d, KBValues),
      TEMBRIX_CONTROL(d, KBHighPassCheck),
      TEMBRIX_CONTROL(d, KBHighCutCheck),
      TEMBRIX_CONTROL(d, PeakDataHistogramMaxValue),
      TEMBRIX_CONTROL(d, PeakApplyCalibrationFactor),
      TEMBRIX_CONTROL(d, ColoredData),
      TEMBRIX_CONTROL(d, ShowGrid),
      TEMBRIX_CONTROL(d, YScaleMin),
      TEMBRIX_CONTROL(d, YScaleMax),
      TEMBRIX_CONTROL(d, DataRangeMin),
      TEMBRIX_CONTROL(d, DataRangeMax),
      TEMBRIX_CONTROL(d, DateMinPeakData),
      TEMBRIX_CONTROL(d, TimeMinPeakData),
      TEMBRIX_CONTROL(d, DateMaxPeakData),
      TEMBRIX_CONTROL(d, TimeMaxPeakData),
      TEMBRIX_CONTROL(d, BandpassLow),
      TEMBRIX_CONTROL(d, BandpassHigh),
      TEMBRIX_CONTROL(d, XCalibrationFactor),
      TEMBRIX_CONTROL(d, YCalibrationFactor),
      TEMBRIX_CONTROL(d, ZCalibrationFactor),
      TEMBRIX_CONTROL(d, KBHighPass),
      TEMBRIX_CONTROL(d, KBHighCut),
      TEMBRIX_CONTROL(d, PeakXCalibrationFactor),
      TEMBRIX_CONTROL(d, PeakYCalibrationFactor),
      TEMBRIX_CONTROL(d, PeakZCalibrationFactor),
      TEMBRIX_CONTROL(d, SpectrumYScaleMin),
      TEMBRIX_CONTROL(d, SpectrumYScaleMax),
      TEMBRIX_CONTROL(d, SpectrumDataXMin),
      TEMBRIX_CONTROL(d, SpectrumDataXMax),
      TEMBRIX_CONTROL(d, TaperEdit),
      TEMBRIX_CONTROL(d, PeakDataHistogram),
      TEMBRIX_CONTROL(d, PeakDataDots),
  };
}

#undef TEMBRIX_CONTROL

// Sets the control as code does: its click or change handler runs when the value changes, as
// after the user's action; a speed button runs none.
void SetControl(const Control& control, const std::string& value) {
  struct Setter {
    const std::string& value;
    void operator()(TRadioGroup* group) const { group->SetItemIndex(StrToInt(value)); }
    void operator()(TCheckBox* box) const { box->SetChecked(StrToInt(value) != 0); }
    void operator()(TEdit* edit) const { edit->SetText(value); }
    void operator()(TSpeedButton* button) const { button->SetDown(StrToInt(value) != 0); }
    void operator()(TSpinEdit* edit) const { edit->SetValue(StrToInt(value)); }
  };
  std::visit(Setter{value}, control);
}

struct Option {
  std::string name;
  std::string value;
};

bool ParseArguments(int argc, char* argv[], std::vector<Option>& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name != "--folder" && name != "--set" && name != "--select" && name != "--screenshot") {
      std::cerr << "tembrix-probe: unknown option " << name << "\n" << kUsage;
      return false;
    }
    if (i + 1 >= argc) {
      std::cerr << "tembrix-probe: " << name << " needs a value\n" << kUsage;
      return false;
    }
    options.push_back({name, argv[++i]});
  }
  return true;
}

bool Apply(const Option& option, TVibration_Monitoring_Form& form, const ControlTable& controls) {
  if (option.name == "--folder") {
    if (!form.FolderTree1->SetDirectory(option.value)) {
      std::cerr << "tembrix-probe: no folder " << option.value << "\n";
      return false;
    }
    form.FolderTree1DblClick(form.FolderTree1);
  } else if (option.name == "--set") {
    const size_t equals = option.value.find('=');
    const auto control = controls.find(option.value.substr(0, equals));
    if (equals == std::string::npos || control == controls.end()) {
      std::cerr << "tembrix-probe: no control to set in " << option.value << "\n";
      return false;
    }
    SetControl(control->second, option.value.substr(equals + 1));
  } else if (option.name == "--select") {
    const std::vector<std::string> names = form.ListBox1->Items().ToVector();
    const auto found = std::find(names.begin(), names.end(), option.value);
    if (found == names.end()) {
      std::cerr << "tembrix-probe: " << option.value << " is not listed\n";
      return false;
    }
    const int index = static_cast<int>(found - names.begin());
    if (form.ListBox1->ItemIndex() < 0) form.ListBox1->SetItemIndex(index);
    form.ListBox1->SetSelected(index, true);
  }
  return true;
}

std::string Number(double value) { return FormatGeneral(value, kValueDigits); }

template <size_t N>
void PrintSlots(const char* name, const std::array<double, N>& values) {
  for (size_t slot = 1; slot < N; ++slot) {
    std::cout << name << "[" << slot << "]=" << Number(values[slot]) << "\n";
  }
}

// "error", "information", ...: the box's title in lower case.
std::string MessageKind(TMsgDlgType type) {
  std::string kind = MessageBoxTitle(type);
  std::transform(kind.begin(), kind.end(), kind.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return kind;
}

void PrintResults(const TVibration_Monitoring_Form& form, const MessageRecorder& messages) {
  PrintSlots("PeakValues", PeakValues);
  PrintSlots("PeakTimes", PeakTimes);
  PrintSlots("DominantFrequencies", DominantFrequencies);
  PrintSlots("ZeroCrossingFrequencies", ZeroCrossingFrequencies);
  PrintSlots("MaxDisplacements", MaxDisplacements);
  PrintSlots("MaxAccelerations", MaxAccelerations);
  PrintSlots("KBFMaxima", KBFMaxima);
  PrintSlots("RMSMaxima", RMSMaxima);
  PrintSlots("BandMaxima", BandMaxima);
  std::cout << "NumberOfSamples=" << NumberOfSamples << "\n"
            << "FrequencyIncrement=" << Number(FrequencyIncrement) << "\n"
            << "NumberOfSpectrumValues=" << NumberOfSpectrumValues << "\n"
            << "TimeSeriesMaximum=" << Number(TimeSeriesMaximum) << "\n"
            << "SpectrumMaximum=" << Number(SpectrumMaximum) << "\n";
  const std::pair<const char*, TRChart*> charts[] = {{"XComponentChart", form.XComponentChart},
                                                     {"YComponentChart", form.YComponentChart},
                                                     {"ZComponentChart", form.ZComponentChart},
                                                     {"VectorSumChart", form.VectorSumChart},
                                                     {"AuxComponentChart", form.AuxComponentChart},
                                                     {"XFFTChart", form.XFFTChart},
                                                     {"YFFTChart", form.YFFTChart},
                                                     {"ZFFTChart", form.ZFFTChart},
                                                     {"AuxFFTChart", form.AuxFFTChart}};
  for (const auto& [name, chart] : charts) {
    std::cout << "caption." << name << "=" << chart->Caption() << "\n";
  }
  for (const MessageRecorder::Entry& entry : messages.Entries()) {
    std::cout << "message=" << MessageKind(entry.type) << ":" << entry.text << "\n";
  }
}

int Probe(int argc, char* argv[]) {
  std::vector<Option> options;
  if (!ParseArguments(argc, argv, options)) return 2;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  SetUpLook();
  MessageRecorder messages;
  CreateAllWindows();
  TVibration_Monitoring_Form& form = *Vibration_Monitoring_Form;
  ControlTable controls = MainWindowControls(form);
  controls.merge(DisplayDialogControls(*Vibration_Display_Filtering_Form));

  int exitCode = 0;
  std::string screenshot;
  for (const Option& option : options) {
    if (option.name == "--screenshot") screenshot = option.value;
    // A value that is no number ends the probe as it ends the user's action, with its error box.
    bool applied = false;
    if (!RunUserEvent([&] { applied = Apply(option, form, controls); }) || !applied) {
      exitCode = 2;
      break;
    }
  }
  if (exitCode == 0) {
    form.FormResize(&form);
    RunUserEvent([&] { form.ListBox1DblClick(form.LoadButton); });
    PrintResults(form, messages);
    if (!screenshot.empty() && !form.grab().save(QString::fromStdString(screenshot))) {
      std::cerr << "tembrix-probe: cannot write " << screenshot << "\n";
      exitCode = 1;
    }
  } else {
    for (const MessageRecorder::Entry& entry : messages.Entries()) {
      std::cerr << "tembrix-probe: " << entry.text << "\n";
    }
  }
  DestroyAllWindows();
  return exitCode;
}

}  // namespace
}  // namespace tembrix

int main(int argc, char* argv[]) { return tembrix::Probe(argc, argv); }
