// The main window: the hub whose controls are the program's options.
#pragma once

#include <QWidget>

namespace tembrix {

class TVibration_Monitoring_Form : public QWidget {
  Q_OBJECT

 public:
  explicit TVibration_Monitoring_Form(QWidget* parent = nullptr);
};

extern TVibration_Monitoring_Form* Vibration_Monitoring_Form;

}  // namespace tembrix
