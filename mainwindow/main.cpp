#include <QApplication>

#include "mainwindow/vibration_monitoring_form.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  tembrix::Vibration_Monitoring_Form = new tembrix::TVibration_Monitoring_Form;
  tembrix::Vibration_Monitoring_Form->show();
  return application.exec();
}
