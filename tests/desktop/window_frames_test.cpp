// The program's windows on a real X server under a window manager (with_window_manager.sh starts
// both): every window opens with its whole frame on the screen, at its first showing and later,
// and a session that moves nothing writes the stored places and sizes back as they were, also on
// a screen smaller than the one they were stored on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/vibration_eigenfrequencyanalysis_form.h"
#include "analysis/vibration_hodogram_form.h"
#include "analysis/vibration_report_form.h"
#include "analysis/vibration_reportoptions_form.h"
#include "analysis/vibration_testsignal_form.h"
#include "analysis/vibration_transferfunction_form.h"
#include "mainwindow/program_main.h"
#include "mainwindow/settings.h"
#include "tests/mainwindow/scratch_home.h"
#include "tests/mainwindow/seg2_project.h"

namespace tembrix {
namespace {

class DesktopEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    application_ = new QApplication(argc_, argv_);
    SetUpLook();
  }
  void TearDown() override { delete application_; }

 private:
  int argc_ = 1;
  char name_[24] = "tembrix_desktop_tests";
  char* argv_[2] = {name_, nullptr};
  QApplication* application_ = nullptr;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new DesktopEnvironment);

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(-1);
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

int Field(const QString& text, const QString& pattern) {
  return QRegularExpression(pattern).match(text).captured(1).toInt();
}

// The window's frame as the X server has it: the client area's place on the screen grown by the
// frame extents the window manager announced; nothing before the window manager framed it.
std::optional<QRect> FrameOnServer(const QWidget& window) {
  const QString id = QString::number(window.winId());
  const QString extents = Run("xprop", {"-id", id, "_NET_FRAME_EXTENTS"});
  const QRegularExpressionMatch frame =
      QRegularExpression(R"(= (\d+), (\d+), (\d+), (\d+))").match(extents);
  if (!frame.hasMatch()) return std::nullopt;
  const QString info = Run("xwininfo", {"-id", id});
  const QRect client(Field(info, R"(Absolute upper-left X:\s+(-?\d+))"),
                     Field(info, R"(Absolute upper-left Y:\s+(-?\d+))"),
                     Field(info, R"(Width:\s+(\d+))"), Field(info, R"(Height:\s+(\d+))"));
  return client.marginsAdded(QMargins(frame.captured(1).toInt(), frame.captured(3).toInt(),
                                      frame.captured(2).toInt(), frame.captured(4).toInt()));
}

std::string Describe(const std::optional<QRect>& frame) {
  if (!frame) return "not framed";
  return std::to_string(frame->width()) + " x " + std::to_string(frame->height()) + " at (" +
         std::to_string(frame->left()) + "," + std::to_string(frame->top()) + ")";
}

void Settle(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Waits until the window manager has framed `window` and the program has placed it, then tells
// where its frame lies. The window system tells no one when it has framed a window, so it is asked
// again until it has; a busy machine may take a while, a frame off the screen for a minute is
// misplaced.
std::optional<QRect> SettledFrame(const QWidget& window) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QElapsedTimer clock;
  clock.start();
  for (std::optional<QRect> frame;
       !(frame && screen.contains(*frame)) && clock.elapsed() < 60000;) {
    Settle(100);
    frame = FrameOnServer(window);
  }
  // Nothing moves it off the screen once it got there, however long that is watched.
  Settle(500);
  return FrameOnServer(window);
}

class WindowFrames : public testing::Seg2ProjectTest {
 protected:
  std::string SettingsFile() const { return home_.Path() + kSettingsFileName; }
  void Restart() {
    form->UserClose();
    DestroyAllWindows();
    CreateAllWindows();
    form = Vibration_Monitoring_Form;
    dialog = Vibration_Display_Filtering_Form;
    form->Show();
  }
  void ExpectFrameOnScreen(const TForm& window, const std::string& when) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const std::optional<QRect> frame = SettledFrame(window);
    EXPECT_TRUE(frame && screen.contains(*frame))
        << window.Caption() << ", " << when << ": frame " << Describe(frame) << " on a "
        << screen.width() << " x " << screen.height() << " screen";
  }

 private:
  testing::ScratchHome home_;
};

// A window the user opens from the main window, and closes by its frame's close button.
struct OpenedWindow {
  std::string name;
  std::function<TForm*(TVibration_Monitoring_Form&)> open;
};

// Places and sizes stored by a session on a 1920 x 1080 screen: larger than a small screen or
// beyond its edges.
const std::map<std::string, std::map<std::string, std::string>> kStoredPlaces = {
    {"main menu", {{"width", "1100"}, {"height", "700"}, {"left", "20"}, {"top", "30"}}},
    {"data menu", {{"width", "603"}, {"height", "655"}, {"left", "1250"}, {"top", "380"}}},
    {"report options menu",
     {{"width", "554"}, {"height", "490"}, {"left", "1300"}, {"top", "500"}}},
    {"report menu", {{"width", "1400"}, {"height", "900"}, {"left", "300"}, {"top", "100"}}},
    {"hodogram menu", {{"width", "524"}, {"height", "387"}, {"left", "1350"}, {"top", "650"}}},
};

// The settings file `file` (CR LF lines) with the values of `places` in their sections.
std::string WithPlaces(const std::string& file,
                       const std::map<std::string, std::map<std::string, std::string>>& places) {
  std::string result;
  std::string section;
  std::istringstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("[")) section = line.substr(1, line.find(']') - 1);
    const size_t equals = line.find('=');
    if (const auto keys = places.find(section); keys != places.end() && equals != line.npos) {
      if (const auto value = keys->second.find(line.substr(0, equals));
          value != keys->second.end()) {
        line = value->first + "=" + value->second + "\r";
      }
    }
    result += line + "\n";
  }
  return result;
}

// The first window this process shows is one whose place was stored on a larger screen: no frame
// of this window manager is known yet.
TEST_F(WindowFrames, EveryWindowOpensWholeOnTheScreenAndTheStoredPlacesComeBackAsTheyWere) {
  WriteSeg2("rec.seg2", {{0, 1, 2, 1, 0, -1}, {0, 2, 1, 0, 1, 2}, {1, 0, 1, 2, 1, 0}});
  SaveSettings();
  auto places = kStoredPlaces;
  places["global settings"]["project directory"] = project.path().toStdString();
  const std::string stored = WithPlaces(Read(SettingsFile()), places);
  std::ofstream(SettingsFile(), std::ios::binary) << stored;

  form->Show();
  ExpectFrameOnScreen(*form, "a start with places stored on a larger screen");
  Load("rec.seg2");
  ASSERT_EQ(NumberOfSamples, 6);
  const std::vector<OpenedWindow> windows = {
      {"data options",
       [](auto& main) {
         main.DataSpeedOption->UserClick();
         return Vibration_Display_Filtering_Form;
       }},
      {"report options",
       [](auto& main) {
         main.ReportOptions->UserClick();
         return &*vibration_reportoptions_form;
       }},
      {"report",
       [](auto& main) {
         main.Report->UserClick();
         return &*vibration_report_form;
       }},
      {"hodogram",
       [](auto& main) {
         main.Hodogram->UserClick();
         return &*Vibration_Hodogram_form;
       }},
      {"transfer function",
       [](auto& main) {
         main.Transferfunction->UserClick();
         return &*vibration_transferfunction_form;
       }},
      {"eigenfrequency analysis",
       [](auto& main) {
         main.EigenFrequencyAnalysis->UserClick();
         return &*vibration_EigenFrequencyAnalysis_form;
       }},
      {"test signal",
       [](auto& main) {
         main.TestSignal->UserClick();
         return &*vibration_testsignal_form;
       }},
  };
  for (const OpenedWindow& opened : windows) {
    for (const std::string showing : {"first showing", "second showing"}) {
      TForm* window = opened.open(*form);
      ASSERT_TRUE(window->Visible()) << opened.name;
      ExpectFrameOnScreen(*window, showing);
      window->UserClose();
      ASSERT_FALSE(window->Visible()) << opened.name;
    }
  }
  form->UserClose();
  EXPECT_EQ(Read(SettingsFile()), stored);
  Restart();
  ExpectFrameOnScreen(*form, "the next start");
}

}  // namespace
}  // namespace tembrix
