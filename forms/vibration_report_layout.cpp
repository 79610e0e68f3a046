// The report window's controls at design: the tool bar with the print, batch, paging, copy and
// load buttons, the page number and the two check boxes; the scrolled page with its picture and
// the seven charts; the batch list with its splitter at the right.
#include <QStyle>

#include "analysis/vibration_report_form.h"
#include "forms/layout_helpers.h"
#include "vcl/control_names.h"
#include "vcl/standard_glyph.h"

namespace tembrix {
namespace {

using layout::CheckBox;
using layout::LabeledEdit;
using layout::Place;

// Tall enough for 25-pixel buttons placed at 8, which end at 33.
constexpr int kToolBarHeight = 41;
constexpr int kBatchListWidth = 95;

// Every tool-bar button shares the row at top 8 and the height of 25. Only the left edge and the
// width vary.
TSpeedButton* ToolButton(QWidget* parent, const std::string& caption, int left, int width) {
  auto* button = Place(new TSpeedButton(parent), left, 8, width, 25);
  button->SetCaption(caption);
  return button;
}

// A square 25-pixel button that carries a glyph and a hint instead of a caption.
TSpeedButton* GlyphButton(QWidget* parent, QStyle::StandardPixmap glyph, const std::string& hint,
                          int left) {
  auto* button = Place(new TSpeedButton(parent), left, 8, 25, 25);
  button->SetGlyph(StandardGlyph(glyph));
  button->SetHint(hint);
  return button;
}

// Each report chart is white, without a grid or mouse action, uses 9-pixel Tahoma and starts
// hidden.
TRChart* ReportChart(QWidget* page, const std::string& caption, const std::string& axisCaption) {
  auto* chart = new TRChart(page);
  chart->SetChartColor(clWhite);
  chart->SetGridStyle(TGridStyle::gsNone);
  chart->SetMouseAction(TMouseAction::maNone);
  chart->SetMarginRight(20);
  chart->SetMarginTop(15);
  chart->SetMarginBottom(35);
  chart->SetCaption(caption);
  chart->SetCaptionAlignment(TCaptionAlignment::taRightJustify);
  chart->SetCaptionPosY(16);
  chart->Font().SetName("Tahoma");
  chart->Font().SetHeight(9);
  chart->Scale1X().SetCaption(axisCaption);
  chart->Scale1X().SetCaptionAlignment(TCaptionAlignment::taLeftJustify);
  chart->Scale1X().SetCaptionPosY(15);
  for (TRScale* scale : {&chart->Scale1X(), &chart->Scale1Y()}) {
    scale->SetLabelType(TLabelType::ftNum);
    scale->Font().SetName("Tahoma");
    scale->Font().SetHeight(9);
  }
  chart->Hide();
  return chart;
}

}  // namespace

void Tvibration_report_form::CreateControls() {
  NAMED(Panel1) = new TPanel(this);
  Panel1->SetHeight(kToolBarHeight);
  Panel1->SetAlign(TAlign::alTop);
  // Print, print-all and batch run from 4 to 218, then the two paging buttons from 222 to 274,
  // each 2 pixels apart.
  NAMED(PrintButton) = ToolButton(Panel1, "print act", 4, 60);
  NAMED(PrintAllButton) = ToolButton(Panel1, "print all", 66, 60);
  PrintAllButton->SetEnabled(false);
  NAMED(GenerateBatchReport) = ToolButton(Panel1, "generate batch", 128, 90);
  // The only tool-bar button given a group index.
  GenerateBatchReport->SetGroupIndex(1);
  NAMED(PreviousButton) =
      GlyphButton(Panel1, QStyle::SP_ArrowLeft, "scroll to the previous page", 222);
  NAMED(NextButton) = GlyphButton(Panel1, QStyle::SP_ArrowRight, "scroll to the next page", 249);
  // Paging, like print-all and the page number, is disabled at start.
  PreviousButton->SetEnabled(false);
  NextButton->SetEnabled(false);
  // The edit sits at 360, so its left-hand label has the space after the paging buttons.
  NAMED(PageNumber) =
      Place(LabeledEdit(Panel1, "number from ", TLabelPosition::lpLeft), 360, 10, 40, 21);
  PageNumber->SetEnabled(false);
  // The two check boxes stack at 4 and 21 in a column starting at 410.
  NAMED(GenerateSummaryTextReport) =
      Place(CheckBox(Panel1, "summary text report", false), 410, 4, 140, 17);
  NAMED(Landscape) = Place(CheckBox(Panel1, "landscape", false), 410, 21, 140, 17);
  NAMED(SpeedButton5) =
      GlyphButton(Panel1, QStyle::SP_DialogSaveButton, "copy file  to clipboard", 556);
  NAMED(LoadButton) = GlyphButton(Panel1, QStyle::SP_DialogOpenButton, "", 600);

  // The batch list and its splitter are both aligned right and start hidden.
  NAMED(ListBox1) = new TListBox(this);
  ListBox1->SetWidth(kBatchListWidth);
  ListBox1->SetAlign(TAlign::alRight);
  ListBox1->Hide();
  NAMED(Splitter1) = new TSplitter(this);
  Splitter1->SetAlign(TAlign::alRight);
  Splitter1->Hide();
  // Fills what the tool bar and the right-aligned controls leave. The image and the charts live on
  // its scrolled page.
  NAMED(ReportScrollBox) = new TScrollBox(this);
  ReportScrollBox->SetAlign(TAlign::alClient);
  QWidget* page = &ReportScrollBox->Page();
  NAMED(ReportImage) = new TImage(page);
  ReportImage->SetAlign(TAlign::alClient);
  NAMED(XComponentChart) = ReportChart(page, "x-component", "time in s");
  NAMED(YComponentChart) = ReportChart(page, "y-component", "time in s");
  NAMED(ZComponentChart) = ReportChart(page, "z-component", "time in s");
  // Differs from the other report charts: 11-pixel font and a centred axis caption lower, at 20.
  NAMED(ComplianceChart) = ReportChart(page, "DIN 4150", "frequency in Hz");
  ComplianceChart->Font().SetHeight(11);
  ComplianceChart->Scale1X().SetCaptionAlignment(TCaptionAlignment::taCenter);
  ComplianceChart->Scale1X().SetCaptionPosY(20);
  NAMED(XFFTChart) =
      ReportChart(page, "X - dom.frequency:  amplitude: max.vel.:", "frequency in Hz");
  NAMED(YFFTChart) =
      ReportChart(page, "Y - dom.frequency:  amplitude: max.vel.:", "frequency in Hz");
  NAMED(ZFFTChart) =
      ReportChart(page, "Z - dom.frequency:  amplitude: max.vel.:", "frequency in Hz");
}

}  // namespace tembrix
