/*
 * Checks a stored value before it reaches its control. ConversionProblem tries the conversion that
 * the key's form asks for and turns a thrown EConvertError into its message. ChoiceProblem tests
 * an item index against the count that ChoiceItemCount finds for the key, and BadStoredValueText
 * builds the error box's text. An empty string from either check means the value passes.
 */
#include "mainwindow/settings_checks.h"

#include "data/data_formats.h"
#include "data/file_helpers.h"
#include "data/text_helpers.h"
#include "processing/compliance_curves.h"
#include "vcl/core/conversions.h"
#include "vcl/user_event.h"

namespace tembrix {
namespace {

// Raises the conversion error of a value that does not have the form.
void Convert(ValueForm form, const std::string& value) {
  // Each conversion's result is dropped, because only whether it throws matters; Text accepts any
  // value.
  switch (form) {
    case ValueForm::Integer:
      StrToInt(value);
      break;
    case ValueForm::Boolean:
      StrToBool(value);
      break;
    case ValueForm::DecimalText:
      StrToFloat(value);
      break;
    case ValueForm::IntegerText:
      DecimalStrToInt(value);
      break;
    case ValueForm::Text:
      break;
  }
}

}  // namespace

std::optional<int> ChoiceItemCount(const SettingsKey& key, DataKind storedKind) {
  switch (key.choices) {
    case ChoiceList::None:
      return std::nullopt;
    case ChoiceList::Fixed:
      return key.choiceCount;
    case ChoiceList::DataFormats:
      return static_cast<int>(DataFormats(storedKind).size());
    case ChoiceList::ComplianceCurves: {
      const std::string path = ComplianceCurveFilePath();
      if (!FileCanBeOpened(path)) return std::nullopt;
      // The built-in curve comes first, so a curve file that names 3 curves gives 4 items, with
      // indexes 0 to 3.
      return 1 + static_cast<int>(ReadComplianceCurveNames(path).size());
    }
  }
  return std::nullopt;
}

std::string ConversionProblem(ValueForm form, const std::string& value) {
  try {
    Convert(form, value);
  } catch (const EConvertError& error) {
    return error.what();
  }
  return "";
}

std::string ChoiceProblem(const std::string& value, std::optional<int> items) {
  const int index = StrToInt(value);
  // With 4 items, the indexes -1 to 3 pass. With no known count, any index from -1 up passes.
  if (index >= -1 && (!items || index < *items)) return "";
  const std::string range =
      items ? "0 to " + IntToStr(*items - 1) + ", or -1 for none" : "-1 for none";
  return "'" + value + "' is not a valid item index (" + range + ")";
}

std::string BadStoredValueText(const std::string& problem, const std::string& path,
                               const std::string& section, const std::string& key) {
  return ErrorBoxText(problem) + "\n" + path + "\n[" + section + "] " + key +
         ": its default is used";
}

}  // namespace tembrix
