#include "analysis/vibration_eigenfrequencyanalysis_form.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "analysis/analysis_host.h"
#include "analysis/vibration_reportoptions_form.h"
#include "data/components.h"
#include "data/fft.h"
#include "data/file_helpers.h"
#include "data/timeseries_file.h"
#include "data/vibration_funct.h"
#include "forms/radio_items.h"
#include "processing/kb_rms.h"
#include "processing/result_values.h"
#include "vcl/core/conversions.h"
#include "vcl/core/message_sink.h"
#include "vcl/core/text_file.h"

namespace tembrix {

WindowOnDemand<Tvibration_EigenFrequencyAnalysis_form> vibration_EigenFrequencyAnalysis_form(
    "vibration_EigenFrequencyAnalysis_form");

namespace {

constexpr int kEmptyLinesAfterFile = 4;

// The traces of the four components: X, Y, Z and the auxiliary channel.
std::array<MeasureSingle*, kEigenComponents> ComponentTraces() {
  return {&XTrace, &YTrace, &ZTrace, &AuxTrace};
}

// The components of the record that the analysis takes: up to three of X, Y and Z, and the
// auxiliary channel when the record has one.
std::array<const TSingleDynArray*, kEigenComponents> AnalysedTraces() {
  std::array<const TSingleDynArray*, kEigenComponents> traces{};
  const std::array<MeasureSingle*, kEigenComponents> all = ComponentTraces();
  for (int c = 0; c < std::min(NumberOfChannels, 3); ++c) traces[c] = &all[c]->TraceDataSingle;
  if (HasAuxChannel(NumberOfChannels)) traces[3] = &AuxTrace.TraceDataSingle;
  return traces;
}

// The number of decimals of the list and of the result files, as the report options say.
int ResultDecimals() { return vibration_reportoptions_form->Choices().peakDecimals; }

// Ends a run on every way out of it, errors included.
class RunEnd {
 public:
  explicit RunEnd(std::function<void()> end) : end_(std::move(end)) {}
  RunEnd(const RunEnd&) = delete;
  RunEnd& operator=(const RunEnd&) = delete;
  ~RunEnd() { end_(); }

 private:
  std::function<void()> end_;
};

}  // namespace

Tvibration_EigenFrequencyAnalysis_form::Tvibration_EigenFrequencyAnalysis_form() {
  SetCaption("Eigen Frequency Analysis");
  CreateControls();
  LoadTransferFunction->OnClick = [this](QObject* Sender) { LoadTransferFunctionClick(Sender); };
  StartEigenFrequencyAnalysis->OnClick = [this](QObject* Sender) {
    StartEigenFrequencyAnalysisClick(Sender);
  };
  StartEigenFrequencyBatchAnalysis->OnClick = [this](QObject* Sender) {
    StartEigenFrequencyBatchAnalysisClick(Sender);
  };
  OnClose = [this](QObject* Sender) { FormClose(Sender); };
}

void Tvibration_EigenFrequencyAnalysis_form::LoadTransferFunctionClick(QObject*) {
  OpenDialog1.MultiSelect = false;
  OpenDialog1.InitialDir = MainWindow().ProjectFolder();
  OpenDialog1.Filter = MainWindow().SelectedFormatCaption();
  OpenDialog1.Title = "choose the file containing the eigen frequency transfer function";
  if (!OpenDialog1.Execute()) return;
  TransferFunctionName->SetCaption(ExtractFileNameUpper(OpenDialog1.FileName));
  LoadEigenFrequencyTransferFunction();
}

void Tvibration_EigenFrequencyAnalysis_form::LoadEigenFrequencyTransferFunction() {
  const std::optional<std::string> text = ReadTextFile(OpenDialog1.FileName);
  if (!text) {
    ShowErrorBox("error during assigning eigen frequency file " + OpenDialog1.FileName);
    EigenTransferFunction = EigenTransferTable{}.columns;
    EigenTransferFunctionCount = 0;
    ReadFrequencyEdits();
    return;
  }
  EigenTableReading reading = ReadEigenTransferTable(*text);
  // The box names the file and the line to mend, not only the text that did not convert.
  const std::string problem = EigenTableProblem(reading, OpenDialog1.FileName);
  const bool usable = IsUsableTable(reading);
  if (!usable) reading.table = EigenTransferTable{};
  EigenTransferFunction = std::move(reading.table.columns);
  EigenTransferFunctionCount = reading.table.count;
  if (!problem.empty()) ShowErrorBox(problem);
  // Only a table read whole is plotted.
  if (usable && reading.error.empty()) PlotTransferFunction();
  ReadFrequencyEdits();
}

void Tvibration_EigenFrequencyAnalysis_form::PlotTransferFunction() {
  const int rows = EigenTransferFunctionCount;
  if (rows < 1) return;
  const TSingleDynArray& ratio = EigenTransferFunction[0];
  const TSingleDynArray& z = EigenTransferFunction[3];
  const auto [ratioLow, ratioHigh] =
      std::minmax_element(ratio.begin() + 1, ratio.begin() + rows + 1);
  const auto [zLow, zHigh] = std::minmax_element(z.begin() + 1, z.begin() + rows + 1);
  TRChart& chart = *NormalizedTransferFunction;
  chart.ClearGraf();
  chart.Scale1X().SetRange(*ratioLow, *ratioHigh);
  chart.Scale1Y().SetRange(*zLow, *zHigh);
  chart.MoveTo(ratio[1], z[1]);
  for (int k = 1; k <= rows; ++k) chart.DrawTo(ratio[k], z[k]);
  chart.ShowGraf();
}

void Tvibration_EigenFrequencyAnalysis_form::ReadFrequencyEdits() {
  EigenMinFrequency = StrToFloat(MinFrequency->Text());
  EigenMaxFrequency = StrToFloat(MaxFrequency->Text());
  EigenFrequencyStep = StrToFloat(DeltaFrequency->Text());
}

std::string Tvibration_EigenFrequencyAnalysis_form::Refusal() const {
  if (EigenTransferFunctionCount < 1) return "no eigen frequency transfer function loaded";
  if (MainWindow().ListedFiles().empty()) return "no data file chosen";
  return "";
}

bool Tvibration_EigenFrequencyAnalysis_form::CsvChosen() const {
  return InfoFileType->ItemIndex() == kCsvItem;
}

bool Tvibration_EigenFrequencyAnalysis_form::AllFrequenciesChosen() const {
  return CsvChosen() && OutputAllFrequencies->Checked();
}

CsvSeparators Tvibration_EigenFrequencyAnalysis_form::ChosenSeparators() {
  const CsvSeparators separators = ChooseCsvSeparators(
      DecimalSeparatorGroup->ItemIndex() == kCommaItem, SeparatorGroup->ItemIndex() == kCommaItem);
  if (separators.fieldSwitchedToTab) SeparatorGroup->SetItemIndex(kTabItem);
  return separators;
}

void Tvibration_EigenFrequencyAnalysis_form::StartEigenFrequencyAnalysisClick(QObject* Sender) {
  std::string refusal = Refusal();
  if (refusal.empty() && !MainWindow().FileChosen()) {
    refusal = "no data file chosen";
  }
  if (!refusal.empty()) {
    ShowErrorBox(refusal);
    return;
  }
  // The analysis names its files after the chosen file: a chosen file that is not the record
  // shown is loaded first, and one that does not load is not analysed under any name.
  if (MainWindow().LoadedRecordName() != MainWindow().SelectedListItem() &&
      !MainWindow().ReadAndShowAllData(Sender, true)) {
    return;
  }
  ProgBar1->Show();
  const RunEnd end([this] { EndRun(); });
  DoStartEigenFrequencyAnalysis(Sender, 1, 1);
  // The analysis replaced the traces by its predictions: the file is read again.
  MainWindow().ReadAndShowAllData(Sender, true);
}

void Tvibration_EigenFrequencyAnalysis_form::StartEigenFrequencyBatchAnalysisClick(
    QObject* Sender) {
  AnalysisHost& main = MainWindow();
  std::string refusal = Refusal();
  // The same sweep for every file: refused once, not once per file.
  if (refusal.empty()) {
    ReadFrequencyEdits();
    refusal = PlanEigenSweep(EigenMinFrequency, EigenMaxFrequency, EigenFrequencyStep).refusal;
  }
  if (!refusal.empty()) {
    ShowErrorBox(refusal);
    return;
  }
  main.EndToolModes(Sender);
  ProgBar1->Show();
  const RunEnd end([this] { EndRun(); });
  const int count = static_cast<int>(main.ListedFiles().size());
  for (int i = 0; i < count; ++i) {
    main.ShowOnlyListedFile(Sender, i);
    // A file that did not load has been reported by its reader; the record is empty then, and
    // nothing of the file before may be analysed in its name.
    if (NumberOfSamples < 1) continue;
    DoStartEigenFrequencyAnalysis(Sender, i + 1, count);
  }
}

void Tvibration_EigenFrequencyAnalysis_form::DoStartEigenFrequencyAnalysis(QObject*, int fileNumber,
                                                                           int fileCount) {
  const AnalysisHost& main = MainWindow();
  const int decimals = ResultDecimals();
  const std::string dataFile = main.SelectedListItem();
  TStrings& list = EigenFrequenciesAnalysisListBox->Items();
  list.Clear();
  list.Add("eigen frequency analysis for");
  list.Add(dataFile);
  ReadFrequencyEdits();
  const EigenSweep sweep = PlanEigenSweep(EigenMinFrequency, EigenMaxFrequency, EigenFrequencyStep);
  if (!sweep.refusal.empty()) {
    ShowErrorBox(sweep.refusal);
    return;
  }
  const std::array<const TSingleDynArray*, kEigenComponents> analysed = AnalysedTraces();
  NumberOfChannels = static_cast<int32_t>(
      std::count_if(analysed.begin(), analysed.end(), [](const auto* t) { return t != nullptr; }));
  // The RMS values of the info files are those of the record itself, not of a prediction.
  ComputeRunningRMS(main.DisplayOptions().rmsTimeRange);

  std::string transferFunction = TransferFunctionName->Caption();
  transferFunctionFileName_ = transferFunction;
  StripExtension(transferFunction);
  result_ = EigenFileResult{};
  result_.dataFileName = ExtractFileNameUpper(dataFile);
  const std::string predictionFile = dataFile + "_" + transferFunction + ".wav";
  // Named as it is on disk, so that the name in the result files finds the file.
  result_.predictionFileName = predictionFile;
  result_.transferFunctionName = transferFunction;
  result_.date = HeaderDate;
  result_.time = HeaderTime;

  const std::string folder = main.ProjectFolder();
  const bool firstOfRun = !runBegun_;
  runBegun_ = true;
  if (firstOfRun) {
    ProgBar1->SetMin(0);
    ProgBar1->SetMax(static_cast<int>(
        std::min<int64_t>(sweep.count * fileCount, std::numeric_limits<int>::max())));
    if (AllFrequenciesChosen()) {
      files_.OpenAllFrequencies(JoinPath(folder, kEigenAllFrequenciesFileName));
      WriteLines(files_.AllFrequencies(),
                 EigenAllFrequenciesHead(transferFunctionFileName_, ChosenSeparators()));
    }
  }

  // The analysis takes the whole record, whatever range the charts show.
  const int paddedLength = NextPowerOfTwo(NumberOfSamples);
  const float df = TimeIncrement > 0.0f ? 1000.0f / (paddedLength * TimeIncrement) : 0.0f;
  EigenResponse response(analysed, paddedLength, df);
  const EigenTransferTable table{EigenTransferFunction, EigenTransferFunctionCount};
  for (int64_t m = 1; m <= sweep.count; ++m) {
    ProgBar1->SetValue(static_cast<int>(
        std::min<int64_t>((fileNumber - 1) * sweep.count + m, std::numeric_limits<int>::max())));
    const double f0 = sweep.Frequency(m);
    response.Step(table, f0);
    list.Add(EigenListLine(f0, response.Peaks(), decimals));
    if (AllFrequenciesChosen()) WriteEigenFrequencyAllLine(response, f0);
  }
  if (AllFrequenciesChosen()) {
    for (int i = 0; i < kEmptyLinesAfterFile; ++i) files_.AllFrequencies().WriteLine("");
  }

  const std::array<MeasureSingle*, kEigenComponents> traces = ComponentTraces();
  for (int c = 0; c < kEigenComponents; ++c) {
    const EigenBest& best = response.Best(c);
    result_.eigenfrequencies[c] = best.frequency;
    result_.peaks[c] = best.peak;
    if (!response.Analysed(c)) continue;
    HeaderNotes[c + 1] = std::string(NamesOf(kChannelComponents[c]).lower) + "-eigenfrequency " +
                         FloatToStr(best.frequency);
    traces[c]->TraceDataSingle = best.response;
  }
  for (const std::string& line :
       EigenTotalLines(result_.eigenfrequencies, result_.peaks, decimals)) {
    list.Add(line);
  }
  HeaderNotes[5] = transferFunction;
  const std::string predictionPath = JoinPath(folder, predictionFile);
  if (!WriteTimeSeriesFile(predictionPath,
                           {dataFile, main.SecondChannelsDown(), main.PeakDataChosen()})) {
    ShowErrorBox(WriteErrorMessage(predictionPath));
  }
  ComputeCurrentKBValues(main.KBFilterOptions());
  WriteInfo(firstOfRun);
}

void Tvibration_EigenFrequencyAnalysis_form::WriteEigenFrequencyAllLine(
    const EigenResponse& response, double f0) {
  // The KB values of the responses over the record's range, as if they were its traces.
  KBRecord record = CurrentKBRecord();
  for (size_t c = 0; c < record.velocities.size(); ++c) {
    if (response.Analysed(static_cast<int>(c))) {
      record.velocities[c] = &response.Response(static_cast<int>(c));
    }
  }
  const std::array<double, 3> kb = ComputeKBValues(record, MainWindow().KBFilterOptions());
  const EigenFrequencyRow row{
      f0, {response.Peaks()[0], response.Peaks()[1], response.Peaks()[2]}, kb};
  files_.AllFrequencies().WriteLine(
      EigenAllFrequenciesRow(result_, row, ResultDecimals(), ChosenSeparators()));
}

void Tvibration_EigenFrequencyAnalysis_form::WriteInfo(bool firstOfRun) {
  for (int c = 1; c <= 3; ++c) {
    result_.kbfMaxima[c - 1] = KBFMaxima[c];
    result_.rmsMaxima[c - 1] = RMSMaxima[c];
  }
  const int decimals = ResultDecimals();
  const std::string folder = MainWindow().ProjectFolder();
  if (!CsvChosen()) {
    if (firstOfRun) files_.OpenInfo(JoinPath(folder, kEigenTextInfoFileName));
    WriteLines(files_.Info(), EigenTextInfoBlock(result_, decimals));
    return;
  }
  if (firstOfRun) {
    files_.OpenInfo(JoinPath(folder, kEigenCsvInfoFileName));
    WriteLines(files_.Info(), EigenCsvInfoHead(result_.transferFunctionName, ChosenSeparators()));
  }
  files_.Info().WriteLine(EigenCsvInfoRow(result_, decimals, ChosenSeparators()));
}

void Tvibration_EigenFrequencyAnalysis_form::EndRun() {
  files_.Close();
  runBegun_ = false;
  ProgBar1->Hide();
}

void Tvibration_EigenFrequencyAnalysis_form::FormClose(QObject*) {
  // Closed by its frame, the window releases its button as the other tool windows do.
  if (MainWindow().EigenFrequencyAnalysisOn()) {
    MainWindow().LeaveEigenFrequencyAnalysis(this);
  }
}

}  // namespace tembrix
