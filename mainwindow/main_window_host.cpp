/*
 * Adapts the main window and the display-filtering window to the AnalysisHost interface, so that
 * the analysis windows reach both only through it. Every call is passed on to one of the two
 * forms; the host keeps references and no state of its own, so both forms must outlive it. Display
 * and KB options are read anew from the display form's Choices() on each call, so a tool sees the
 * controls as they stand at the moment it asks.
 */
#include "mainwindow/main_window_host.h"

#include "forms/radio_items.h"
#include "mainwindow/display_options.h"
#include "mainwindow/shared_fonts.h"
#include "mainwindow/vibration_display_filtering_form.h"
#include "mainwindow/vibration_monitoring_form.h"

namespace tembrix {
namespace {

// Holds only the two form references; copying it would copy just those references.
class MainWindowHost final : public AnalysisHost {
 public:
  MainWindowHost(TVibration_Monitoring_Form& main, TVibration_Display_Filtering_Form& display)
      : main_(main), display_(display) {}

  std::string ProjectFolder() const override { return main_.ProjectFolder(); }
  std::vector<std::string> ListedFiles() const override { return main_.ListedFiles(); }
  bool FileChosen() const override { return main_.FileChosen(); }
  std::string SelectedListItem() const override { return main_.SelectedListItem(); }
  std::string SelectedFormatCaption() const override { return main_.SelectedFormatCaption(); }
  // The references returned point into the form's own state, so they change or go stale with the
  // next load.
  const std::string& LoadedRecordName() const override { return main_.LoadedRecordName(); }
  const std::vector<std::string>& JoinedRecordNames() const override {
    return main_.JoinedRecordNames();
  }
  bool PeakDataChosen() const override { return main_.PeakDataChosen(); }
  void ChooseWaveData() override { main_.ChooseWaveData(); }
  void LeaveMultiSelect() override { main_.LeaveMultiSelect(); }
  // Gives 1 when no visible channel-group button is down, otherwise the group of the first one
  // that is.
  int ShownChannelGroup() const override { return main_.ShownChannelGroup(); }
  bool SecondChannelsDown() const override { return main_.SecondChannelsDown(); }
  void SetSecondChannelsDown(bool down) override { main_.SetSecondChannelsDown(down); }

  // The form's FileChoice argument keeps its default. The load clears the form's loaded record,
  // results, KB and RMS data, so a tool that wants the shown record back keeps it first.
  bool LoadMeasurementFile(const std::string& FileName, bool ShowErrors) override {
    return main_.LoadMeasurementFile(FileName, ShowErrors);
  }
  // The returned object puts the measurement, record, results and buttons back when destroyed,
  // unless Drop() was called first.
  std::unique_ptr<KeptRecord> KeepShownRecord() override { return main_.KeepShownRecord(); }
  bool ReadAndShowAllData(QObject* Sender, bool NewFile) override {
    return main_.ReadAndShowAllData(Sender, NewFile);
  }
  bool ShowListedFile(QObject* Sender, int index) override {
    return main_.ShowListedFile(Sender, index);
  }
  bool ShowOnlyListedFile(QObject* Sender, int index) override {
    return main_.ShowOnlyListedFile(Sender, index);
  }
  void ComputeMissingResults() override { main_.ComputeMissingResults(); }
  const RunResults& ShownResults() const override { return main_.ShownResults(); }

  void ShowData(const MeasureSingle& Trace, const TSingleDynArray& Spectrum, TRChart& Chart,
                bool AsSpectrum, const std::string& Caption, Component Index) override {
    main_.ShowData(Trace, Spectrum, Chart, AsSpectrum, Caption, Index);
  }
  void DrawTransferFunctionSpectra() override { main_.DrawTransferFunctionSpectra(); }
  std::string CursorTimeReadout() const override { return main_.CursorTimeReadout(); }

  void EndToolModes(QObject* Sender) override { main_.EndToolModes(Sender); }
  bool TransferFunctionModeOn() const override { return main_.TransferFunctionModeOn(); }
  void LeaveTransferFunctionMode(QObject* Sender) override {
    main_.LeaveTransferFunctionMode(Sender);
  }
  bool EigenFrequencyAnalysisOn() const override { return main_.EigenFrequencyAnalysisOn(); }
  void LeaveEigenFrequencyAnalysis(QObject* Sender) override {
    main_.LeaveEigenFrequencyAnalysis(Sender);
  }
  void LeaveTestSignalMode(QObject* Sender) override { main_.LeaveTestSignalMode(Sender); }
  void ReleaseHodogramButton() override { main_.ReleaseHodogramButton(); }
  void SetReportButtonDown(bool down) override { main_.SetReportButtonDown(down); }
  bool AutoReportButtonDown() const override { return main_.AutoReportButtonDown(); }
  void ComposeReport() override { main_.ComposeReport(); }

  // Copies a subset of the display choices; velocityDimension is true only when the working
  // dimension is the velocity item.
  ToolDisplayChoices DisplayOptions() const override {
    const DisplayChoices choices = display_.Choices();
    return {.kbValues = choices.kbValues,
            .rmsValues = choices.rmsValues,
            .rmsTimeRange = choices.rmsTimeRange,
            .velocityDimension = choices.workingDimension == kVelocityItem,
            .partRange = choices.partRange,
            .cosineTaper = choices.spectrum.cosineTaper};
  }
  // Built from the same fresh Choices() as DisplayOptions, so the two agree within one call.
  KBOptions KBFilterOptions() const override { return ChosenKBOptions(display_.Choices()); }
  void ChooseFullRange() override { display_.ChooseFullRange(); }
  // Passes the shared report fonts in the order compliance, header, caption, axis.
  ReportFonts ChosenReportFonts() const override {
    return {ReportComplianceFont, ReportHeaderFont, ReportCaptionFont, ReportAxisFont};
  }

 private:
  TVibration_Monitoring_Form& main_;
  TVibration_Display_Filtering_Form& display_;
};

}  // namespace

// The caller owns the host and must destroy it before either form.
std::unique_ptr<AnalysisHost> NewMainWindowHost(TVibration_Monitoring_Form& main,
                                                TVibration_Display_Filtering_Form& display) {
  return std::make_unique<MainWindowHost>(main, display);
}

}  // namespace tembrix
