// The settings file through the windows: a program start reads it when the main window is shown,
// closing the main window writes it.
#include "mainwindow/settings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/vibration_eigenfrequencyanalysis_form.h"
#include "analysis/vibration_hodogram_form.h"
#include "analysis/vibration_inputparameters_form.h"
#include "analysis/vibration_report_form.h"
#include "analysis/vibration_reportoptions_form.h"
#include "analysis/vibration_testsignal_form.h"
#include "analysis/vibration_transferfunction_form.h"
#include "data/data_formats.h"
#include "forms/radio_items.h"
#include "mainwindow/settings_keys.h"
#include "mainwindow/vibration_about_form.h"
#include "processing/compliance_curves.h"
#include "processing/kb_rms.h"
#include "tests/mainwindow/scratch_home.h"
#include "tests/mainwindow/seg2_project.h"
#include "tests/vcl/core/file_size_limit.h"
#include "vcl/control_names.h"
#include "vcl/control_values.h"
#include "vcl/edit.h"

namespace tembrix {
namespace {

class Settings : public testing::Seg2ProjectTest {
 protected:
  std::string Home() const { return home_.Path(); }
  std::string SettingsFile() const { return Home() + kSettingsFileName; }
  std::string CurveFile() const { return Home() + kComplianceCurveFileName; }
  // A curve file of the curves "clay" and "rock", items 1 and 2 of the list.
  void WriteClayAndRock() const {
    std::filesystem::remove(CurveFile());
    ASSERT_TRUE(AppendComplianceCurve(CurveFile(), "clay", ParseComplianceLines({"1 1 2 2"})));
    ASSERT_TRUE(AppendComplianceCurve(CurveFile(), "rock", ParseComplianceLines({"5 7 9 11"})));
  }
  // The box of a stored value that is not used.
  std::string BadValueReport(const std::string& problem, const std::string& section,
                             const std::string& key) const {
    return problem + "\n" + SettingsFile() + "\n[" + section + "] " + key + ": its default is used";
  }

  void Start() { form->Show(); }
  void Close() { form->UserClose(); }
  // Closes the program and starts it again with fresh windows.
  void Restart() {
    Close();
    DestroyAllWindows();
    ResetCurrentMeasurement();
    ResetResultValues();
    ResetSharedFonts();
    messages.Clear();
    CreateAllWindows();
    form = Vibration_Monitoring_Form;
    dialog = Vibration_Display_Filtering_Form;
    Start();
  }

  void WriteSettings(const std::string& text) {
    std::ofstream(SettingsFile(), std::ios::binary) << text;
  }
  std::string ReadSettings() const {
    std::ifstream file(SettingsFile(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // The file's lines without their CR LF.
  std::vector<std::string> SettingsLines() const {
    std::vector<std::string> lines;
    std::istringstream text(ReadSettings());
    for (std::string line; std::getline(text, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

 private:
  testing::ScratchHome home_;
};

// The file a first run writes, as the defaults of the stored controls give it; "*" stands for a
// window position that the window system chooses.
constexpr const char* kFirstRunFile = R"([global settings]
project directory=HOME
file type=0
data format=0

[main menu]
width=1198
height=605
left=*
top=*
folder tree width=119
list box width=183
seg2 one channel=0
original dimension=1
original SEG2-sorting=0
original SEG2-IgnoreBlockSize=-1
original SEG2-IgnoreStringLength=0
original SEG2-ControlFormat=0
original SEG2-IgnoreStringTerminator=0
original free samples=
original free timeincrement=
original free fileheader=
original free traceheader=
original free format=0

[data menu]
height=655
width=603
top=*
left=*
kb calculation=0
kb high pass=-1
kb high cut=-1
kb time range=0
RMS calculation=0
RMS calculation timerange=0
colored data=0
show grid=0
peak data display type=0
peak data dots=1
peak data histogram=1
display scale=0
display scale amp min=
display scale amp max=
spectrum display scale=0
spectrum display scale amp min=
spectrum display scale amp max=
calibration factor=0
XCalibration=
YCalibration=
ZCalibration=
working dimension=1
peak calibration factor=0
peak XCalibration=
peak YCalibration=
peak ZCalibration=
taper width=10

[report options menu]
report title=Report
event report title=Event Report
FFT report title=FFT Report
number of decimals=2
frequency number of decimals=1
read language file=0
view FFT frequency=-1
view ZC frequency=-1
view max displacement=-1
view max acceleration=-1
displacement low corner=
acceleration high corner=
view values within timeseries=0
view values within FFT=0
scale timeseries FFT=0
show compliance=-1
compliance type=0
compliance style=0
compliance pen size=1
compliance color=-16777208
compliance curves=0
compliance symbols=0
compliance symbols colored=-1
line 1 - hor.vibration=0
line 1/2 - ver.vibration=0
line 2 - hor.vibration=0
line 3 - hor.vibration=0
DIN 4150/3 color=-16777208
DIN 4150/3 style=0
DIN 4150/3 pen size=1
logo view=0
logo position=0
logo size=100
height=490
width=554
top=*
left=*
autoreport delay=2

[report menu]
height=518
width=779
top=*
left=*
list box width=95

[hodogram menu]
height=387
width=524
top=230
left=349

[fonts]
main caption name=Tahoma
main caption size=8
main caption color=-16777208
main caption style=
main axis name=Tahoma
main axis size=8
main axis color=-16777208
main axis style=
report compliance name=Tahoma
report compliance size=8
report compliance color=-16777208
report compliance style=
report header name=Tahoma
report header size=8
report header color=-16777208
report header style=
report caption name=Tahoma
report caption size=7
report caption color=-16777208
report caption style=
report axis name=Tahoma
report axis size=7
report axis color=-16777208
report axis style=)";

// The windows that the program makes when they are first reached, the report window last.
std::vector<TForm*> MakeEveryWindow() {
  return {&*vibration_reportoptions_form,
          &*vibration_inputparameters_form,
          &*Vibration_Hodogram_form,
          &*vibration_transferfunction_form,
          &*Vibration_about_form,
          &*vibration_testsignal_form,
          &*vibration_EigenFrequencyAnalysis_form,
          &*vibration_report_form};
}

// The tool windows whose keys the file holds, when they have been made.
std::vector<TForm*> StoringToolWindows() {
  return {vibration_reportoptions_form.IfMade(), vibration_report_form.IfMade(),
          Vibration_Hodogram_form.IfMade()};
}

// Whatever windows a first run made, its close writes all seven sections, every key in order, the
// windows never made with their design values.
TEST_F(Settings, AFirstRunWritesEverySectionAndKeyInOrderWhateverWindowsItMade) {
  for (const bool everyWindow : {false, true}) {
    SCOPED_TRACE(everyWindow ? "every window made" : "no tool window made");
    std::filesystem::remove(SettingsFile());
    Restart();
    EXPECT_EQ(form->FolderTree1->Directory(), Home());
    EXPECT_EQ(form->ListBox1->Items().Count(), 0);
    EXPECT_TRUE(messages.Entries().empty());
    if (everyWindow) MakeEveryWindow();
    if (!everyWindow) {
      for (const TForm* window : StoringToolWindows()) EXPECT_EQ(window, nullptr);
    }
    Close();
    EXPECT_FALSE(form->Visible());

    std::vector<std::string> expected;
    std::istringstream golden(kFirstRunFile);
    for (std::string line; std::getline(golden, line);) expected.push_back(line);
    const std::vector<std::string> written = SettingsLines();
    ASSERT_EQ(written.size(), expected.size()) << ReadSettings();
    for (size_t i = 0; i < written.size(); ++i) {
      std::string line = expected[i];
      if (line.ends_with("=HOME")) line.replace(line.size() - 4, 4, Home());
      if (line.ends_with("=*")) {
        EXPECT_TRUE(written[i].starts_with(line.substr(0, line.size() - 1))) << written[i];
      } else {
        EXPECT_EQ(written[i], line);
      }
    }
  }
}

// What a freshly made control shows for `key`, as the file would hold it.
std::string FreshValue(const SettingsKey& key, QObject& control) {
  TControl& part = *AsControl(&control);
  switch (key.property) {
    case BoundProperty::Width:
      return std::to_string(part.Width());
    case BoundProperty::Height:
      return std::to_string(part.Height());
    case BoundProperty::Left:
      return std::to_string(part.Left());
    case BoundProperty::Top:
      return std::to_string(part.Top());
    case BoundProperty::FontColour:
      return std::to_string(part.Font().Color());
    case BoundProperty::Value:
    case BoundProperty::ProjectFolder:
      break;
  }
  return ValueText(control);
}

// The items of a radio group or combo box, -1 for another control.
int DesignItemCount(QObject& control) {
  if (auto* group = dynamic_cast<TRadioGroup*>(&control)) return group->Items().Count();
  if (auto* box = dynamic_cast<TComboBox*>(&control)) return box->Items().Count();
  return -1;
}

// A key whose control is missing is a misspelt name; a key whose form or design value differs
// from its control's would make a window never made store another value than it would show.
TEST_F(Settings, EveryKeyFindsItsControlWithItsFormAndDesignValue) {
  MakeEveryWindow();
  for (const SettingsKey& key : SettingsKeys()) {
    SCOPED_TRACE(std::string(key.section) + ": " + key.key);
    QObject* control = FindControl(key.control);
    ASSERT_NE(control, nullptr);
    if (key.property == BoundProperty::Value) {
      const auto* box = dynamic_cast<const TCheckBox*>(control);
      if (box != nullptr) {
        EXPECT_EQ(key.form, ValueForm::Boolean);
      } else if (dynamic_cast<const TEdit*>(control) != nullptr) {
        EXPECT_TRUE(key.form == ValueForm::Text || key.form == ValueForm::DecimalText ||
                    key.form == ValueForm::IntegerText);
      } else {
        EXPECT_EQ(key.form, ValueForm::Integer);
      }
      if (key.keyIsCaption) {
        EXPECT_EQ(box->Caption(), key.key);
      }
      // Every item index knows how many items its control offers at design.
      const int items = DesignItemCount(*control);
      EXPECT_EQ(key.choices != ChoiceList::None, items >= 0);
      if (key.choices == ChoiceList::Fixed) {
        EXPECT_EQ(key.choiceCount, items);
      }
      if (key.choices == ChoiceList::DataFormats) {
        EXPECT_EQ(items, static_cast<int>(DataFormats(DataKind::kWave).size()));
      }
    }
    if (key.property == BoundProperty::ProjectFolder) continue;  // the tree's own choice
    EXPECT_EQ(FreshValue(key, *control), key.defaultValue);
  }
}

TEST_F(Settings, StoredValuesComeBackIdentical) {
  std::filesystem::create_directory(Home() + "project");
  std::ofstream(Home() + "project/one.sgy") << "x";
  Start();
  form->FolderTree1->SetDirectory(Home() + "project");
  form->FileType->SetItemIndex(kPeakDataItem);
  form->DataFormat->SetItemIndex(-1);
  form->SEG2SingleChannel->SetChecked(true);
  form->Seg2IgnoreBlockSize->SetChecked(false);
  form->TimeIncrementEdit->SetText("0.5");
  form->SetWidth(1000);
  form->Panel1->SetWidth(200);
  dialog->TaperEdit->SetValue(250);
  dialog->KBTimeRange->SetItemIndex(static_cast<int>(KBTimeRange::kWindow125ms));
  dialog->XCalibrationFactor->SetText("1.25");
  dialog->SetBounds(30, 40, 650, 700);
  MainCaptionFont.SetName("Courier");
  MainCaptionFont.SetSize(12);
  MainCaptionFont.SetColor(RGBColor(10, 20, 30));
  MainCaptionFont.SetStyle({.Bold = true});
  ReportAxisFont.SetColor(clWindowText);
  Close();
  const std::string first = ReadSettings();

  Restart();
  EXPECT_EQ(form->FolderTree1->Directory(), Home() + "project/");
  EXPECT_EQ(form->FileType->ItemIndex(), kPeakDataItem);
  EXPECT_EQ(form->DataFormat->ItemIndex(), -1);
  EXPECT_TRUE(form->SEG2SingleChannel->Checked());
  EXPECT_FALSE(form->Seg2IgnoreBlockSize->Checked());
  EXPECT_EQ(form->TimeIncrementEdit->Text(), "0.5");
  EXPECT_EQ(form->Width(), 1000);
  EXPECT_EQ(form->Panel1->Width(), 200);
  EXPECT_EQ(dialog->TaperEdit->Value(), 250);
  EXPECT_EQ(dialog->KBTimeRange->ItemIndex(), static_cast<int>(KBTimeRange::kWindow125ms));
  EXPECT_EQ(dialog->XCalibrationFactor->Text(), "1.25");
  EXPECT_EQ(dialog->Left(), 30);
  EXPECT_EQ(dialog->Top(), 40);
  EXPECT_EQ(dialog->Width(), 650);
  EXPECT_EQ(dialog->Height(), 700);
  EXPECT_EQ(MainCaptionFont.Name(), "Courier");
  EXPECT_EQ(MainCaptionFont.Size(), 12);
  EXPECT_EQ(MainCaptionFont.Color(), RGBColor(10, 20, 30));
  EXPECT_TRUE(MainCaptionFont.Style().Bold);
  // The charts got the stored fonts at start.
  EXPECT_EQ(form->YFFTChart->Font().Name(), "Courier");
  Close();
  EXPECT_EQ(ReadSettings(), first);
}

// A tool window is made when it is first reached: then it gets its stored values, and a session
// that never reached it keeps them in the file.
// A tool window is made when it is first reached: then it gets the values read at start, even
// when the file changed meanwhile, and a session that never reached it keeps them in the file.
TEST_F(Settings, AWindowMadeLaterGetsTheValuesReadAtStartAndKeepsThemUntilThen) {
  WriteSettings(
      "[report options menu]\r\nreport title=Site A\r\n[hodogram menu]\r\nheight=300\r\n");
  Start();
  EXPECT_EQ(vibration_reportoptions_form.IfMade(), nullptr);
  Close();
  const std::vector<std::string> lines = SettingsLines();
  for (const char* line : {"report title=Site A", "height=300"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }

  Restart();
  WriteSettings("[report options menu]\r\nreport title=edited meanwhile\r\n");
  EXPECT_EQ(vibration_reportoptions_form->ReportTitle->Text(), "Site A");
  EXPECT_EQ(Vibration_Hodogram_form->Height(), 300);
}

// A value a user may have stored for a key of a tool window, other than its design value.
std::string StoredToolValue(const SettingsKey& key) {
  switch (key.property) {
    case BoundProperty::Left:
      return "2500";  // on a second screen, not attached now
    case BoundProperty::Top:
      return "-900";
    case BoundProperty::Width:
    case BoundProperty::Height:
      return "350";
    default:
      break;
  }
  if (key.choices == ChoiceList::Fixed) return std::to_string(key.choiceCount - 1);
  switch (key.form) {
    case ValueForm::Boolean:
      return std::string(key.defaultValue) == "0" ? "-1" : "0";
    case ValueForm::Integer:
      return std::string(key.defaultValue) == "2" ? "3" : "2";
    case ValueForm::DecimalText:
    case ValueForm::IntegerText:
      return "2.5";
    case ValueForm::Text:
      break;
  }
  return "Site " + std::string(key.key);
}

bool IsToolWindowKey(const SettingsKey& key) {
  const std::string window = std::string(key.control).substr(0, std::string(key.control).find('.'));
  return window != "Vibration_Monitoring_Form" && window != "Vibration_Display_Filtering_Form";
}

// A run that loads a record and follows the mouse over the charts shows no tool window: every key
// the file holds for them comes back as it was, "compliance curves=2" also while the curve file
// is away (a share not mounted), and so do keys and sections the program does not know.
TEST_F(Settings, ARunThatShowsNoToolWindowWritesTheirStoredKeysBackUnchanged) {
  std::vector<std::pair<std::string, std::string>> stored;  // section, line
  std::string text;
  std::string section;
  for (const SettingsKey& key : SettingsKeys()) {
    if (!IsToolWindowKey(key)) continue;
    if (key.section != section) {
      section = key.section;
      text += "[" + section + "]\r\n";
    }
    const std::string line = std::string(key.key) + "=" + StoredToolValue(key);
    stored.emplace_back(section, line);
    text += line + "\r\n";
  }
  text += "remark=kept\r\n[other program]\r\nkey=value\r\n";
  WriteSettings(text);

  Start();
  WriteSeg2("rec.seg2", {{0, 1, 2, 1}, {0, 2, 1, 0}, {1, 0, 1, 2}});
  OpenProject();
  Load("rec.seg2");
  ASSERT_EQ(NumberOfSamples, 4);
  for (TRChart* chart : {form->XComponentChart, form->VectorSumChart, form->XFFTChart}) {
    chart->UserMouseMove(chart->PlotRect().center());
  }
  QCoreApplication::sendPostedEvents();
  // The run read the report options, which made their window, but showed it not.
  EXPECT_FALSE(vibration_reportoptions_form.Visible());
  EXPECT_EQ(Vibration_Hodogram_form.IfMade(), nullptr);
  EXPECT_EQ(vibration_report_form.IfMade(), nullptr);
  // The only box says that the chosen curve's file is away.
  ASSERT_EQ(messages.Entries().size(), 1u);
  EXPECT_TRUE(MessageTexts()[0].starts_with("the compliance curve file cannot be read"));
  Close();

  std::set<std::pair<std::string, std::string>> written;
  section.clear();
  for (const std::string& line : SettingsLines()) {
    if (line.starts_with("[")) section = line.substr(1, line.size() - 2);
    written.emplace(section, line);
  }
  for (const auto& line : stored)
    EXPECT_TRUE(written.contains(line)) << line.first << ": " << line.second;
  EXPECT_TRUE(written.contains({"hodogram menu", "remark=kept"}));
  EXPECT_TRUE(written.contains({"other program", "key=value"}));
}

// A query on a tool window answers without making it: a component button and the display
// dialog's update close the report window only when it is open, and opening the transfer function
// releases the eigenfrequency analysis only when that is open.
TEST_F(Settings, QueriesOnToolWindowsNeverMadeLeaveThemNotMade) {
  Start();
  form->XComponent->UserClick();
  dialog->UpdateDataDisplay->UserClick();
  form->Transferfunction->UserClick();
  EXPECT_EQ(vibration_report_form.IfMade(), nullptr);
  EXPECT_EQ(vibration_EigenFrequencyAnalysis_form.IfMade(), nullptr);
  EXPECT_TRUE(vibration_transferfunction_form.Visible());
}

TEST_F(Settings, DataKindAndFormatRefillTheFileListOfTheStoredFolder) {
  std::filesystem::create_directory(Home() + "project");
  for (const char* name : {"a.sg2", "b.sgy", "c.txt"}) std::ofstream(Home() + "project/" + name);
  WriteSettings("[global settings]\r\nproject directory=" + Home() +
                "project/\r\nfile type=0\r\ndata format=9\r\n");
  Start();
  EXPECT_EQ(form->ListBox1->Items().ToVector(), std::vector<std::string>{"b.sgy"});
}

TEST_F(Settings, ValuesAreLimitedAsTheControlsDo) {
  WriteSettings(
      "[data menu]\r\ntaper width=5\r\npeak data dots=1000\r\n"
      "[fonts]\r\nmain axis size=150\r\nmain axis style=fsBold fsItalic\r\n");
  Start();
  EXPECT_EQ(dialog->TaperEdit->Value(), 10);
  EXPECT_EQ(dialog->PeakDataDots->Value(), 100);
  EXPECT_EQ(MainAxisFont.Size(), 150);  // read as it stands
  EXPECT_FALSE(MainAxisFont.Style().Bold);
  EXPECT_TRUE(messages.Entries().empty());

  // A font too large is stored as size 10, and becomes 10 itself; bold with italic is stored plain.
  ReportHeaderFont.SetStyle({.Bold = true, .Italic = true});
  Close();
  EXPECT_EQ(MainAxisFont.Size(), 10);
  const std::vector<std::string> lines = SettingsLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "main axis size=10"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "report header style="), lines.end());
}

TEST_F(Settings, BooleansTakeNumbersAndWordsInAnyCase) {
  const std::pair<const char*, bool> cases[] = {{"-1", true},   {"0", false},     {"2", true},
                                                {"True", true}, {"FALSE", false}, {"true", true}};
  for (const auto& [text, checked] : cases) {
    SCOPED_TRACE(text);
    form->SEG2SingleChannel->SetChecked(!checked);
    WriteSettings(std::string("[main menu]\r\nseg2 one channel=") + text + "\r\n");
    LoadSettings();
    EXPECT_EQ(form->SEG2SingleChannel->Checked(), checked);
  }
  EXPECT_TRUE(messages.Entries().empty());
}

// Each value that does not convert is reported once, at start, whether its window is made then,
// later or never; its control keeps its design value and the other keys are still read.
TEST_F(Settings, AValueThatDoesNotConvertIsReportedOnceAtStartAndReadingGoesOn) {
  WriteSettings(
      "[main menu]\r\nseg2 one channel=maybe\r\noriginal dimension=abc\r\n"
      "original free format=3\r\n"
      "[data menu]\r\ntaper width=250\r\n"
      "[report options menu]\r\nlogo size=letters\r\nautoreport delay=7\r\n"
      "[hodogram menu]\r\nleft=x\r\nheight=300\r\n"
      "[fonts]\r\nmain caption name=Courier\r\n");
  Start();
  const std::vector<std::string> reported{
      BadValueReport("'maybe' is not a valid boolean value.", "main menu", "seg2 one channel"),
      BadValueReport("'abc' is not a valid integer value.", "main menu", "original dimension"),
      BadValueReport("'letters' is not a valid integer value.", "report options menu", "logo size"),
      BadValueReport("'x' is not a valid integer value.", "hodogram menu", "left")};
  EXPECT_EQ(MessageTexts(), reported);
  EXPECT_EQ(form->OriginalVelocityGroupBox->ItemIndex(), kVelocityItem);
  EXPECT_FALSE(form->SEG2SingleChannel->Checked());
  EXPECT_EQ(form->FreeBitGroup->ItemIndex(), 3);
  EXPECT_EQ(dialog->TaperEdit->Value(), 250);
  EXPECT_EQ(MainCaptionFont.Name(), "Courier");

  MakeEveryWindow();
  EXPECT_EQ(MessageTexts(), reported);
  EXPECT_EQ(vibration_reportoptions_form->LogoSize->Value(), 100);
  EXPECT_EQ(vibration_reportoptions_form->AutoReportDelay->Value(), 7);
  EXPECT_EQ(Vibration_Hodogram_form->Left(), 349);
  EXPECT_EQ(Vibration_Hodogram_form->Height(), 300);
}

TEST_F(Settings, AnEmptyValueLeavesTheDesignValue) {
  WriteSettings("[data menu]\r\ntaper width=\r\nXCalibration=\r\n");
  Start();
  EXPECT_EQ(dialog->TaperEdit->Value(), 10);
  EXPECT_EQ(dialog->XCalibrationFactor->Text(), "");
  EXPECT_TRUE(messages.Entries().empty());
}

// A file written on another monitor setup, or mistyped: every window ends on the screen at no
// less than its minimum size; a position on the screen stays as stored.
TEST_F(Settings, StoredWindowsOffEveryScreenComeBackOntoIt) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  WriteSettings("[main menu]\r\nwidth=-50\r\nleft=" + std::to_string(screen.right() + 3000) +
                "\r\ntop=" + std::to_string(screen.bottom() + 1500) +
                "\r\n[data menu]\r\nleft=40\r\ntop=30\r\n"
                "[hodogram menu]\r\nwidth=0\r\nheight=-7\r\nleft=-4000\r\ntop=20\r\n");
  Start();
  for (TForm* window : std::initializer_list<TForm*>{form, &*Vibration_Hodogram_form}) {
    const QRect placed = window->geometry();
    SCOPED_TRACE(window->Caption());
    EXPECT_TRUE(placed.intersects(screen));
    EXPECT_GE(placed.left(), screen.left());
    EXPECT_GE(placed.top(), screen.top());
    EXPECT_GE(placed.width(), window->minimumSize().width());
    EXPECT_GT(placed.width(), 0);
    EXPECT_GT(placed.height(), 0);
  }
  EXPECT_EQ(form->Width(), form->minimumWidth());
  EXPECT_EQ(Vibration_Hodogram_form->Top(), 20);
  EXPECT_EQ(dialog->Left(), 40);
  EXPECT_EQ(dialog->Top(), 30);
  EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(Settings, AFileThatCannotBeWrittenIsReportedAndTheProgramStillCloses) {
  Start();
  // A folder in the file's place cannot be written, whoever runs the test.
  std::filesystem::create_directory(SettingsFile());
  Close();
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Unable to write to " + SettingsFile() + "."});
}

TEST_F(Settings, AWriteThatFailsHalfWayLeavesTheOldFileAsItWas) {
  Start();
  Restart();
  const std::string before = ReadSettings();
  messages.Clear();
  vibration_reportoptions_form->ReportTitle->SetText(std::string(100000, 'x'));
  {
    const testutil::FileSizeLimit fullDisk(before.size() + 1000);
    Close();
  }
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Unable to write to " + SettingsFile() + "."});
  EXPECT_EQ(ReadSettings(), before);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Home())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{kSettingsFileName});
}

TEST_F(Settings, OneWindows1252LineCostsNoOtherValue) {
  const std::string folder = Home() + "Messung \xC3\xA4/";
  std::filesystem::create_directory(folder);
  WriteSettings("[global settings]\r\nproject directory=" + folder +
                "\r\n[report options menu]\r\nreport title=Bericht S\xFC"
                "d\r\n");
  Start();
  EXPECT_EQ(form->FolderTree1->Directory(), folder);
  EXPECT_EQ(vibration_reportoptions_form->ReportTitle->Text(),
            "Bericht S\xC3\xBC"
            "d");
  Close();
  const std::vector<std::string> lines = SettingsLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "project directory=" + folder), lines.end());
}

// UTF-16 little endian with its byte-order mark, or without it as some editors save it: read, and
// written back whole as UTF-8.
TEST_F(Settings, AUtf16FileWithOrWithoutItsByteOrderMarkIsReadAndWrittenAsUtf8) {
  const std::string text =
      "[data menu]\r\ntaper width=250\r\n[report options menu]\r\nreport title=1.25 \xC2\xB5m\r\n";
  std::string utf16;
  for (const QChar c : QString::fromStdString(text)) {
    utf16 += static_cast<char>(c.unicode() & 0xFF);
    utf16 += static_cast<char>(c.unicode() >> 8);
  }
  for (const std::string& bytes : {"\xFF\xFE" + utf16, utf16}) {
    SCOPED_TRACE(bytes.starts_with("\xFF\xFE") ? "with its mark" : "without its mark");
    WriteSettings(bytes);
    Restart();
    EXPECT_EQ(dialog->TaperEdit->Value(), 250);
    EXPECT_EQ(vibration_reportoptions_form->ReportTitle->Text(), "1.25 \xC2\xB5m");
    EXPECT_TRUE(messages.Entries().empty());
    Close();
    const std::string written = ReadSettings();
    EXPECT_EQ(written.find('\0'), std::string::npos);
    EXPECT_NE(written.find("\r\nreport title=1.25 \xC2\xB5m\r\n"), std::string::npos);
  }
}

TEST_F(Settings, AFileThatHoldsNoTextIsReportedAndLeftAsItIs) {
  const std::string junk("[data menu]\r\ntaper\0width=250\r\n\x01\0\0\x7F", 31);
  WriteSettings(junk);
  Start();
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{std::string(kSettingsNotTextMessage) + SettingsFile()});
  EXPECT_EQ(form->FolderTree1->Directory(), Home());
  EXPECT_EQ(dialog->TaperEdit->Value(), 10);
  Close();
  EXPECT_EQ(ReadSettings(), junk);
  EXPECT_EQ(messages.Entries().size(), 1u);
}

// A settings file kept elsewhere through a link that points to nothing yet (the first run on a
// new machine) is written where the link points, and the link stays.
TEST_F(Settings, ADanglingLinkIsWrittenThroughToItsTarget) {
  std::filesystem::create_directory(Home() + "kept");
  std::filesystem::create_symlink("kept/tembrix.fil", SettingsFile());
  Start();
  dialog->TaperEdit->SetValue(250);
  Close();
  EXPECT_TRUE(std::filesystem::is_symlink(SettingsFile()));
  Restart();
  EXPECT_EQ(dialog->TaperEdit->Value(), 250);
  EXPECT_TRUE(ReadSettings().starts_with("[global settings]\r\n"));
}

TEST_F(Settings, DifferingDimensionsAreNoticedOnce) {
  WriteSettings("[main menu]\r\noriginal dimension=2\r\n[data menu]\r\nworking dimension=1\r\n");
  Start();
  ASSERT_EQ(messages.Entries().size(), 1u);
  EXPECT_EQ(messages.Entries()[0].text,
            "original and working data dimension do differ - integrtion or differentiation will "
            "be done");
  EXPECT_EQ(messages.Entries()[0].type, TMsgDlgType::mtInformation);

  messages.Clear();
  WriteSettings("[main menu]\r\noriginal dimension=0\r\n[data menu]\r\nworking dimension=0\r\n");
  LoadSettings();
  EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(Settings, StoredComplianceCurveIsListedSelectedAndLoaded) {
  WriteClayAndRock();
  WriteSettings("[report options menu]\r\ncompliance curves=2\r\n");
  Start();
  TComboBox& curves = *vibration_reportoptions_form->ComplianceCurves;
  EXPECT_EQ(curves.Items().ToVector(), (std::vector<std::string>{"DIN 4150", "clay", "rock"}));
  EXPECT_EQ(curves.ItemIndex(), 2);
  EXPECT_EQ(NumberOfComplianceLines, 5);
  EXPECT_EQ(ComplianceTable[0].Frequency[1], 9.0f);

  // A name typed into the list selects nothing, and so does the next start.
  vibration_reportoptions_form->ComplianceCurves->SetItemIndex(-1);
  Restart();
  EXPECT_EQ(vibration_reportoptions_form->ComplianceCurves->ItemIndex(), -1);
  EXPECT_EQ(ComplianceTable[0].Count, 0);
  Close();
  const std::vector<std::string> lines = SettingsLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "compliance curves=-1"), lines.end());
}

// A bad value for a key: past the end of a choice's items or below -1, and for the other keys a
// text that does not convert to the key's form; empty for a key that takes any text.
std::string BadValue(const SettingsKey& key, bool pastTheEnd, int curveFileItems) {
  switch (key.choices) {
    case ChoiceList::Fixed:
      return pastTheEnd ? std::to_string(key.choiceCount) : "-2";
    case ChoiceList::DataFormats:  // the stored data kind is bad too: the wave formats are offered
      return pastTheEnd ? std::to_string(DataFormats(DataKind::kWave).size()) : "-2";
    case ChoiceList::ComplianceCurves:
      return pastTheEnd ? std::to_string(curveFileItems) : "-2";
    case ChoiceList::None:
      break;
  }
  if (!pastTheEnd) return "";
  switch (key.form) {
    case ValueForm::Integer:
      return "x";
    case ValueForm::Boolean:
      return "maybe";
    case ValueForm::DecimalText:
      return "abc";
    case ValueForm::IntegerText:
      return "1.5";
    case ValueForm::Text:
      break;
  }
  return "";
}

// Every key gets a bad value in one file: each is reported once, at start, naming its key, whether
// its window is made then, later or never; its control shows its default; and a session that does
// not touch the control writes the stored text back unchanged. A control the user changes is
// written.
TEST_F(Settings, EveryBadValueIsReportedOnceWithItsKeyAndKeptUntilItsControlChanges) {
  WriteClayAndRock();
  const int curveItems = 3;  // "DIN 4150", "clay", "rock"
  for (const bool pastTheEnd : {true, false}) {
    SCOPED_TRACE(pastTheEnd ? "past the end, or no number" : "below -1");
    std::vector<std::pair<const SettingsKey*, std::string>> bad;
    std::string text;
    std::string section;
    for (const SettingsKey& key : SettingsKeys()) {
      const std::string value = BadValue(key, pastTheEnd, curveItems);
      if (value.empty()) continue;
      if (key.section != section) {
        section = key.section;
        text += "[" + section + "]\r\n";
      }
      text += std::string(key.key) + "=" + value + "\r\n";
      bad.emplace_back(&key, value);
    }
    if (pastTheEnd) text += "[fonts]\r\nmain caption size=abc\r\nreport axis color=red\r\n";
    WriteSettings(text);
    Restart();
    MakeEveryWindow();

    std::vector<std::string> expected;
    for (const auto& [key, value] : bad) {
      expected.push_back(std::string(key->section) + " " + key->key + " " + value);
    }
    if (pastTheEnd) {
      expected.push_back("fonts main caption size abc");
      expected.push_back("fonts report axis color red");
    }
    std::vector<std::string> reported;
    for (const std::string& message : MessageTexts()) {
      // "'value' is not a valid ...", the file, then "[section] key: its default is used".
      const size_t file = message.find('\n' + SettingsFile() + "\n[");
      ASSERT_NE(file, std::string::npos) << message;
      ASSERT_TRUE(message.ends_with(": its default is used")) << message;
      const std::string value = message.substr(1, message.find("' is not a valid") - 1);
      std::string where = message.substr(file + SettingsFile().size() + 3);
      where.resize(where.size() - std::string(": its default is used").size());
      where.replace(where.find("] "), 2, " ");
      reported.push_back(where + " " + value);
    }
    EXPECT_EQ(reported, expected);

    for (const auto& [key, value] : bad) {
      if (key->property != BoundProperty::Value) continue;
      SCOPED_TRACE(key->key);
      EXPECT_EQ(FreshValue(*key, *FindControl(key->control)), key->defaultValue);
    }
    if (pastTheEnd) {
      EXPECT_EQ(MainCaptionFont.Size(), 8);
      EXPECT_EQ(ReportAxisFont.Color(), clWindowText);
      // The user's changes are written; everything else keeps its stored text.
      dialog->DisplayScale->SetItemIndex(kManualScaleItem);
      MainAxisFont.SetColor(clRed);
      ReportCaptionFont.SetSize(9);
    }
    Close();
    std::set<std::string> written;
    section.clear();
    for (const std::string& line : SettingsLines()) {
      if (line.starts_with("[")) section = line.substr(1, line.size() - 2);
      written.insert(section + ": " + line);
    }
    for (const auto& [key, value] : bad) {
      const bool changed = pastTheEnd && std::string(key->key) == "display scale";
      const std::string line =
          std::string(key->section) + ": " + key->key + "=" + (changed ? "2" : value);
      EXPECT_TRUE(written.contains(line)) << line;
    }
    if (pastTheEnd) {
      for (const char* line : {"fonts: main caption size=abc", "fonts: report axis color=red",
                               "fonts: report caption size=9"}) {
        EXPECT_TRUE(written.contains(line)) << line;
      }
    }
  }
}

// "original dimension=5" once converted the data as acceleration: now it is reported, and the
// record is read as velocity, so no conversion is noticed or done.
TEST_F(Settings, AStoredDimensionOutsideItsItemsConvertsNothing) {
  WriteSettings("[main menu]\r\noriginal dimension=5\r\n");
  Start();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{BadValueReport(
                                "'5' is not a valid item index (0 to 2, or -1 for none).",
                                "main menu", "original dimension")});
  messages.Clear();
  WriteSeg2("rec.seg2", {{0, 1, 2, 1}, {0, 2, 1, 0}, {1, 0, 1, 2}});
  OpenProject();
  Load("rec.seg2");
  EXPECT_TRUE(messages.Entries().empty()) << MessageTexts().front();
  EXPECT_FLOAT_EQ(XTrace.TraceDataSingle[3], 2.0f);
}

// A calibration factor that is no number is reported once, at start: an overview of twenty files
// shows no box for any of them, and every file gets its values.
TEST_F(Settings, AStoredFactorThatIsNoNumberCostsOneBoxNotOnePerFile) {
  for (int i = 0; i < 20; ++i) {
    WriteSeg2("rec" + std::to_string(10 + i) + ".seg2", {{0, 1, 2, 1}, {0, 2, 1, 0}, {1, 0, 1, 2}});
  }
  WriteSettings("[data menu]\r\ncalibration factor=-1\r\nXCalibration=abc\r\nYCalibration=2\r\n");
  Start();
  EXPECT_EQ(messages.Entries().size(), 1u);
  OpenProject();
  form->FilesOverView->UserClick();
  EXPECT_EQ(messages.Entries().size(), 1u) << MessageTexts().back();
  ASSERT_EQ(form->FilesOverviewList->RowCount(), 20);
  for (int row = 0; row < 20; ++row) EXPECT_NE(form->FilesOverviewList->Cell(1, row), "");
}

// Saves the five line texts through "save as" under `name`.
void SaveCurveAs(MessageRecorder& messages, const std::string& name, const std::string& line1) {
  Tvibration_reportoptions_form& options = *vibration_reportoptions_form;
  options.ComplianceLines[0]->SetText(line1);
  messages.EnterNext(name);
  options.SaveComplianceCurve->UserClick();
}

// Curve files as people edit them: the curve saved into one is listed and chosen at the next start,
// and no line of values is ever listed as a curve's name.
TEST_F(Settings, ACurveSavedIntoAHandEditedFileIsChosenAtTheNextStart) {
  ASSERT_TRUE(AppendComplianceCurve(CurveFile(), "house", BuiltInComplianceCurve()));
  const std::string house = Read(CurveFile());
  const std::pair<const char*, std::string> files[] = {
      {"one blank line at the end", house + "\r\n"},
      {"two blank lines at the end", house + "\r\n\r\n"},
      {"a short last curve", house.substr(0, house.find("  0\r\n"))},
  };
  for (const auto& [what, text] : files) {
    SCOPED_TRACE(what);
    std::ofstream(CurveFile(), std::ios::binary) << text;
    WriteSettings("[report options menu]\r\ncompliance curves=1\r\n");
    Restart();
    SaveCurveAs(messages, "new", "1 2 3 4");
    Restart();
    const TComboBox& curves = *vibration_reportoptions_form->ComplianceCurves;
    EXPECT_EQ(curves.Items().ToVector(), (std::vector<std::string>{"DIN 4150", "house", "new"}));
    EXPECT_EQ(curves.ItemIndex(), 2);
    EXPECT_EQ(ComplianceTable[0].Frequency[1], 3.0f);
    EXPECT_TRUE(messages.Entries().empty()) << MessageTexts().front();
    Close();
  }
}

// Whether the settings file held the chosen curve or not, the curve file's names are listed at
// start, so the index saved is the index read: the curve saved is the curve chosen next time.
TEST_F(Settings, TheCurveSavedOnAnyStartIsTheCurveChosenAtTheNext) {
  const std::pair<const char*, const char*> starts[] = {
      {"a first run", nullptr},
      {"the key missing", "[report options menu]\r\nreport title=Site A\r\n"},
      {"the key no number", "[report options menu]\r\ncompliance curves=abc\r\n"},
  };
  for (const auto& [what, settings] : starts) {
    SCOPED_TRACE(what);
    std::filesystem::remove(SettingsFile());
    WriteClayAndRock();
    if (settings != nullptr) WriteSettings(settings);
    Restart();
    EXPECT_EQ(vibration_reportoptions_form->ComplianceCurves->Items().Count(), 3);
    SaveCurveAs(messages, "new " + std::string(what), "1 2 3 4");
    Restart();
    const TComboBox& curves = *vibration_reportoptions_form->ComplianceCurves;
    EXPECT_EQ(curves.Text(), "new " + std::string(what));
    EXPECT_EQ(ComplianceTable[0].Frequency[1], 3.0f);
    Close();
  }
}

// The curve file on a stick not plugged in: the reports draw the built-in curve and say so once
// per run, naming the file and the chosen curve; the stored choice stays for when the file is
// back. A file that goes away during the run is said as well, naming the curve.
TEST_F(Settings, AChosenCurveWhoseFileIsAwayIsSaidOnceAndTheChoiceKept) {
  WriteClayAndRock();
  const std::string stick = Home() + "stick.fil";
  std::filesystem::rename(CurveFile(), stick);
  WriteSettings("[report options menu]\r\ncompliance curves=2\r\n");
  Start();
  Tvibration_reportoptions_form& options = *vibration_reportoptions_form;
  const std::string away =
      "the compliance curve file cannot be read:\n" + CurveFile() + "\nthe chosen curve ";
  const std::string inItsPlace = " is not drawn - DIN 4150 is drawn in its place";
  ASSERT_EQ(messages.Entries().size(), 1u);
  EXPECT_EQ(messages.Entries()[0].text, away + "(curve 2 of the file)" + inItsPlace);
  EXPECT_EQ(messages.Entries()[0].type, TMsgDlgType::mtInformation);
  EXPECT_EQ(NumberOfComplianceLines, 3);
  EXPECT_EQ(ComplianceTable[2].Velocity[3], 50.0f);
  options.Show();
  options.Hide();
  options.Show();
  EXPECT_EQ(messages.Entries().size(), 1u);
  Close();
  EXPECT_NE(ReadSettings().find("\r\ncompliance curves=2\r\n"), std::string::npos);

  std::filesystem::rename(stick, CurveFile());
  Restart();
  EXPECT_EQ(vibration_reportoptions_form->ComplianceCurves->Text(), "rock");
  EXPECT_EQ(ComplianceTable[0].Frequency[1], 9.0f);
  EXPECT_TRUE(messages.Entries().empty());

  std::filesystem::rename(CurveFile(), stick);
  for (int showing = 0; showing < 2; ++showing) {
    vibration_reportoptions_form->Show();
    vibration_reportoptions_form->Hide();
  }
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{away + "\"rock\"" + inItsPlace});
  EXPECT_EQ(NumberOfComplianceLines, 3);
  EXPECT_EQ(ComplianceTable[0].Velocity[0], 3.0f);
}

}  // namespace
}  // namespace tembrix
