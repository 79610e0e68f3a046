/*
 * Defines the six shared fonts and sets their start values during static initialisation, through a
 * file-local object whose constructor calls ResetSharedFonts.
 */
#include "mainwindow/shared_fonts.h"

namespace tembrix {

TFont MainCaptionFont;
TFont MainAxisFont;
TFont ReportComplianceFont;
TFont ReportHeaderFont;
TFont ReportCaptionFont;
TFont ReportAxisFont;

namespace {
// Defined after the fonts in this file, so they are constructed before this constructor assigns to
// them.
struct StartFonts {
  StartFonts() { ResetSharedFonts(); }
} startFonts;
}  // namespace

void ResetSharedFonts() {
  const TFont screen;
  for (TFont* font : {&MainCaptionFont, &MainAxisFont, &ReportComplianceFont, &ReportHeaderFont}) {
    font->Assign(screen);
  }
  TFont report;
  report.SetSize(7);
  ReportCaptionFont.Assign(report);
  ReportAxisFont.Assign(report);
}

}  // namespace tembrix
