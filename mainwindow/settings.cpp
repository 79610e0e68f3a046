#include "mainwindow/settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/vibration_reportoptions_form.h"
#include "data/file_helpers.h"
#include "data/vibration_funct.h"
#include "forms/radio_items.h"
#include "mainwindow/settings_checks.h"
#include "mainwindow/settings_keys.h"
#include "mainwindow/shared_fonts.h"
#include "mainwindow/vibration_display_filtering_form.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "processing/compliance_curves.h"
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
// Sizes above this are taken for typing errors when the fonts are written.
constexpr int kLargestStoredFontSize = 100;
constexpr int kStoredSizeOfTooLargeFont = 10;
// The four keys of a font follow its prefix.
constexpr const char* kFontKeyParts[] = {" name", " size", " color", " style"};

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

// The settings file as read at start, with what the run gives it; written whole at close.
struct SettingsModel {
  std::optional<TIniFile> file;
  // The file holds no text: it was reported at start and is never written.
  bool notText = false;
  // Per key of SettingsKeys(): its stored value is a bad value, which was reported at start.
  std::vector<bool> unusable;
  // Per key: the control's value right after the stored value was given to it. While the control
  // still shows that, the stored text stands: the curve chosen from a curve file that is away, a
  // position on a screen not attached, a value the control limited.
  std::vector<std::optional<std::string>> applied;
  // The font keys whose stored number was a bad value, with the font's value after reading: while
  // the font still has it, the stored text stands.
  std::map<std::string, std::string> keptFontKeys;
};

SettingsModel& Model() {
  static SettingsModel model;
  return model;
}

void ReadModel(const std::string& path) {
  SettingsModel& model = Model();
  model = SettingsModel{};
  model.file.emplace(path);
  model.unusable.assign(SettingsKeys().size(), false);
  model.applied.assign(SettingsKeys().size(), std::nullopt);
}

std::string StoredValue(const SettingsKey& key) {
  return Model().file->ReadString(key.section, key.key, "");
}

void ReportBadValue(const std::string& problem, const std::string& section,
                    const std::string& key) {
  Messages().Show(BadStoredValueText(problem, Model().file->FileName(), section, key),
                  TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
}

// The font keys that hold numbers: the size and the colour.
constexpr std::array kFontNumberParts = {kFontKeyParts[1], kFontKeyParts[2]};

// Every bad stored value is reported once, at start, in the order of the file, whether its window
// is ever made or not; its control keeps its value. The data formats offered are those of the
// stored data kind.
void CheckStoredValues() {
  SettingsModel& model = Model();
  const std::vector<SettingsKey>& keys = SettingsKeys();
  DataKind storedKind = DataKind::kWave;
  for (size_t i = 0; i < keys.size(); ++i) {
    const SettingsKey& key = keys[i];
    const std::string value = StoredValue(key);
    if (value.empty()) continue;
    std::string problem = ConversionProblem(key.form, value);
    if (problem.empty() && key.choices != ChoiceList::None) {
      problem = ChoiceProblem(value, ChoiceItemCount(key, storedKind));
    }
    if (!problem.empty()) {
      model.unusable[i] = true;
      ReportBadValue(problem, key.section, key.key);
    } else if (std::string_view(key.control) == kFileTypeControl) {
      storedKind = StrToInt(value) == kPeakDataItem ? DataKind::kPeak : DataKind::kWave;
    }
  }
  for (const SharedFontKeys& shared : kSharedFontKeys) {
    for (const char* part : kFontNumberParts) {
      const std::string key = std::string(shared.prefix) + part;
      const std::string value = model.file->ReadString(kFontSection, key, "");
      if (value.empty()) continue;
      const std::string problem = ConversionProblem(ValueForm::Integer, value);
      if (problem.empty()) continue;
      model.keptFontKeys[key];
      ReportBadValue(problem, kFontSection, key);
    }
  }
}

void ReadKey(size_t index, QObject& control) {
  const SettingsKey& key = SettingsKeys()[index];
  if (Model().unusable[index]) return;
  const std::string value = StoredValue(key);
  if (value.empty() && key.property != BoundProperty::ProjectFolder) return;
  // A handler's error is reported, and the keys after it are still read.
  RunUserEvent([&] { ApplyValue(key, control, value); });
}

// The stored index of the chosen compliance curve, empty when there is none to use.
std::string StoredComplianceCurve(const Tvibration_reportoptions_form& options) {
  const std::vector<SettingsKey>& keys = SettingsKeys();
  for (size_t i = 0; i < keys.size(); ++i) {
    if (FindControl(keys[i].control) == options.ComplianceCurves) {
      return Model().unusable[i] ? "" : StoredValue(keys[i]);
    }
  }
  return "";
}

// The stored compliance curve is an index into the list that holds the curve file's names after
// the built-in curve, so the names are listed at every start, whatever the file holds: the index
// saved counts in the same list as the index read.
void ListComplianceCurves(Tvibration_reportoptions_form& options) {
  options.ReadComplianceCurves(true, "");
}

// The curve the list shows is the one the reports draw. A stored -1 (the user had typed a name
// that matched no curve) selects nothing again. A curve of a curve file that is away (a stick not
// plugged in) draws the built-in curve, which is said, and the stored index stays for when the
// file is back; an index beyond a file that has since lost curves draws the built-in curve too.
void LoadChosenComplianceCurve(Tvibration_reportoptions_form& options) {
  const int stored = StrToIntDef(StoredComplianceCurve(options), 0);
  if (options.ComplianceCurves->ItemIndex() < 0 && stored >= 0) {
    options.ComplianceCurves->SetItemIndex(0);
  }
  options.ComplianceCurvesChange(&options);
  if (stored > 0 && !FileCanBeOpened(ComplianceCurveFilePath())) {
    options.TellCurveFileAway("(curve " + IntToStr(stored) + " of the file)");
  }
}

bool IsKeyOf(const SettingsKey& key, const QObject& window) {
  const std::string_view control = key.control;
  return control.substr(0, control.find('.')) == window.objectName().toStdString();
}

// Gives the controls of `window`, or of every window made so far when it is nullptr, their
// stored values. The report options list the curve file's names before the stored index is read.
void ReadWindowKeys(TForm* window) {
  Tvibration_reportoptions_form* options =
      window == nullptr ? vibration_reportoptions_form.IfMade()
                        : dynamic_cast<Tvibration_reportoptions_form*>(window);
  if (options != nullptr) ListComplianceCurves(*options);
  const std::vector<SettingsKey>& keys = SettingsKeys();
  std::vector<std::pair<size_t, QObject*>> read;
  for (size_t i = 0; i < keys.size(); ++i) {
    if (window != nullptr && !IsKeyOf(keys[i], *window)) continue;
    if (QObject* control = FindControl(keys[i].control)) {
      ReadKey(i, *control);
      read.emplace_back(i, control);
    }
  }
  if (options != nullptr) LoadChosenComplianceCurve(*options);
  for (const auto& [i, control] : read) Model().applied[i] = CurrentValue(keys[i], *control);
}

// The key of every control as the run leaves it; a key whose control still shows what the file
// gave it keeps its stored text, and a window never made keeps its stored keys, or gets its
// defaults where the file has none.
void WriteWindowKeys(TIniFile& file) {
  const SettingsModel& model = Model();
  const std::vector<SettingsKey>& keys = SettingsKeys();
  for (size_t i = 0; i < keys.size(); ++i) {
    const SettingsKey& key = keys[i];
    const bool stored = file.ValueExists(key.section, key.key);
    if (QObject* control = FindControl(key.control)) {
      const std::string value = CurrentValue(key, *control);
      const bool untouched = stored && model.applied[i] == value;
      if (!untouched) file.WriteString(key.section, key.key, value);
    } else if (!stored) {
      file.WriteString(key.section, key.key, key.defaultValue);
    }
  }
}

// The stored text of a font key, empty for a bad value, which the font does not take.
std::string UsableFontValue(const TIniFile& settings, const std::string& key) {
  if (Model().keptFontKeys.contains(key)) return "";
  return settings.ReadString(kFontSection, key, "");
}

// What the font has for a key whose stored value was bad.
void KeepFontValue(const std::string& key, int value) {
  const auto kept = Model().keptFontKeys.find(key);
  if (kept != Model().keptFontKeys.end()) kept->second = IntToStr(value);
}

void ReadFontSettings(const TIniFile& settings, TFont& font, const std::string& prefix) {
  const std::string name = UsableFontValue(settings, prefix + kFontKeyParts[0]);
  if (!name.empty()) font.SetName(name);
  const std::string size = UsableFontValue(settings, prefix + kFontKeyParts[1]);
  if (!size.empty()) font.SetSize(StrToInt(size));
  const std::string colour = UsableFontValue(settings, prefix + kFontKeyParts[2]);
  if (!colour.empty()) font.SetColor(StrToInt(colour));
  if (UsableFontValue(settings, prefix + kFontKeyParts[3]) == "fsBold") {
    font.SetStyle({.Bold = true});
  }
  KeepFontValue(prefix + kFontKeyParts[1], font.Size());
  KeepFontValue(prefix + kFontKeyParts[2], font.Color());
}

// A bad stored value stays in the file while the font still has the value it kept instead.
void WriteFontKey(TIniFile& settings, const std::string& key, const std::string& value) {
  const auto kept = Model().keptFontKeys.find(key);
  if (kept != Model().keptFontKeys.end() && kept->second == value) return;
  settings.WriteString(kFontSection, key, value);
}

void WriteFontSettings(TIniFile& settings, TFont& font, const std::string& prefix) {
  WriteFontKey(settings, prefix + kFontKeyParts[0], font.Name());
  if (font.Size() > kLargestStoredFontSize) font.SetSize(kStoredSizeOfTooLargeFont);
  WriteFontKey(settings, prefix + kFontKeyParts[1], IntToStr(font.Size()));
  WriteFontKey(settings, prefix + kFontKeyParts[2], IntToStr(font.Color()));
  // Bold with any addition is stored as plain.
  const bool onlyBold = font.Style() == TFontStyles{.Bold = true};
  WriteFontKey(settings, prefix + kFontKeyParts[3], onlyBold ? "fsBold" : "");
}

}  // namespace

std::string SettingsFilePath() {
  if (ProgramDirectory.empty()) ProgramDirectory = LocateProgramDirectory();
  return JoinPath(ProgramDirectory, kSettingsFileName);
}

void LoadSettings() {
  SetDefaultSettings();
  ProgramDirectory = LocateProgramDirectory();
  const std::string path = SettingsFilePath();
  SettingsModel& model = Model();
  ReadModel(path);
  // A window made later takes its values from the model, never from the file again.
  SetWindowMadeHandler([](TForm& window) { ReadWindowKeys(&window); });
  TVibration_Monitoring_Form& form = *Vibration_Monitoring_Form;
  if (!FileCanBeOpened(path)) {
    form.FolderTree1->SetDirectory(ProgramDirectory);
    return;
  }
  if (!model.file->Readable()) {
    model.notText = true;
    ShowErrorBox(kSettingsNotTextMessage + path);
    form.FolderTree1->SetDirectory(ProgramDirectory);
    return;
  }
  CheckStoredValues();
  ReadWindowKeys(nullptr);
  for (const SharedFontKeys& shared : kSharedFontKeys) {
    ReadFontSettings(*model.file, *shared.font, shared.prefix);
  }
  form.ApplyChartFonts();
  if (ChosenItem(*form.OriginalVelocityGroupBox) !=
      Vibration_Display_Filtering_Form->Choices().workingDimension) {
    ShowInformationBox(kDimensionNotice);
  }
}

void SaveSettings() {
  SettingsModel& model = Model();
  // A main window closed without being shown (tests) has read nothing.
  if (!model.file || model.file->FileName() != SettingsFilePath()) ReadModel(SettingsFilePath());
  if (model.notText) return;
  TIniFile& file = *model.file;
  WriteWindowKeys(file);
  for (const SharedFontKeys& shared : kSharedFontKeys) {
    WriteFontSettings(file, *shared.font, shared.prefix);
  }
  std::vector<IniKeyName> order;
  for (const SettingsKey& key : SettingsKeys()) order.push_back({key.section, key.key});
  for (const SharedFontKeys& shared : kSharedFontKeys) {
    for (const char* part : kFontKeyParts) {
      order.push_back({kFontSection, std::string(shared.prefix) + part});
    }
  }
  // A file that cannot be written is reported once; the program still closes.
  RunUserEvent([&] { file.UpdateFileArranged(order); });
}

}  // namespace tembrix
