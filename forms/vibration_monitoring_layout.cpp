// The main window's controls at design: captions, items, hints, defaults and positions. Panels
// that are aligned stack themselves; the controls inside them sit at fixed pixels.
#include <algorithm>

#include "data/components.h"
#include "data/data_formats.h"
#include "forms/layout_helpers.h"
#include "forms/radio_items.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "processing/chart_layout.h"
#include "processing/header_layout.h"
#include "vcl/control_names.h"
#include "vcl/standard_glyph.h"

namespace tembrix {
namespace {

using layout::Button;
using layout::CheckBox;
using layout::LabeledEdit;
using layout::Place;
using layout::RadioGroup;

// Every option row inside the column is placed at left 1 and is at most 179 pixels wide, so it
// fits within these 183 pixels.
constexpr int kOptionColumnWidth = 183;
// Each header edit gets this height in LayOutHeaderPanel, whatever width the field layout gives
// it.
constexpr int kHeaderFieldHeight = 19;
// LayOutHeaderPanel starts each row's widest-label search at this value, so a row of short labels
// still gets fields 80 pixels wide.
constexpr int kLeastHeaderFieldWidth = 80;
// The file list keeps a few rows under the tallest set of option panels.
constexpr int kLeastFileListHeight = 80;
// Three rows of charts (X, Y and Z, as at start) keep room for three labelled ticks each.
constexpr int kLeastChartRowsHeight = 3 * 110 + 20;
// Between the tool strip's last button and the cursor read-out.
constexpr int kToolStripGap = 8;

// The window starts with wave data chosen.
std::vector<std::string> WaveFormatCaptions() {
  // The captions keep the order of DataFormats(kWave), so the DataFormat group's default index
  // kSeg2Item is counted in that order.
  std::vector<std::string> captions;
  for (const DataFormatEntry& format : DataFormats(DataKind::kWave)) {
    captions.emplace_back(format.caption);
  }
  return captions;
}

// `size` is a width for panels aligned left or right and a height for every other alignment.
TPanel* AlignedPanel(QWidget* parent, TAlign align, int size) {
  auto* panel = new TPanel(parent);
  if (align == TAlign::alLeft || align == TAlign::alRight) {
    panel->SetWidth(size);
  } else {
    panel->SetHeight(size);
  }
  panel->SetAlign(align);
  return panel;
}

// Creates an uncaptioned-glyph button with a caption. `groupIndex` is the button's group, and
// `down` gives its pressed state at start.
TSpeedButton* SpeedButton(QWidget* parent, const std::string& caption, int groupIndex,
                          bool down = false) {
  auto* button = new TSpeedButton(parent);
  button->SetCaption(caption);
  button->SetGroupIndex(groupIndex);
  button->SetDown(down);
  return button;
}

// The button that shows the charts of `component`, captioned by its name.
TSpeedButton* ComponentButton(QWidget* parent, Component component, int groupIndex,
                              bool down = false) {
  // The caption is the component's label as NamesOf gives it.
  return SpeedButton(parent, std::string(NamesOf(component).label), groupIndex, down);
}

// Has no caption; the standard glyph and the hint stand in for one.
TSpeedButton* PictureButton(QWidget* parent, QStyle::StandardPixmap picture, int groupIndex,
                            const std::string& hint) {
  auto* button = SpeedButton(parent, "", groupIndex);
  button->SetGlyph(StandardGlyph(picture));
  button->SetHint(hint);
  return button;
}

// The smallest client area in which no control covers another: the tool strip's buttons beside
// the cursor read-out, the tallest set of option panels above a few rows of the file list, and
// the header panel above charts that can still be read.
QSize MinimumClientSize(const TVibration_Monitoring_Form& form) {
  // Finds the right edge of the strip's last button. It scans every child widget of the strip,
  // hidden ones included, and skips only the read-out. Qt's right() is left + width - 1, hence the
  // +1. Example: the report choice at left 684, width 186, ends at 870, so the width is 870 + 8 +
  // 120 = 998.
  int buttonsEnd = 0;
  for (const QObject* child : form.Panel4->Widget().children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (widget != nullptr && widget != &form.ValueMemo->Widget()) {
      buttonsEnd = std::max(buttonsEnd, widget->geometry().right() + 1);
    }
  }
  const int width = buttonsEnd + kToolStripGap + form.ValueMemo->Width();
  // Example: 122 + 85 + max(64, 119) + 80 = 406.
  const int optionColumn = form.Panel8->Height() + form.Panel5->Height() +
                           std::max(form.Seg2Panel->Height(), form.FreeFormatPanel->Height()) +
                           kLeastFileListHeight;
  // InfoPanel's height is the one that LayOutHeaderPanel set, so this must run after
  // CreateHeaderPanel.
  const int workingArea = form.InfoPanel->Height() + kLeastChartRowsHeight;
  // The tool strip's 47 pixels sit above both columns. The taller of the option column and the
  // working area sets the height.
  return {width, form.Panel4->Height() + std::max(optionColumn, workingArea)};
}

}  // namespace

void TVibration_Monitoring_Form::CreateControls() {
  // Sets the title and the design client size of 1198 by 605 pixels.
  layout::DesignWindow(this, "Tembrix", 1198, 605);

  // The tool strip is created first so that it spans the whole width above the columns.
  CreateToolStrip();

  // Folder tree, splitter, option column, splitter and working panel are created left to right
  // after the strip, so each aligned panel takes its place in that order.
  NAMED(FolderTree1) = new TFolderTree(this);
  FolderTree1->SetWidth(119);
  FolderTree1->SetAlign(TAlign::alLeft);
  NAMED(Splitter1) = new TSplitter(this);
  NAMED(Panel1) = AlignedPanel(this, TAlign::alLeft, kOptionColumnWidth);
  // The option panels and the list bring their own edges; the column's own would take two
  // pixels from the widest rows of options.
  Panel1->SetBevelOuter(TBevelCut::bvNone);
  CreateOptionColumn();
  NAMED(Splitter2) = new TSplitter(this);

  // Aligned to the client, it fills what the strip and the left columns leave. The size 0 is only
  // a height that the alignment then overrides.
  NAMED(WorkingPanel) = AlignedPanel(this, TAlign::alClient, 0);
  // Both the header and the files overview are aligned to the top of WorkingPanel, so the header,
  // created first, sits above the overview.
  CreateHeaderPanel();
  CreateFilesOverview();
  CreateCharts();
  CreateWorkingGroupBox();
  // Runs last because it reads the strip's child geometries and the heights that LayOutHeaderPanel
  // set.
  setMinimumSize(MinimumClientSize(*this));
}

void TVibration_Monitoring_Form::CreateOptionColumn() {
  // 272 pixels hold Panel8, Panel5 and Seg2Panel (122 + 85 + 64 = 271). FreeFormatPanel, 119
  // pixels high, starts hidden.
  NAMED(Panel3) = AlignedPanel(Panel1, TAlign::alTop, 272);

  NAMED(Panel8) = AlignedPanel(Panel3, TAlign::alTop, 122);
  // The default item is wave data, which matches WaveFormatCaptions.
  NAMED(FileType) =
      Place(RadioGroup(Panel8, "file type", kFileTypeNames, 2, kWaveDataItem), 1, 1, 179, 36);
  // Starts at 37, directly under the 36-pixel file-type group that begins at 1.
  NAMED(DataFormat) =
      Place(RadioGroup(Panel8, "data format", WaveFormatCaptions(), 2, kSeg2Item), 1, 37, 179, 83);

  NAMED(Panel5) = AlignedPanel(Panel3, TAlign::alTop, 85);
  // Previous and Next share group index 1. The load button and both save buttons use 0.
  NAMED(PreviousButton) = Place(PictureButton(Panel5, QStyle::SP_ArrowBack, 1, ""), 2, 2, 24, 22);
  NAMED(NextButton) = Place(PictureButton(Panel5, QStyle::SP_ArrowForward, 1, ""), 27, 2, 24, 22);
  NAMED(LoadButton) = Place(
      PictureButton(Panel5, QStyle::SP_DialogOpenButton, 0, "load the actual file"), 52, 2, 24, 22);
  NAMED(SaveDataAsTextFile) = Place(SpeedButton(Panel5, "data", 0), 84, 2, 44, 22);
  SaveDataAsTextFile->SetHint("save actual file as text file");
  NAMED(SaveFrequencyAsTextFile) = Place(SpeedButton(Panel5, "frequ.", 0), 129, 2, 48, 22);
  SaveFrequencyAsTextFile->SetHint("save actual file as text file");
  // Nothing to export before a measurement is loaded.
  SaveDataAsTextFile->SetEnabled(false);
  SaveFrequencyAsTextFile->SetEnabled(false);
  // The three check boxes stack 18 pixels apart, at 27, 45 and 63, beside the dimension group at
  // left 82.
  NAMED(MultiSelectData) =
      Place(CheckBox(Panel5, "multiselect", false,
                     "if activated several files can be chosen and will be linked together"),
            3, 27, 79, 17);
  NAMED(FilesOverView) = Place(CheckBox(Panel5, "files overview", false), 3, 45, 79, 17);
  NAMED(SEG2SingleChannel) = Place(CheckBox(Panel5, "one channel", false), 3, 63, 79, 17);
  // Starts on velocity, kVelocityItem, as the original dimension.
  NAMED(OriginalVelocityGroupBox) = Place(
      RadioGroup(Panel5, "original dimension", kDimensionNames, 1, kVelocityItem), 82, 25, 96, 58);
  OriginalVelocityGroupBox->SetHint("enter the dimension of the original data ");

  // Its four 15-pixel check boxes at 2, 17, 32 and 47 end at 62, inside the 64-pixel panel.
  NAMED(Seg2Panel) = AlignedPanel(Panel3, TAlign::alTop, 64);
  NAMED(SEG2Sorting) =
      Place(RadioGroup(Seg2Panel, "comp.sorting", kSeg2SortingNames, 1, 0), 1, 1, 67, 62);
  SEG2Sorting->SetHint("specifies the sorting of the components within the SEG2-data");
  // The only SEG2 option that is checked at start.
  NAMED(Seg2IgnoreBlockSize) =
      Place(CheckBox(Seg2Panel, "ignore BlockSize", true,
                     "if activated the datablocksize within the SEG2-traceheader will not be used "
                     "for discriminating the individual traces"),
            68, 2, 112, 15);
  NAMED(Seg2IgnoreStringLength) =
      Place(CheckBox(Seg2Panel, "ignore StrLength", false,
                     "if activated the trace strings will be interpreted even "
                     "if the stringlenghts are set to 0"),
            68, 17, 112, 15);
  NAMED(Seg2ControlFormat) = Place(CheckBox(Seg2Panel, "control format", false), 68, 32, 112, 15);
  NAMED(Seg2IgnoreStringTerminator) =
      Place(CheckBox(Seg2Panel, "ignore StrTerminator", false,
                     "if activated the string terminator within the SEG2 data will be ignored"),
            68, 47, 112, 15);

  // The four edits stand 18 pixels apart, from 2 to 56. The label at 75 and the format group from
  // 88 to 117 fill the 119 pixels.
  NAMED(FreeFormatPanel) = AlignedPanel(Panel3, TAlign::alTop, 119);
  NAMED(SampleNumberEdit) =
      Place(LabeledEdit(FreeFormatPanel, "sample number:", TLabelPosition::lpLeft), 113, 2, 63, 17);
  NAMED(TimeIncrementEdit) =
      Place(LabeledEdit(FreeFormatPanel, "time increment (ms): ", TLabelPosition::lpLeft,
                        "enter the time increment"),
            113, 20, 63, 17);
  NAMED(FileHeaderEdit) =
      Place(LabeledEdit(FreeFormatPanel, "file header: ", TLabelPosition::lpLeft,
                        "enter the file header size in bytes"),
            113, 38, 63, 17);
  NAMED(TraceHeaderEdit) =
      Place(LabeledEdit(FreeFormatPanel, "trace header: ", TLabelPosition::lpLeft,
                        "enter the trace header size in bytes"),
            113, 56, 63, 17);
  NAMED(TimeRangeLabel) = Place(new TLabel(FreeFormatPanel), 4, 75, 170, 13);
  TimeRangeLabel->SetCaption("time range: ");
  NAMED(FreeBitGroup) =
      Place(RadioGroup(FreeFormatPanel, "", kFreeFormatNames, 2, 0), 1, 88, 177, 29);
  // The free-format options are hidden at start, while SEG2 is the chosen format.
  FreeFormatPanel->Hide();

  // Aligned to the client inside Panel1, the file list takes every row below Panel3. It keeps its
  // entries sorted.
  NAMED(ListBox1) = new TListBox(Panel1);
  ListBox1->SetSorted(true);
  ListBox1->SetAlign(TAlign::alClient);
}

void TVibration_Monitoring_Form::CreateToolStrip() {
  // 47 pixels hold two 21-pixel rows of buttons, at 2 and at 24, with a pixel to spare below each.
  NAMED(Panel4) = AlignedPanel(this, TAlign::alTop, 47);
  NAMED(ValueMemo) = new TMemo(Panel4);
  ValueMemo->SetWidth(120);
  ValueMemo->SetAlign(TAlign::alRight);
  // The cursor read-out starts with zeroed x and y lines and an empty third line.
  ValueMemo->Lines().Assign({"x: 0", "y: 0", ""});

  // Upper row: what the charts show.
  NAMED(XComponent) = Place(ComponentButton(Panel4, Component::kX, 10, true), 4, 2, 26, 21);
  NAMED(YComponent) = Place(ComponentButton(Panel4, Component::kY, 11, true), 31, 2, 26, 21);
  NAMED(ZComponent) = Place(ComponentButton(Panel4, Component::kZ, 12, true), 58, 2, 26, 21);
  // Vector sum and the aux channel share group index 13. The aux button starts hidden.
  NAMED(VectorSum) = Place(ComponentButton(Panel4, Component::kVectorSum, 13), 85, 2, 34, 21);
  NAMED(AuxComponent) = Place(ComponentButton(Panel4, Component::kAux, 13), 120, 2, 34, 21);
  AuxComponent->Hide();
  NAMED(TimeSeries) = Place(SpeedButton(Panel4, "time series", 14, true), 162, 2, 70, 21);
  NAMED(FFT) = Place(SpeedButton(Panel4, "FFT", 15, true), 233, 2, 40, 21);
  // Seven channel-group buttons for the second to the eighth channel, in that order.
  const std::vector<std::string> groupCaptions = {"2. chan.", "3. chan.", "4. chan.", "5. chan.",
                                                  "6. chan.", "7. chan.", "8. chan."};
  std::vector<TSpeedButton*> groupButtons;
  for (size_t i = 0; i < groupCaptions.size(); ++i) {
    // Each button is 52 pixels wide on a 53-pixel pitch, from 281 onward; the seventh spans 599 to
    // 651. All share group 17 and start hidden.
    auto* button =
        Place(SpeedButton(Panel4, groupCaptions[i], 17), 281 + static_cast<int>(i) * 53, 2, 52, 21);
    button->Hide();
    groupButtons.push_back(button);
  }
  // The vector's order maps captions to fields: index 0, "2. chan.", is SecondChannels.
  NAMED(SecondChannels) = groupButtons[0];
  NAMED(ThirdChannels) = groupButtons[1];
  NAMED(FourthChannels) = groupButtons[2];
  NAMED(FifthChannels) = groupButtons[3];
  NAMED(SixthChannels) = groupButtons[4];
  NAMED(SeventhChannels) = groupButtons[5];
  NAMED(EighthChannels) = groupButtons[6];

  // Lower row: dialogs, tools and reports.
  NAMED(DataSpeedOption) = Place(SpeedButton(Panel4, "data options", 20), 4, 24, 76, 21);
  NAMED(Hodogram) = Place(SpeedButton(Panel4, "hodogram", 40), 88, 24, 66, 21);
  NAMED(Transferfunction) = Place(SpeedButton(Panel4, "transfer function", 41), 155, 24, 98, 21);
  NAMED(TestSignal) = Place(SpeedButton(Panel4, "test signal", 42), 254, 24, 68, 21);
  // Shares group index 41 with the transfer-function button.
  NAMED(EigenFrequencyAnalysis) =
      Place(SpeedButton(Panel4, "eigen frequency analysis", 41), 323, 24, 140, 21);
  NAMED(Report) = Place(SpeedButton(Panel4, "report", 30), 471, 24, 50, 21);
  NAMED(ReportOptions) = Place(SpeedButton(Panel4, "report options", 32), 522, 24, 88, 21);
  NAMED(AutoReport) = Place(SpeedButton(Panel4, "auto-report", 30), 611, 24, 72, 21);
  // Spans 684 to 870 on the lower row. Its right edge is the one that MinimumClientSize finds.
  NAMED(ReportGroupBox) =
      Place(RadioGroup(Panel4, "", {"event/FFT", "event", "FFT"}, 3, 0), 684, 23, 186, 23);
  // Above the report choice, where the upper row ends, so that the strip stays narrow enough
  // for a screen 1024 pixels wide.
  NAMED(AboutButton) = Place(Button(Panel4, "about"), 686, 2, 70, 19);
  NAMED(ExitButton) = Place(Button(Panel4, "exit"), 760, 2, 70, 19);
}

void TVibration_Monitoring_Form::CreateHeaderPanel() {
  // 125 is only the starting height. LayOutHeaderPanel replaces it with the height of the computed
  // field layout.
  NAMED(InfoPanel) = AlignedPanel(WorkingPanel, TAlign::alTop, 125);
  struct Field {
    NamedSlot<TLabeledEdit> edit;
    const char* label;
  };
  // Each slot is paired with its label. The loop below only creates the edits; LayOutHeaderPanel
  // positions them.
  const Field fields[] = {
      {NAMED(DateLabel), "Date"},         {NAMED(TimeLabel), "Time"},
      {NAMED(LocationLabel), "Location"}, {NAMED(ClientLabel), "Client"},
      {NAMED(ObserverLabel), "Observer"}, {NAMED(CompanyLabel), "Company"},
      {NAMED(DeviceLabel), "Device"},     {NAMED(DeviceSerialNoLabel), "Device Serial No"},
      {NAMED(Note1Label), "note 1"},      {NAMED(Note2Label), "note 2"},
      {NAMED(Note3Label), "note 3"},      {NAMED(Note4Label), "note 4"},
      {NAMED(Note5Label), "note 5"}};
  for (const Field& field : fields) {
    field.edit = LabeledEdit(InfoPanel, field.label, TLabelPosition::lpAbove);
  }
  // Created without bounds, like the check box and the label below: LayOutHeaderPanel places them
  // under the fields.
  NAMED(SaveHeaderValues) = PictureButton(InfoPanel, QStyle::SP_DialogSaveButton, 0,
                                          "saves the header values of the actual file");
  NAMED(KeepEnteredHeaderValues) =
      CheckBox(InfoPanel, "keep entered header values", false,
               "if activated the entered header values will be kept if a new file will be "
               "loaded except for those values which are defined within the original data");
  NAMED(ProcessingLabel) = new TLabel(InfoPanel);
  // Runs after every header control exists, because it measures the labels and places all of them.
  LayOutHeaderPanel();
}

void TVibration_Monitoring_Form::LayOutHeaderPanel() {
  struct Row {
    std::vector<TLabeledEdit*> edits;
    int designWidth;
  };
  // The eight header fields share a design width of 104, and the five notes share 170.
  const Row rows[] = {{{DateLabel, TimeLabel, LocationLabel, ClientLabel, ObserverLabel,
                        CompanyLabel, DeviceLabel, DeviceSerialNoLabel},
                       104},
                      {{Note1Label, Note2Label, Note3Label, Note4Label, Note5Label}, 170}};
  std::vector<HeaderFieldRow> shapes;
  for (const Row& row : rows) {
    // A field is never narrower than its widest label, nor than a few words of its text.
    int widest = kLeastHeaderFieldWidth;
    for (TLabeledEdit* edit : row.edits) {
      TLabel& label = edit->EditLabel();
      // The row's floor is the widest label caption in the label's own font. If every caption
      // measures under 80 pixels, it stays 80.
      widest = std::max(widest, label.Widget().fontMetrics().horizontalAdvance(
                                    QString::fromStdString(label.Caption())));
    }
    shapes.push_back({static_cast<int>(row.edits.size()), row.designWidth, widest});
  }
  // Lays out both rows for the panel's current width. It returns one place per field, in row
  // order, plus the tops of the button row and the processing line and the panel height.
  const HeaderLayout layout = LayOutHeaderFields(InfoPanel->Width(), shapes);
  size_t field = 0;
  for (const Row& row : rows) {
    for (TLabeledEdit* edit : row.edits) {
      // `field` runs through both rows: 0 to 7 for the header fields, 8 to 12 for the notes. It
      // matches the order of `shapes`.
      const HeaderFieldPlace& place = layout.fields[field++];
      edit->SetBounds(place.left, place.top, place.width, kHeaderFieldHeight);
    }
  }
  SaveHeaderValues->SetBounds(8, layout.buttonTop, 24, 22);
  // Lowered by 3 pixels, so the 17-pixel box sits centred against the 22-pixel button: (22 - 17) /
  // 2 ≈ 3.
  KeepEnteredHeaderValues->SetBounds(40, layout.buttonTop + 3, 180, 17);
  // Leaves 8 pixels on each side of the panel.
  ProcessingLabel->SetBounds(8, layout.processingTop, InfoPanel->Width() - 16, 13);
  // MinimumClientSize reads this height, so the panel's final size must be set here.
  InfoPanel->SetHeight(layout.panelHeight);
}

TRChart* TVibration_Monitoring_Form::CreateChart(const std::string& caption,
                                                 const std::string& axisCaption) {
  auto* chart = new TRChart(WorkingPanel);
  chart->SetCaption(caption);
  chart->SetCaptionAlignment(TCaptionAlignment::taRightJustify);
  chart->SetMouseAction(TMouseAction::maNone);
  chart->SetMarginRight(20);
  chart->SetMarginTop(15);
  chart->SetMarginBottom(35);
  chart->SetGridStyle(TGridStyle::gsNone);
  chart->Font().SetName("Tahoma");
  chart->Font().SetHeight(11);
  // Both scales start visible, over 0 to 1, with at least 3 ticks and the same 11-pixel Tahoma as
  // the chart.
  for (TRScale* scale : {&chart->Scale1X(), &chart->Scale1Y()}) {
    scale->SetVisible(true);
    scale->SetMinTicks(3);
    scale->SetRange(0, 1);
    scale->Font().SetName("Tahoma");
    scale->Font().SetHeight(11);
  }
  chart->Scale1X().SetCaption(axisCaption);
  return chart;
}

void TVibration_Monitoring_Form::CreateCharts() {
  NAMED(XComponentChart) = CreateChart("x-component", "time in s");
  NAMED(YComponentChart) = CreateChart("y-component", "time in s");
  NAMED(ZComponentChart) = CreateChart("z-component", "time in s");
  NAMED(VectorSumChart) = CreateChart("vector sum", "time in s");
  NAMED(AuxComponentChart) = CreateChart("aux-channel", "time in s");
  NAMED(XFFTChart) = CreateChart("X - dom.frequency:  amplitude: max.vel.:", "frequency in Hz");
  NAMED(YFFTChart) = CreateChart("Y - dom.frequency:  amplitude: max.vel.:", "frequency in Hz");
  NAMED(ZFFTChart) = CreateChart("Z - dom.frequency:  amplitude: max.vel.:", "frequency in Hz");
  NAMED(AuxFFTChart) = CreateChart("X - dom.frequency:  amplitude: max.vel.:", "frequency in Hz");
}

void TVibration_Monitoring_Form::CreateFilesOverview() {
  // Aligned to the top after InfoPanel, the overview sits beneath the header; it starts hidden.
  NAMED(FilesOverviewPanel) = AlignedPanel(WorkingPanel, TAlign::alTop, kFileOverviewHeight);
  // 96 pixels hold the option controls, which end at 92, the 2 + 90 of the groups.
  TPanel* options = AlignedPanel(FilesOverviewPanel, TAlign::alLeft, 96);
  NAMED(CopyFilesOverviewToClipboard) =
      Place(PictureButton(options, QStyle::SP_FileDialogDetailedView, 2,
                          "copy files overview table  to clipboard"),
            4, 4, 24, 22);
  // Starts on the second item, "dom.frequ.".
  NAMED(FileOverviewCheck) =
      Place(RadioGroup(options, "", {"date/time", "dom.frequ."}, 1, 1), 2, 30, 90, 40);
  NAMED(FileOverviewCheck1) =
      Place(RadioGroup(options, "", {"max.", "RMS-max"}, 1, 0), 2, 72, 90, 40);
  NAMED(FileOverviewMaxTimes) = Place(CheckBox(options, "max.times", false), 6, 116, 84, 17);
  NAMED(FilesOverviewList) = new TReportListView(FilesOverviewPanel);
  FilesOverviewList->SetAlign(TAlign::alClient);
  // A click selects one row while "multiselect" is unchecked, as it is at start.
  FilesOverviewList->setSelectionMode(QAbstractItemView::SingleSelection);
  FilesOverviewPanel->Hide();
}

void TVibration_Monitoring_Form::CreateWorkingGroupBox() {
  // Placed 10 pixels below the header panel's starting height of 125. Its buttons at 18 and 42 and
  // the zoom group from 66 to 144 fit its 150 pixels.
  NAMED(WorkingGroupBox) = Place(new TGroupBox(WorkingPanel), 10, 135, 136, 150);
  WorkingGroupBox->SetCaption("edit");
  // It floats over a chart: the trace and the scale labels must not show through it.
  WorkingGroupBox->SetColor(clBtnFace);
  NAMED(CopyToClipboard) = Place(Button(WorkingGroupBox, "CopyToClipboard"), 8, 18, 120, 22);
  NAMED(WorkingGroupBoxClose) = Place(Button(WorkingGroupBox, "close"), 8, 42, 120, 22);
  NAMED(ZoomRadioGroup) =
      Place(RadioGroup(WorkingGroupBox, "zoom/pan", {"no", "zoom", "pan", "zoom window"}, 1, 0), 8,
            66, 120, 78);
  // The edit box starts hidden.
  WorkingGroupBox->Hide();
}

}  // namespace tembrix
