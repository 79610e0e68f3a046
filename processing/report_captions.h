// The captions of a printed report: English by default, or the texts of the report-language file
// "report_language.fil" in the program directory, so that a user can translate or reword a report
// without touching the program.
#pragma once

#include "data/vibration_funct.h"

namespace tembrix {

inline constexpr const char* kReportLanguageFileName = "report_language.fil";

// The 36 built-in English captions.
void SetDefaultReportCaptions(ReportCaptions& captions);

// The defaults; with `readLanguageFile` and a report-language file that opens, every caption is
// read from its section "Report" instead, a key the file lacks giving an empty caption. The file
// is read anew at every call and never written.
void LoadReportCaptions(ReportCaptions& captions, bool readLanguageFile);

}  // namespace tembrix
