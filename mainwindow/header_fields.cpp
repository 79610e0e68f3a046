// The header fields above the charts, the processing summary beside them and the header side file
// that keeps corrected header values next to their data file.
#include <array>

#include "data/file_helpers.h"
#include "data/folder_names.h"
#include "data/vibration_funct.h"
#include "mainwindow/vibration_display_filtering_form.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "processing/header_side_file.h"
#include "vcl/core/message_sink.h"
#include "vcl/core/text_file.h"

namespace tembrix {
namespace {

constexpr size_t kHeaderFieldCount = 13;

struct HeaderField {
  TLabeledEdit* edit;
  std::string* text;
};

std::array<HeaderField, kHeaderFieldCount> HeaderFields(const TVibration_Monitoring_Form& form) {
  return {{{form.DateLabel, &HeaderDate},
           {form.TimeLabel, &HeaderTime},
           {form.LocationLabel, &HeaderLocation},
           {form.ClientLabel, &HeaderClient},
           {form.DeviceLabel, &HeaderDeviceName},
           {form.DeviceSerialNoLabel, &HeaderDeviceSerialNo},
           {form.CompanyLabel, &HeaderCompany},
           {form.ObserverLabel, &HeaderObserver},
           {form.Note1Label, &HeaderNotes[1]},
           {form.Note2Label, &HeaderNotes[2]},
           {form.Note3Label, &HeaderNotes[3]},
           {form.Note4Label, &HeaderNotes[4]},
           {form.Note5Label, &HeaderNotes[5]}}};
}

// The side file's lines in their order, which is not the order on screen: time before date.
std::array<std::string*, kHeaderFieldCount> SideFileTexts() {
  return {&HeaderTime,     &HeaderDate,     &HeaderDeviceName, &HeaderDeviceSerialNo,
          &HeaderLocation, &HeaderObserver, &HeaderCompany,    &HeaderClient,
          &HeaderNotes[1], &HeaderNotes[2], &HeaderNotes[3],   &HeaderNotes[4],
          &HeaderNotes[5]};
}

std::string ProcessingText(const TVibration_Monitoring_Form& form, const DisplayChoices& display) {
  if (form.PeakDataChosen()) return display.peakCalibrationCaption;
  WaveProcessing processing = display.stepCaptions;
  processing.dimensionChange =
      display.workingDimension - ChosenItem(*form.OriginalVelocityGroupBox);
  return ProcessingLabelText(processing);
}

}  // namespace

void TVibration_Monitoring_Form::ShowAllHeaderValues(QObject*) {
  ShowHeaderValues(Vibration_Display_Filtering_Form->Choices());
}

void TVibration_Monitoring_Form::ShowHeaderValues(const DisplayChoices& display) {
  for (const HeaderField& field : HeaderFields(*this)) field.edit->SetText(*field.text);
  ProcessingLabel->SetCaption(ProcessingText(*this, display));
}

void TVibration_Monitoring_Form::GetHeaderValuesFromFormLabels(bool OnlyEmpty) {
  for (const HeaderField& field : HeaderFields(*this)) {
    if (!OnlyEmpty || field.text->empty()) *field.text = field.edit->Text();
  }
}

void TVibration_Monitoring_Form::SaveHeaderValuesClick(QObject*) {
  GetHeaderValuesFromFormLabels(false);
  SaveHeaderValuesFile();
}

void TVibration_Monitoring_Form::SaveHeaderValuesFile() {
  // The fields hold the shown record's header, which belongs beside that record's one file. A
  // join, the test signal, a failed load or a file only chosen in the list have no such file.
  const std::string& dataFile = loadedRecord_.path;
  if (dataFile.empty()) {
    ShowErrorBox("header values not saved - no single data file is loaded");
    return;
  }
  const std::string sideFile = HeaderSideFilePath(dataFile);
  if (sideFile == dataFile) {
    ShowErrorBox("header values not saved - the header file would replace the data file " +
                 dataFile);
    return;
  }
  TextFileWriter writer;
  bool written = writer.Open(sideFile);
  if (written) {
    for (const std::string* text : SideFileTexts()) writer.WriteLine(OneLineText(*text));
    written = writer.Close();
  }
  if (!written) ShowErrorBox("error during writing file " + sideFile);
}

void TVibration_Monitoring_Form::LoadHeaderValuesFile(const FolderNames* listedFolder) {
  const std::string dataFile = SelectedDataFile();
  if (dataFile.empty()) return;
  const std::string sideFile = HeaderSideFilePath(dataFile);
  // A data file named like its own side file is no side file of itself.
  if (sideFile == dataFile || (listedFolder != nullptr && !listedFolder->MayHold(sideFile)) ||
      !FileCanBeOpened(sideFile)) {
    return;
  }
  TextFileReader reader;
  if (!reader.Open(sideFile)) return;
  std::string line;
  for (std::string* text : SideFileTexts()) {
    if (!reader.ReadLine(line)) break;
    *text = line;
  }
}

}  // namespace tembrix
