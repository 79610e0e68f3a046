#include "mainwindow/settings.h"

namespace tembrix {

void LoadSettings() {}

void SaveSettings() {}

}  // namespace tembrix
