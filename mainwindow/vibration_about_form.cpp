#include "mainwindow/vibration_about_form.h"

namespace tembrix {

TVibration_about_form* Vibration_about_form = nullptr;

TVibration_about_form::TVibration_about_form() {
  SetCaption("About Tembrix");
  SetClientWidth(463);
  SetClientHeight(532);
}

}  // namespace tembrix
