#include "processing/report_captions.h"

#include <array>
#include <string>

#include "data/file_helpers.h"
#include "vcl/core/ini_file.h"

namespace tembrix {
namespace {

struct CaptionEntry {
  std::string ReportCaptions::*field;
  const char* defaultText;
  const char* key;  // in section "Report" of the report-language file
};

// Most keys drop the default's trailing blank, and a few use other words than the default.
constexpr std::array<CaptionEntry, 36> kCaptions{{
    {&ReportCaptions::filename, "File Name: ", "File Name:"},
    {&ReportCaptions::SummaryCaption, " for file ", " for file "},
    {&ReportCaptions::Date, "Date: ", "Date:"},
    {&ReportCaptions::Time, "Time: ", "Time:"},
    {&ReportCaptions::Start_Date_Time, "Start Date/Time: ", "Start Date/Time:"},
    {&ReportCaptions::End_Date_Time, "EndDate/Time: ", "EndDate/Time:"},
    {&ReportCaptions::Location, "Location: ", "Location:"},
    {&ReportCaptions::Client, "Client: ", "Client:"},
    {&ReportCaptions::Device, "Device: ", "Device:"},
    {&ReportCaptions::Device_serial_no, "Device serial_no: ", "Device serial_no:"},
    {&ReportCaptions::Company, "Company: ", "Company:"},
    {&ReportCaptions::Observer, "Observer: ", "Observer:"},
    {&ReportCaptions::note, "Notes: ", "Note:"},
    {&ReportCaptions::timestart, "timestart: ", "timestart:"},
    {&ReportCaptions::timeend, "timeend: ", "timeend:"},
    {&ReportCaptions::results, "Results: ", "Results:"},
    {&ReportCaptions::dom_frequency, "Dom.frequency [Hz]: ", "Dom.frequency [Hz]:"},
    {&ReportCaptions::ZC_frequency, "ZC-frequency [Hz]: ", "ZC-frequency [Hz]:"},
    {&ReportCaptions::time_rel_trigger, "Time (rel.trig) [s]: ", "Time (rel.trig) [s]:"},
    {&ReportCaptions::peaksum, "Peak vector sum: ", "Peak vector sum:"},
    {&ReportCaptions::frequencyaxis, "frequency in Hz", "frequency in Hz"},
    {&ReportCaptions::timeaxis, "time in s", "time in s"},
    {&ReportCaptions::printed, "Printed: ", "Printed:"},
    {&ReportCaptions::page, "page ", "page"},
    {&ReportCaptions::component, "component", "component"},
    {&ReportCaptions::spectrum, "spectrum", "spectrum"},
    {&ReportCaptions::groundspectrum, "groundspectrum", "groundspectrum"},
    {&ReportCaptions::structurespectrum, "structurespectrum", "structurespectrum"},
    {&ReportCaptions::transferfunction, "transfer function", "transferfunction"},
    {&ReportCaptions::derivedFrom, " derived from ", "derivedfrom"},
    {&ReportCaptions::PeakDisplacement, "max. displacement", "peak displacement"},
    {&ReportCaptions::PeakAcceleration, "max. acceleration", "peak acceleration"},
    {&ReportCaptions::AtTime, "at", "at"},
    {&ReportCaptions::VB1, "vB1", "vB1"},
    {&ReportCaptions::VB2, "vB2", "vB2"},
    {&ReportCaptions::VB3, "vB3", "vB3"},
}};

// A translator keeps blanks at the ends of a caption by quoting it ("page=\"Seite \""), since
// the reader trims unquoted values.
std::string WithoutEnclosingQuotes(std::string value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace

void SetDefaultReportCaptions(ReportCaptions& captions) {
  for (const CaptionEntry& entry : kCaptions) captions.*entry.field = entry.defaultText;
}

void LoadReportCaptions(ReportCaptions& captions, bool readLanguageFile) {
  SetDefaultReportCaptions(captions);
  if (!readLanguageFile) return;
  ProgramDirectory = LocateProgramDirectory();
  const std::string path = JoinPath(ProgramDirectory, kReportLanguageFileName);
  if (!FileCanBeOpened(path)) return;
  const TIniFile file(path);
  for (const CaptionEntry& entry : kCaptions) {
    captions.*entry.field = WithoutEnclosingQuotes(file.ReadString("Report", entry.key, ""));
  }
  // The summary line joins title, caption and file name, and the time span joins caption and
  // number: the blanks between them belong to the layout, not to the translation.
  captions.SummaryCaption = " " + captions.SummaryCaption + " ";
  captions.timestart += " ";
  captions.timeend += " ";
}

}  // namespace tembrix
