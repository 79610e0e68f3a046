// The program's windows as they stand after start, around every test: created in SetUp with the
// measurement, the result values and the shared fonts at their start values, destroyed in
// TearDown. Message boxes are recorded instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/vibration_funct.h"
#include "mainwindow/program_main.h"
#include "mainwindow/shared_fonts.h"
#include "mainwindow/vibration_display_filtering_form.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "processing/result_values.h"
#include "vcl/core/message_sink.h"

namespace tembrix::testing {

class ProgramWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStartValues();
    CreateAllWindows();
    form = Vibration_Monitoring_Form;
    dialog = Vibration_Display_Filtering_Form;
  }
  void TearDown() override {
    DestroyAllWindows();
    ResetStartValues();
  }

  std::vector<std::string> MessageTexts() const { return messages.Texts(); }

  TVibration_Monitoring_Form* form = nullptr;
  TVibration_Display_Filtering_Form* dialog = nullptr;
  MessageRecorder messages;

 private:
  static void ResetStartValues() {
    ResetCurrentMeasurement();
    ResetResultValues();
    ResetSharedFonts();
  }
};

}  // namespace tembrix::testing
