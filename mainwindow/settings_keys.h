// The keys of the settings file: each binds one key of one section to a control of a window, found
// by its own name, in the order a written file holds them. A window adds its stored controls with
// one line per key; the keys of a control that does not exist are neither read nor written.
#pragma once

#include <vector>

namespace tembrix {

// What of the control a key holds.
enum class BoundProperty {
  Value,          // the control's value as the settings file keeps it (vcl/control_values.h)
  ProjectFolder,  // the folder tree's directory; choosing it refills the file list
  Width,
  Height,
  Left,
  Top,
  FontColour  // the colour of the control's font, as the colour buttons show their colour
};

struct SettingsKey {
  const char* section;
  // The key; a check box whose caption is its key has its design caption here.
  const char* key;
  // "Window.Control", or "Window" for the window itself.
  const char* control;
  BoundProperty property = BoundProperty::Value;
  bool keyIsCaption = false;
};

// Every key but the fonts', in the order of the file.
const std::vector<SettingsKey>& SettingsKeys();

}  // namespace tembrix
