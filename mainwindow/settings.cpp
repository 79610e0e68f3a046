#include "mainwindow/settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <string_view>

#include "analysis/vibration_reportoptions_form.h"
#include "data/file_helpers.h"
#include "data/vibration_funct.h"
#include "mainwindow/settings_keys.h"
#include "mainwindow/shared_fonts.h"
#include "mainwindow/vibration_display_filtering_form.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "processing/result_values.h"
#include "vcl/control_names.h"
#include "vcl/control_values.h"
#include "vcl/core/conversions.h"
#include "vcl/core/ini_file.h"
#include "vcl/core/message_sink.h"
#include "vcl/user_event.h"
#include "vcl/window_on_demand.h"
#include "vcl/window_placement.h"

namespace tembrix {
namespace {

constexpr const char* kFontSection = "fonts";
// A size or colour that is no whole number.
constexpr int kFontFallbackNumber = 12;
// Sizes above this are taken for typing errors when the fonts are written.
constexpr int kLargestStoredFontSize = 100;
constexpr int kStoredSizeOfTooLargeFont = 10;

struct SharedFontKeys {
  TFont* font;
  const char* prefix;
};
const SharedFontKeys kSharedFontKeys[] = {
    {&MainCaptionFont, "main caption"},           {&MainAxisFont, "main axis"},
    {&ReportComplianceFont, "report compliance"}, {&ReportHeaderFont, "report header"},
    {&ReportCaptionFont, "report caption"},       {&ReportAxisFont, "report axis"}};

void SetDefaultSettings() {
  NumberOfSamples = 0;
  PaddedLength = 0;
  NumberOfSpectrumValues = 0;
  const QScreen* screen = QGuiApplication::primaryScreen();
  ScreenScale = screen != nullptr ? screen->logicalDotsPerInch() / 96.0 : 0;
  if (!(ScreenScale > 0)) ScreenScale = 1.0;
  ResetSharedFonts();
}

// The level-line check boxes are stored under their captions.
std::string KeyName(const SettingsKey& key, const QObject& control) {
  const auto* box = dynamic_cast<const TCheckBox*>(&control);
  return key.keyIsCaption && box != nullptr ? box->Caption() : key.key;
}

TControl& ControlPart(QObject& control) { return *AsControl(&control); }

void ApplyValue(const SettingsKey& key, QObject& control, const std::string& value) {
  switch (key.property) {
    case BoundProperty::Value:
      SetValueText(control, value);
      break;
    case BoundProperty::ProjectFolder: {
      // Also for an empty or vanished folder the list is filled, for the folder the tree shows.
      TVibration_Monitoring_Form& form = *Vibration_Monitoring_Form;
      form.FolderTree1->SetDirectory(value);
      form.FolderTree1DblClick(form.FolderTree1);
      break;
    }
    case BoundProperty::Width:
      ControlPart(control).SetWidth(StrToInt(value));
      break;
    case BoundProperty::Height:
      ControlPart(control).SetHeight(StrToInt(value));
      break;
    case BoundProperty::Left:
      ControlPart(control).SetLeft(StrToInt(value));
      break;
    case BoundProperty::Top:
      ControlPart(control).SetTop(StrToInt(value));
      break;
    case BoundProperty::FontColour:
      ControlPart(control).Font().SetColor(StrToInt(value));
      break;
  }
  // A geometry stored on another monitor setup, or mistyped, must not lose the window.
  if (auto* window = dynamic_cast<TForm*>(&control);
      window != nullptr && key.property != BoundProperty::Value) {
    KeepOnScreen(*window);
  }
}

std::string CurrentValue(const SettingsKey& key, QObject& control) {
  switch (key.property) {
    case BoundProperty::Value:
    case BoundProperty::ProjectFolder:
      return ValueText(control);
    case BoundProperty::Width:
      return IntToStr(ControlPart(control).Width());
    case BoundProperty::Height:
      return IntToStr(ControlPart(control).Height());
    case BoundProperty::Left:
      return IntToStr(ControlPart(control).Left());
    case BoundProperty::Top:
      return IntToStr(ControlPart(control).Top());
    case BoundProperty::FontColour:
      return IntToStr(ControlPart(control).Font().Color());
  }
  return "";
}

void ReadKey(const TIniFile& settings, const SettingsKey& key) {
  QObject* control = FindControl(key.control);
  if (control == nullptr) return;
  const std::string value = settings.ReadString(key.section, KeyName(key, *control), "");
  if (value.empty() && key.property != BoundProperty::ProjectFolder) return;
  // One value that does not convert is reported, and the keys after it are still read.
  RunUserEvent([&] { ApplyValue(key, *control, value); });
}

void WriteKey(TIniFile& settings, const SettingsKey& key) {
  QObject* control = FindControl(key.control);
  if (control == nullptr) return;
  settings.WriteString(key.section, KeyName(key, *control), CurrentValue(key, *control));
}

std::string StoredComplianceCurve(const TIniFile& settings,
                                  const Tvibration_reportoptions_form& options) {
  for (const SettingsKey& key : SettingsKeys()) {
    if (FindControl(key.control) == options.ComplianceCurves) {
      return settings.ReadString(key.section, key.key, "");
    }
  }
  return "";
}

// The stored compliance curve is an index into the list that holds the curve file's names after
// the built-in curve, so the names are listed before the index is read.
void ListStoredComplianceCurves(const TIniFile& settings, Tvibration_reportoptions_form& options) {
  if (!StoredComplianceCurve(settings, options).empty()) options.ReadComplianceCurves(true, "");
}

// The curve the list shows is the one the reports draw. A stored -1 (the user had typed a name
// that matched no curve) selects nothing again; an index beyond the list, left by a curve file
// that has since lost curves, keeps the built-in curve rather than drawing none.
void LoadChosenComplianceCurve(const TIniFile& settings, Tvibration_reportoptions_form& options) {
  const bool storedNothing = StrToIntDef(StoredComplianceCurve(settings, options), 0) < 0;
  if (options.ComplianceCurves->ItemIndex() < 0 && !storedNothing) {
    options.ComplianceCurves->SetItemIndex(0);
  }
  options.ComplianceCurvesChange(&options);
}

bool IsKeyOf(const SettingsKey& key, const QObject& window) {
  const std::string_view control = key.control;
  return control.substr(0, control.find('.')) == window.objectName().toStdString();
}

// Reads the keys of `window`, or of every window made so far when it is nullptr. The report
// options list the curve file's names before the stored index is read.
void ReadWindowKeys(const TIniFile& settings, TForm* window) {
  Tvibration_reportoptions_form* options =
      window == nullptr ? vibration_reportoptions_form.IfMade()
                        : dynamic_cast<Tvibration_reportoptions_form*>(window);
  if (options != nullptr) ListStoredComplianceCurves(settings, *options);
  for (const SettingsKey& key : SettingsKeys()) {
    if (window == nullptr || IsKeyOf(key, *window)) ReadKey(settings, key);
  }
  if (options != nullptr) LoadChosenComplianceCurve(settings, *options);
}

// A window made after the main window read the settings gets its stored values when it is made.
void LoadMadeWindowSettings(TForm& window) {
  const std::string path = SettingsFilePath();
  if (!FileCanBeOpened(path)) return;
  ReadWindowKeys(TIniFile(path), &window);
}

void ReadFontSettings(const TIniFile& settings, TFont& font, const std::string& prefix) {
  const std::string name = settings.ReadString(kFontSection, prefix + " name", "");
  if (!name.empty()) font.SetName(name);
  const std::string size = settings.ReadString(kFontSection, prefix + " size", "");
  if (!size.empty()) font.SetSize(StrToIntDef(size, kFontFallbackNumber));
  const std::string colour = settings.ReadString(kFontSection, prefix + " color", "");
  if (!colour.empty()) font.SetColor(StrToIntDef(colour, kFontFallbackNumber));
  if (settings.ReadString(kFontSection, prefix + " style", "") == "fsBold") {
    font.SetStyle({.Bold = true});
  }
}

void WriteFontSettings(TIniFile& settings, TFont& font, const std::string& prefix) {
  settings.WriteString(kFontSection, prefix + " name", font.Name());
  if (font.Size() > kLargestStoredFontSize) font.SetSize(kStoredSizeOfTooLargeFont);
  settings.WriteString(kFontSection, prefix + " size", IntToStr(font.Size()));
  settings.WriteString(kFontSection, prefix + " color", IntToStr(font.Color()));
  // Bold with any addition is stored as plain.
  const bool onlyBold = font.Style() == TFontStyles{.Bold = true};
  settings.WriteString(kFontSection, prefix + " style", onlyBold ? "fsBold" : "");
}

}  // namespace

std::string SettingsFilePath() {
  if (ProgramDirectory.empty()) ProgramDirectory = LocateProgramDirectory();
  return JoinPath(ProgramDirectory, kSettingsFileName);
}

void LoadSettings() {
  SetDefaultSettings();
  ProgramDirectory = LocateProgramDirectory();
  SetWindowMadeHandler(LoadMadeWindowSettings);
  TVibration_Monitoring_Form& form = *Vibration_Monitoring_Form;
  const std::string path = SettingsFilePath();
  if (!FileCanBeOpened(path)) {
    form.FolderTree1->SetDirectory(ProgramDirectory);
    return;
  }
  const TIniFile settings(path);
  ReadWindowKeys(settings, nullptr);
  for (const SharedFontKeys& shared : kSharedFontKeys) {
    ReadFontSettings(settings, *shared.font, shared.prefix);
  }
  form.ApplyChartFonts();
  if (ChosenItem(*form.OriginalVelocityGroupBox) !=
      Vibration_Display_Filtering_Form->Choices().workingDimension) {
    ShowInformationBox(kDimensionNotice);
  }
}

void SaveSettings() {
  TIniFile settings(SettingsFilePath());
  // A file that cannot be written is reported once; the program still closes.
  RunUserEvent([&] {
    for (const SettingsKey& key : SettingsKeys()) WriteKey(settings, key);
    for (const SharedFontKeys& shared : kSharedFontKeys) {
      WriteFontSettings(settings, *shared.font, shared.prefix);
    }
    settings.UpdateFile();
  });
}

}  // namespace tembrix
