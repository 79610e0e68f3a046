// Drives the program's windows offscreen from the command line and prints what they show: a check
// of any window without a user. It starts the program as a user does (the settings are read when
// the main window is shown), applies the options in the order given, and prints the result values,
// the chart captions, the controls asked for, and every message box and dialog with its answer.
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/vibration_funct.h"
#include "mainwindow/program_main.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "processing/chart_list.h"
#include "processing/result_values.h"
#include "tests/tools/probe_answers.h"
#include "tests/tools/probe_controls.h"
#include "vcl/clipboard.h"
#include "vcl/control_names.h"
#include "vcl/core/conversions.h"
#include "vcl/core/number_format.h"
#include "vcl/printer.h"
#include "vcl/user_event.h"
#include "vcl/window_on_demand.h"

namespace tembrix::probe {
namespace {

// Printed alone when --help is the only argument, and after the error line of an unknown option or
// a missing value. The text is not built from kOptions, so an option added there must be described
// here as well.
constexpr const char* kUsage = R"(usage: tembrix-probe [OPTION]...   (--help: this text)
  --home DIR                   program directory of the run (settings, report language, curves,
                               logo); without it an empty temporary one
  --folder DIR                 chooses the project folder as a double click on it does
  --set [Window.]Control=VALUE sets a control as code does (its handler runs when it changes)
  --select NAME                selects NAME in the file list
  --click [Window.]Control[=ITEM]
                               a user's click (on item ITEM of a radio group or list; on a
                               chart with the right button when ITEM is "right")
  --dblclick [Window.]Control[=ROW]
                               a user's double click on a list's or table's row (default: the
                               chosen one), or on a folder tree (ROW: the folder to choose)
  --load                       the load request of the selected entries
  --answer VALUE               answer of the next box or dialog: yes, no, ok, cancel, a file name,
                               a text, NAME,SIZE of a font, a colour number
  --pdf FILE                   every print job of the run goes to FILE, with no print dialog
  --wait SECONDS               lets the program run on its own for SECONDS (timers such as the
                               automatic report's scans fire)
  --copy FROM=TO               copies the file FROM to TO at this point of the run, as a monitor
                               writing into a watched folder does
  --scan                       runs one scan of the automatic report now, as its timer does
  --close                      closes the main window as a user does (the settings are written)
  --print [Window.]Control     prints the control's state at the end
  --clipboard                  prints the clipboard's text at the end
  --clipboard-image FILE.png   writes the clipboard's picture at the end
  --screenshot [Window=]FILE.png
                               a picture of the window (default: the main window) at the end
The options run in the order given. Without --load, --click or --dblclick the load request runs
after the last option. A bare control name is looked for in the main window, then in the display
dialog.
)";
constexpr int kValueDigits = 9;
// Upper bound in seconds for --wait. WaitMilliseconds rejects anything above it, so the
// milliseconds it hands to QTimer stay at most 3,600,000, well inside an int.
constexpr double kLongestWait = 3600;

// One accepted option; hasValue makes ParseArguments take the following argument as its value.
struct OptionSpec {
  const char* name;
  bool hasValue;
};
// Searched by exact name for each argument. "--help" is not listed, so Probe accepts it only as
// the sole argument and ParseArguments rejects it anywhere else.
constexpr OptionSpec kOptions[] = {{"--home", true},       {"--folder", true},
                                   {"--set", true},        {"--select", true},
                                   {"--click", true},      {"--dblclick", true},
                                   {"--load", false},      {"--answer", true},
                                   {"--pdf", true},        {"--wait", true},
                                   {"--copy", true},       {"--scan", false},
                                   {"--close", false},     {"--print", true},
                                   {"--clipboard", false}, {"--clipboard-image", true},
                                   {"--screenshot", true}};

// A parsed option in command-line order; value stays empty for options declared without one.
struct Option {
  std::string name;
  std::string value;
};

// Walks argv from index 1 and stops at the first bad argument, so options may already hold the
// earlier ones when it returns false. A value-taking option takes the next argument whatever it
// looks like: "--set --load" makes "--load" the value of --set.
bool ParseArguments(int argc, char* argv[], std::vector<Option>& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    const OptionSpec* spec = nullptr;
    for (const OptionSpec& known : kOptions) {
      if (name == known.name) spec = &known;
    }
    if (spec == nullptr) {
      std::cerr << "tembrix-probe: unknown option " << name << "\n" << kUsage;
      return false;
    }
    // The value is missing only when the option is the last argument.
    if (spec->hasValue && i + 1 >= argc) {
      std::cerr << "tembrix-probe: " << name << " needs a value\n" << kUsage;
      return false;
    }
    // The ++i inside the call skips the consumed value on the next turn of the loop.
    options.push_back({name, spec->hasValue ? argv[++i] : ""});
  }
  return true;
}

// "NAME=VALUE" split at the first '='; the value is empty without one.
std::pair<std::string, std::string> SplitAssignment(const std::string& text) {
  // Only the first '=' splits, so the value may contain more: "Form.Edit=a=b" gives ("Form.Edit",
  // "a=b").
  const size_t equals = text.find('=');
  if (equals == std::string::npos) return {text, ""};
  return {text.substr(0, equals), text.substr(equals + 1)};
}

// Runs `action` on the control named `path` as a user event; its error text, if any.
template <typename Action>
std::string OnControl(const std::string& path, Action action) {
  QObject* control = FindProbeControl(path);
  // An unknown control is reported before any user event runs.
  if (control == nullptr) return "no control " + path;
  std::string problem;
  // When RunUserEvent reports false, the assignment to problem never happened, so the generic text
  // is used. A text returned by the action is passed on as it is.
  if (!RunUserEvent([&] { problem = action(*control); }) && problem.empty()) {
    problem = "the action on " + path + " raised an error";
  }
  return problem;
}

// Looks up the entry by its exact text. The item index is set only when none is current, so the
// first --select of a run decides the current entry and later ones only mark theirs selected.
std::string SelectListEntry(TVibration_Monitoring_Form& form, const std::string& name) {
  const int index = form.ListBox1->Items().IndexOf(name);
  if (index < 0) return name + " is not listed";
  if (form.ListBox1->ItemIndex() < 0) form.ListBox1->SetItemIndex(index);
  form.ListBox1->SetSelected(index, true);
  return "";
}

// Parses with TryStrToFloat, so only point decimals are accepted. Negative values and values above
// kLongestWait give no result, and the conversion truncates: "1.5" gives 1500, "0.0004" gives 0.
std::optional<int> WaitMilliseconds(const std::string& seconds) {
  double value = 0;
  if (!TryStrToFloat(seconds, value) || !(value >= 0 && value <= kLongestWait)) return {};
  return static_cast<int>(value * 1000);
}

// Applies one option of the run; its error text, empty when it worked.
std::string Apply(const Option& option, TVibration_Monitoring_Form& form, ProbeAnswers& answers) {
  if (option.name == "--folder") {
    // A folder the tree cannot show stops the run before the double-click handler can act on a
    // stale choice.
    if (!form.FolderTree1->SetDirectory(option.value)) return "no folder " + option.value;
    RunUserEvent([&] { form.FolderTree1DblClick(form.FolderTree1); });
  } else if (option.name == "--set") {
    const auto [path, value] = SplitAssignment(option.value);
    // The check runs on the whole text, so "--set Edit1" is refused rather than setting Edit1 to
    // an empty value.
    if (option.value.find('=') == std::string::npos) return "no value to set in " + option.value;
    return OnControl(path, [&](QObject& control) { return SetControl(control, value); });
  } else if (option.name == "--select") {
    return SelectListEntry(form, option.value);
  } else if (option.name == "--click") {
    const auto [path, item] = SplitAssignment(option.value);
    // The control runs its handler as a user event itself: an error there shows its box.
    return OnControl(path, [&](QObject& control) { return ClickControl(control, item); });
  } else if (option.name == "--dblclick") {
    const auto [path, row] = SplitAssignment(option.value);
    return OnControl(path, [&](QObject& control) { return DoubleClickControl(control, row); });
  } else if (option.name == "--load") {
    // LoadButton is passed as the sender to the list's double-click handler, so --load and a
    // double click on the list go through the same code.
    RunUserEvent([&] { form.ListBox1DblClick(form.LoadButton); });
  } else if (option.name == "--answer") {
    // Only queued here, so an --answer must come before the option that opens its box or dialog.
    answers.Queue(option.value);
  } else if (option.name == "--wait") {
    const std::optional<int> milliseconds = WaitMilliseconds(option.value);
    if (!milliseconds) return "no number of seconds: " + option.value;
    // A nested event loop keeps timers and posted events running during the wait; the single-shot
    // timer owned by the loop ends it.
    QEventLoop loop;
    QTimer::singleShot(*milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
  } else if (option.name == "--copy") {
    const auto [from, to] = SplitAssignment(option.value);
    std::error_code error;
    // overwrite_existing lets a run copy to the same target more than once. The error_code
    // overload reports a failure through error instead of throwing.
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    if (error) return "cannot copy " + from + " to " + to + ": " + error.message();
  } else if (option.name == "--scan") {
    // A scan is refused unless the automatic report is running, so --scan cannot start one.
    if (!form.AutoReportRunning()) return "the automatic report is not running";
    RunUserEvent([&] { form.AutoReportScan(); });
  } else if (option.name == "--close") {
    form.UserClose();
  }
  return "";
}

std::string Number(double value) { return FormatGeneral(value, kValueDigits); }

// Index 0 is never printed: the lines run from name[1] to name[N-1], matching arrays indexed by
// component number.
template <size_t N>
void PrintResultArray(const char* name, const std::array<double, N>& values) {
  for (size_t index = 1; index < N; ++index) {
    std::cout << name << "[" << index << "]=" << Number(values[index]) << "\n";
  }
}

// The results of the record shown, each at its component's number.
template <class Values>
Values ResultColumn(const std::function<double(Component)>& value) {
  Values values{};
  for (const Component component : kAllComponents) {
    if (static_cast<size_t>(component) < values.size()) values[component] = value(component);
  }
  return values;
}

// Reads the results of the global main window and the global sample and spectrum counts, so it
// gives the state after the last load of the run.
void PrintResults() {
  const RunResults& results = Vibration_Monitoring_Form->ShownResults();
  const auto trace = [&results](Component c) -> const TraceResults& { return results.traces[c]; };
  PrintResultArray("PeakValues", ResultColumn<FiveResultValues>(
                                     [&](Component c) { return std::fabs(trace(c).peak.value); }));
  PrintResultArray("PeakTimes",
                   ResultColumn<FiveResultValues>([&](Component c) { return trace(c).peakTime; }));
  PrintResultArray("DominantFrequencies", ResultColumn<FourResultValues>([&](Component c) {
                     return results.DominantFrequency(c);
                   }));
  PrintResultArray("ZeroCrossingFrequencies", ResultColumn<FourResultValues>([&](Component c) {
                     return trace(c).wave.zeroCrossingFrequency;
                   }));
  PrintResultArray("MaxDisplacements", ResultColumn<FourResultValues>([&](Component c) {
                     return trace(c).wave.displacement;
                   }));
  PrintResultArray("MaxAccelerations", ResultColumn<FourResultValues>([&](Component c) {
                     return trace(c).wave.acceleration;
                   }));
  PrintResultArray("KBFMaxima", results.kbfMaxima);
  PrintResultArray("RMSMaxima", results.rmsMaxima);
  // Without band maxima, default-constructed values are printed, so the output always has the same
  // lines.
  PrintResultArray("BandMaxima", results.bandMaxima.value_or(BandMaximaValues{}));
  std::cout << "NumberOfSamples=" << NumberOfSamples << "\n"
            << "FrequencyIncrement=" << Number(FrequencyIncrement) << "\n"
            << "NumberOfSpectrumValues=" << NumberOfSpectrumValues << "\n"
            << "TimeSeriesMaximum=" << Number(TimeSeriesMaximum) << "\n"
            << "SpectrumMaximum=" << Number(SpectrumMaximum) << "\n";
  // One caption line for each chart in kCharts, looked up by the chart's name as --print would.
  for (const ChartDescription& chart : kCharts) {
    const auto* drawn = dynamic_cast<TRChart*>(FindProbeControl(std::string(chart.name)));
    std::cout << "caption." << chart.name << "=" << drawn->Caption() << "\n";
  }
}

// Each box or dialog shown during the run becomes two lines, its kind and text followed by the
// answer it got, in the order ProbeAnswers recorded them.
void PrintShownBoxes(const ProbeAnswers& answers, std::ostream& out) {
  for (const ProbeAnswers::Shown& shown : answers.ShownBoxes()) {
    const char* what = shown.messageBox ? "message" : "dialog";
    out << what << "=" << shown.kind << ":" << shown.text << "\n"
        << what << ".answer=" << shown.answer << "\n";
  }
}

// The outputs asked for at the end of the run; false when one could not be made.
bool WriteOutputs(const std::vector<Option>& options) {
  bool written = true;
  for (const Option& option : options) {
    if (option.name == "--print") {
      if (const QObject* control = FindProbeControl(option.value)) {
        PrintControl(option.value, *control, std::cout);
      } else {
        std::cerr << "tembrix-probe: no control " << option.value << "\n";
        written = false;
      }
    } else if (option.name == "--clipboard") {
      // Splitting keeps empty parts, so an empty clipboard still prints one bare "clipboard="
      // line.
      const QStringList lines = QString::fromStdString(ClipboardText()).split('\n');
      for (const QString& line : lines) std::cout << "clipboard=" << line.toStdString() << "\n";
    } else if (option.name == "--clipboard-image") {
      const QImage picture = ClipboardImage();
      // A missing picture is reported without any file being written.
      if (picture.isNull() || !picture.save(QString::fromStdString(option.value))) {
        std::cerr << "tembrix-probe: no clipboard picture written to " << option.value << "\n";
        written = false;
      }
    } else if (option.name == "--screenshot") {
      // Whether a window is named is checked before the split: "Settings_Form=s.png" shoots that
      // window into s.png, while "main.png" shoots the main window.
      const bool named = option.value.find('=') != std::string::npos;
      const auto [window, file] = SplitAssignment(option.value);
      // The named window is made first, so FindWindow can find it.
      if (named) MakeWindowOnDemand(window);
      QWidget* shown = FindWindow(named ? window : "Vibration_Monitoring_Form");
      const std::string& path = named ? file : option.value;
      // Charts replot on the next turn of the event loop; the picture shows them as a user would.
      QCoreApplication::sendPostedEvents();
      if (shown == nullptr || !shown->grab().save(QString::fromStdString(path))) {
        std::cerr << "tembrix-probe: cannot write " << path << "\n";
        written = false;
      }
    }
  }
  return written;
}

// Any --click or --dblclick counts, even on a control that does not load, so the implicit load of
// Probe is skipped for them too.
bool RunsALoad(const std::vector<Option>& options) {
  for (const Option& option : options) {
    if (option.name == "--load" || option.name == "--click" || option.name == "--dblclick") {
      return true;
    }
  }
  return false;
}

// The last value given for `name`, or "".
std::string LastValue(const std::vector<Option>& options, const std::string& name) {
  std::string value;
  for (const Option& option : options) {
    if (option.name == name) value = option.value;
  }
  return value;
}

// Exit codes: 0 when everything worked, 1 when an end output could not be written, 2 for a bad
// command line, a failed option or a problem reported by the answers. Options run before any
// output is printed.
int Probe(int argc, char* argv[]) {
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::cout << kUsage;
    return 0;
  }
  std::vector<Option> options;
  if (!ParseArguments(argc, argv, options)) return 2;
  // Must happen before the QApplication is built; a platform chosen by the caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Without --home the run starts as a first run does, and writes nothing that outlives it.
  const QTemporaryDir emptyHome;
  std::string home = LastValue(options, "--home");
  if (home.empty()) home = emptyHome.path().toStdString();
  // Set before the application and the windows exist, so they see it from the start.
  qputenv("TEMBRIX_HOME", QByteArray::fromStdString(home));
  // Given "" when no --pdf appears.
  PrintEveryJobToPdf(LastValue(options, "--pdf"));

  QApplication application(argc, argv);
  SetUpLook();
  ProbeAnswers answers;
  CreateAllWindows();
  TVibration_Monitoring_Form& form = *Vibration_Monitoring_Form;
  RunUserEvent([&] { form.Show(); });

  int exitCode = 0;
  // The first failing option ends the run. The later options are never applied, and the boxes
  // shown so far go to the error stream to show where it stopped.
  for (const Option& option : options) {
    const std::string problem = Apply(option, form, answers);
    if (!problem.empty()) {
      std::cerr << "tembrix-probe: " << option.name << " " << option.value << ": " << problem
                << "\n";
      PrintShownBoxes(answers, std::cerr);
      exitCode = 2;
      break;
    }
  }
  if (exitCode == 0) {
    // Only when no option ran a load, click or double click do the form's resize handler and then
    // the load request run, in that order.
    if (!RunsALoad(options)) {
      form.FormResize(&form);
      RunUserEvent([&] { form.ListBox1DblClick(form.LoadButton); });
    }
    PrintResults();
    PrintShownBoxes(answers, std::cout);
    // A failed output gives 1, but a problem from the answers sets 2 afterwards and so outranks
    // it.
    if (!WriteOutputs(options)) exitCode = 1;
    for (const std::string& problem : answers.Problems()) {
      std::cerr << "tembrix-probe: " << problem << "\n";
      exitCode = 2;
    }
  }
  // The windows are destroyed while the QApplication still exists.
  DestroyAllWindows();
  return exitCode;
}

}  // namespace
}  // namespace tembrix::probe

int main(int argc, char* argv[]) { return tembrix::probe::Probe(argc, argv); }
