// The keys of the settings file: each binds one key of one section to a control of a window, found
// by its own name, in the order a written file holds them, with the form its value takes and the
// value a window that was never made has. A window adds its stored controls with one line per
// key.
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

// How a value is written, and so what a stored value must convert to.
enum class ValueForm {
  Integer,  // item indexes, numbers, sizes, positions and colours
  Boolean,  // "-1" checked, "0" unchecked; read also from any number and "True"/"False"
  Text,
  // An edit's text that the program reads as a number when it uses it (a factor, a limit, a
  // corner frequency): empty, or a decimal number.
  DecimalText,
  // The same for a whole number (a header size in bytes).
  IntegerText
};

// The items of the control of a key that holds an item index. An index outside them, other than -1
// for nothing chosen, is a bad value.
enum class ChoiceList {
  None,             // the key holds no item index
  Fixed,            // the items of the control's layout: `choiceCount`
  DataFormats,      // the formats of the stored data kind
  ComplianceCurves  // the built-in curve, then the curves of the curve file
};

struct SettingsKey {
  const char* section;
  // The key; a check box whose caption is its key has its design caption here.
  const char* key;
  // "Window.Control", or "Window" for the window itself.
  const char* control;
  ValueForm form;
  // The control's value when its window is made, as the file holds it: what a run writes for a
  // window it never made when the file had no such key.
  const char* defaultValue;
  BoundProperty property = BoundProperty::Value;
  bool keyIsCaption = false;
  ChoiceList choices = ChoiceList::None;
  int choiceCount = 0;
};

// The control of the key that holds the data kind, on which the data formats offered depend.
inline constexpr const char* kFileTypeControl = "Vibration_Monitoring_Form.FileType";

// Every key but the fonts', in the order of the file.
const std::vector<SettingsKey>& SettingsKeys();

}  // namespace tembrix
