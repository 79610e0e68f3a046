#include "mainwindow/program_main.h"

#include <QApplication>
#include <QFontDatabase>

#include "analysis/vibration_eigenfrequencyanalysis_form.h"
#include "analysis/vibration_hodogram_form.h"
#include "analysis/vibration_inputparameters_form.h"
#include "analysis/vibration_report_form.h"
#include "analysis/vibration_reportoptions_form.h"
#include "analysis/vibration_testsignal_form.h"
#include "analysis/vibration_transferfunction_form.h"
#include "mainwindow/main_window_host.h"
#include "mainwindow/vibration_about_form.h"
#include "mainwindow/vibration_display_filtering_form.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "vcl/application.h"
#include "vcl/automatic_run_log_window.h"
#include "vcl/control_names.h"
#include "vcl/item_row_style.h"
#include "vcl/message_box.h"
#include "vcl/small_mark_style.h"
#include "vcl/window_on_demand.h"

namespace tembrix {

// The windows are laid out for Tahoma and for the platform's small check marks; Debian ships a
// metric-compatible Tahoma with Wine's fonts, outside the folders that fontconfig indexes.
void SetUpLook() {
  for (const char* file :
       {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
    QFontDatabase::addApplicationFont(file);
  }
  QFont font("Tahoma");
  font.setPixelSize(11);
  QApplication::setFont(font);
  QApplication::setStyle(new ItemRowStyle(new SmallMarkStyle));
}

void CreateAllWindows() {
  // The settings reach the windows made later once the main window has read them.
  SetWindowMadeHandler(nullptr);
  NAMED(Vibration_Monitoring_Form) = new TVibration_Monitoring_Form;
  SetMainForm(Vibration_Monitoring_Form);
  // Every run reads the display options, and the main window's lists and fields follow them.
  NAMED(Vibration_Display_Filtering_Form) = new TVibration_Display_Filtering_Form;
  SetMainWindow(NewMainWindowHost(*Vibration_Monitoring_Form, *Vibration_Display_Filtering_Form));
  Vibration_Monitoring_Form->TestSignalGenerator = [] {
    return vibration_testsignal_form->GenerateTestSignal();
  };
}

namespace {

template <typename Window>
void Destroy(Window*& window) {
  delete window;
  window = nullptr;
}

}  // namespace

void DestroyAllWindows() {
  // The tool windows first, whichever were made; then the windows made at the start, in the
  // reverse order of their making.
  vibration_EigenFrequencyAnalysis_form.Destroy();
  vibration_testsignal_form.Destroy();
  Vibration_about_form.Destroy();
  vibration_transferfunction_form.Destroy();
  Vibration_Hodogram_form.Destroy();
  vibration_inputparameters_form.Destroy();
  vibration_reportoptions_form.Destroy();
  vibration_report_form.Destroy();
  SetMainWindow(nullptr);
  Destroy(Vibration_Display_Filtering_Form);
  SetMainForm(nullptr);
  Destroy(Vibration_Monitoring_Form);
}

int ProgramMain(int argc, char* argv[]) {
  QApplication application(argc, argv);
  SetUpLook();
  InstallQtMessageSink();
  const AutomaticRunLogWindow automaticRunLog;
  CreateAllWindows();
  const int exitCode = RunApplication(*Vibration_Monitoring_Form);
  DestroyAllWindows();
  return exitCode;
}

}  // namespace tembrix
