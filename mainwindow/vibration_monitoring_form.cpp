#include "mainwindow/vibration_monitoring_form.h"

namespace tembrix {

TVibration_Monitoring_Form* Vibration_Monitoring_Form = nullptr;

TVibration_Monitoring_Form::TVibration_Monitoring_Form(QWidget* parent) : QWidget(parent) {
  setWindowTitle("Tembrix");
  resize(1198, 605);
}

}  // namespace tembrix
