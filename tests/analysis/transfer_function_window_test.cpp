// The transfer-function tool as the user drives it: the mode through its button, the files of
// each side chosen in the open dialogs, the spectra in the main window's charts and the table in
// the project folder.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>

#include "analysis/vibration_eigenfrequencyanalysis_form.h"
#include "analysis/vibration_report_form.h"
#include "analysis/vibration_reportoptions_form.h"
#include "analysis/vibration_transferfunction_form.h"
#include "data/data_formats.h"
#include "forms/radio_items.h"
#include "processing/chart_captions.h"
#include "processing/result_values.h"
#include "tests/mainwindow/pdf_text.h"
#include "tests/mainwindow/seg2_project.h"
#include "tests/mainwindow/shown_results.h"
#include "vcl/core/conversions.h"
#include "vcl/printer.h"
#include "vcl/scripted_dialogs.h"

namespace tembrix {
namespace {

using namespace ::tembrix::testing;

constexpr int kSamples = 1000;  // padded to 1024: bins of 1000 / 1024 Hz

std::vector<double> Sine(double hz, double amplitude, int count = kSamples) {
  std::vector<double> samples(count);
  for (int i = 0; i < count; ++i) samples[i] = amplitude * std::sin(2 * M_PI * hz * i / 1000.0);
  return samples;
}

std::vector<double> Noise(unsigned seed, double gain = 1.0, int count = kSamples) {
  std::mt19937 generator(seed);
  std::normal_distribution<double> normal(0.0, 1.0);
  std::vector<double> samples(count);
  for (double& sample : samples) sample = gain * normal(generator);
  return samples;
}

class TransferFunctionWindow : public testing::Seg2ProjectTest {
 protected:
  void SetUp() override {
    Seg2ProjectTest::SetUp();
    tool = &*vibration_transferfunction_form;
  }
  // Ground records g1, g2 and structure records s1, s2 that move as the ground times `gain`.
  void WriteGroundAndStructure(double gain) {
    const char* ground[] = {"g1.sg2", "g2.sg2"};
    const char* structure[] = {"s1.sg2", "s2.sg2"};
    for (unsigned i = 0; i < 2; ++i) {
      WriteSeg2(ground[i], {Noise(i + 1), Noise(11 + i), Noise(21 + i)});
      WriteSeg2(structure[i], {Noise(i + 1, gain), Noise(31 + i), Noise(41 + i)});
    }
  }
  void StartWith(const std::vector<std::string>& ground,
                 const std::vector<std::string>& structure) {
    std::vector<std::string> groundPaths, structurePaths;
    for (const std::string& name : ground) groundPaths.push_back(Path(name));
    for (const std::string& name : structure) structurePaths.push_back(Path(name));
    dialogs.AnswerOpen(groundPaths);
    if (!structure.empty()) dialogs.AnswerOpen(structurePaths);
    tool->StartButton->UserClick();
  }
  void EnterMode() {
    OpenProject();
    form->Transferfunction->UserClick();
  }

  Tvibration_transferfunction_form* tool = nullptr;
  ScriptedDialogs dialogs;
};

TEST_F(TransferFunctionWindow, ItsButtonEntersAndEndsTheModeAndClosingTheWindowEndsItToo) {
  WriteGroundAndStructure(2.0);
  OpenProject();
  form->ListBox1->UserClickItem(0);
  form->Transferfunction->UserClick();
  EXPECT_TRUE(tool->Visible());
  EXPECT_TRUE(form->FFT->Down());
  EXPECT_FALSE(form->TimeSeries->Down());
  EXPECT_EQ(form->ListBox1->ItemIndex(), -1);

  tool->GroundSpectraFileNames->Items().Add("ground spectra");
  form->Transferfunction->UserClick();
  EXPECT_FALSE(tool->Visible());
  EXPECT_EQ(tool->GroundSpectraFileNames->Items().Count(), 0);
  EXPECT_TRUE(form->TimeSeries->Down());
  EXPECT_TRUE(form->FFT->Down());

  form->Transferfunction->UserClick();
  tool->UserClose();
  EXPECT_FALSE(form->Transferfunction->Down());
  EXPECT_TRUE(form->TimeSeries->Down());

  // The eigenfrequency button of the same group ends the mode as it takes over.
  form->Transferfunction->UserClick();
  form->EigenFrequencyAnalysis->UserClick();
  EXPECT_FALSE(form->Transferfunction->Down());
  EXPECT_FALSE(tool->Visible());
  EXPECT_TRUE(vibration_EigenFrequencyAnalysis_form->Visible());
  form->EigenFrequencyAnalysis->UserClick();
  EXPECT_FALSE(vibration_EigenFrequencyAnalysis_form->Visible());
}

TEST_F(TransferFunctionWindow, StructureMovingAsTheGroundTimesAGainGivesThatGainInTheBand) {
  WriteGroundAndStructure(2.0);
  EnterMode();
  tool->MinFrequency->SetText("20");
  tool->MaxFrequency->SetText("200");
  tool->Component_file2->SetItemIndex(kXComponentItem);
  StartWith({"g1.sg2", "g2.sg2"}, {"s1.sg2", "s2.sg2"});
  ASSERT_EQ(MessageTexts(), std::vector<std::string>{});

  const int lo = 21, hi = 206;  // Round(20 / df) + 1 and Round(200 / df) + 1 at df = 0.9765625
  for (int k = lo + 1; k < hi; ++k) {
    ASSERT_NEAR(ZFrequencyValues[k], 2.0, 1e-4) << k;  // float transforms
    ASSERT_NEAR(YFrequencyValues[k], 2.0 * XFrequencyValues[k], 1e-4 * XFrequencyValues[k]);
  }
  EXPECT_EQ(ZFrequencyValues[lo - 1], 0.0f);
  EXPECT_EQ(XFrequencyValues[lo], 0.0f);
  EXPECT_EQ(SpectrumBinCount, 512);
  EXPECT_EQ(tool->GroundSpectraFileNames->Items().ToVector(),
            (std::vector<std::string>{"ground spectra", "G1.SG2", "G2.SG2"}));
  EXPECT_EQ(tool->StructureSpectraFileNames->Items().ToVector(),
            (std::vector<std::string>{"structure spectra", "S1.SG2", "S2.SG2"}));
  EXPECT_EQ(form->ZFFTChart->Caption().substr(0, 17), "transfer function");
  EXPECT_EQ(form->XFFTChart->Caption().substr(0, 15), "ground-spectrum");
  EXPECT_FALSE(form->SecondChannels->Down());

  const std::string table = Read(Path("G2.SG2_transfunct_x.tab"));
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 512);
  EXPECT_EQ(table.substr(0, 32), "         0.0000         0.0000\r\n");
  EXPECT_EQ(table.substr(30 * 32, 32), "        29.2969         2.0000\r\n");

  // Started again without reset: the same files, without asking.
  const size_t shown = dialogs.ShownDialogs().size();
  tool->NoisePercentage->SetText("0");
  tool->StartButton->UserClick();
  EXPECT_EQ(dialogs.ShownDialogs().size(), shown);
  EXPECT_NEAR(ZFrequencyValues[100], 2.0, 1e-4);
  EXPECT_EQ(ZFrequencyValues[lo], 0.0f);  // without noise terms the bound's quotient is 0
}

// The record shown before the tool ran lends none of its values to the tool's spectra, its
// header or the display dialog's automatic maximum.
TEST_F(TransferFunctionWindow, ItsChartsShowItsOwnSpectraNotThoseOfTheRecordLoadedBefore) {
  WriteSeg2("A.seg2", {Sine(40, 5), Sine(60, 6), Sine(90, 7)}, 0.001,
            {"ACQUISITION_DATE 07/JAN/2013", "ACQUISITION_TIME 10:00:00", "LOCATION bridge"});
  WriteSeg2("g.seg2", {Sine(10, 1), Sine(10, 1), Sine(10, 1)}, 0.001,
            {"ACQUISITION_DATE 08/FEB/2014", "ACQUISITION_TIME 11:30:00", "LOCATION field"});
  WriteSeg2("s.seg2", {Sine(25, 2), Sine(25, 2), Sine(25, 2)}, 0.001,
            {"ACQUISITION_DATE 09/MAR/2015", "ACQUISITION_TIME 12:45:00", "LOCATION tower"});
  OpenProject();
  if (!form->FFT->Down()) form->FFT->UserClick();
  Load("A.seg2");
  ASSERT_NE(form->XFFTChart->Caption().find("40.0 Hz"), std::string::npos)
      << form->XFFTChart->Caption();
  form->Transferfunction->UserClick();
  dialog->SpectrumDisplayScale->SetItemIndex(kAutomaticMaxScaleItem);
  const std::string maximumOfA = dialog->SpectrumYScaleMax->Text();
  StartWith({"g.seg2"}, {"s.seg2"});
  ASSERT_EQ(MessageTexts(), std::vector<std::string>{});

  // The header and the scale maxima are those of the record that holds the spectra: the
  // structure file, read last.
  EXPECT_EQ(form->DateLabel->Text(), "09.03.2015");
  EXPECT_EQ(form->TimeLabel->Text(), "12:45:00");
  EXPECT_EQ(form->LocationLabel->Text(), "tower");
  float peak = 0.0f;
  for (const TSingleDynArray* spectrum :
       {&XFrequencyValues, &YFrequencyValues, &ZFrequencyValues}) {
    peak = std::max(peak, *std::max_element(spectrum->begin() + 1, spectrum->end()));
  }
  EXPECT_EQ(dialog->SpectrumYScaleMax->Text(), FloatToStr(peak));
  EXPECT_NE(dialog->SpectrumYScaleMax->Text(), maximumOfA);

  TRChart& ground = *form->XFFTChart;
  TRChart& structure = *form->YFFTChart;
  // The largest bin of each side's own spectrum is the one its caption names.
  for (const auto& [chart, spectrum] :
       {std::pair{&ground, &XFrequencyValues}, std::pair{&structure, &YFrequencyValues}}) {
    const auto largest = std::max_element(spectrum->begin() + 1, spectrum->end());
    const double hz = (largest - spectrum->begin() - 1) * double{FrequencyIncrement};
    EXPECT_NE(chart->Caption().find("dom. frequ.: " + CaptionFrequencyText(hz) + " Hz"),
              std::string::npos)
        << hz << " " << chart->Caption();
  }
  // The automatic scales hold the tool's own peaks.
  EXPECT_GE(ground.Scale1Y().RangeHigh(),
            *std::max_element(XFrequencyValues.begin(), XFrequencyValues.end()));
  EXPECT_GE(structure.Scale1Y().RangeHigh(),
            *std::max_element(YFrequencyValues.begin(), YFrequencyValues.end()));
  for (const TRChart* chart : {&ground, &structure, form->ZFFTChart}) {
    for (const char* before : {"40.0 Hz", "60.1 Hz", "90.1 Hz"}) {
      EXPECT_EQ(chart->Caption().find(before), std::string::npos) << chart->Caption();
    }
  }

  // The report takes a hidden chart's values from the tool's results too.
  const double structureHz = ShownDominantFrequencies()[Component::kY];
  form->YFFTChart->Hide();
  form->Report->UserClick();
  EXPECT_EQ(ShownDominantFrequencies()[Component::kY], structureHz);
  EXPECT_NE(ShownDominantFrequencies()[Component::kY], 0.0);
}

// The files of the transfer function shown: a later run refused for its files lists them in the
// tool, but they are not what the page's spectra were derived from.
TEST_F(TransferFunctionWindow, ItsReportPageListsTheFilesOfBothSidesOfTheTransferFunctionShown) {
  WriteGroundAndStructure(2.0);
  WriteSeg2("slow.sg2", {Noise(1), Noise(2), Noise(3)}, 0.002);
  EnterMode();
  StartWith({"g1.sg2", "g2.sg2"}, {"s1.sg2"});
  ASSERT_EQ(MessageTexts(), std::vector<std::string>{});
  tool->resetClick(nullptr);
  StartWith({"g2.sg2"}, {"slow.sg2"});
  ASSERT_EQ(messages.Entries().size(), 1u);
  ASSERT_TRUE(form->Transferfunction->Down());
  form->Report->UserClick();
  const std::string pdf = Path("report.pdf");
  PrintEveryJobToPdf(pdf);
  vibration_report_form->PrintButton->UserClick();
  PrintEveryJobToPdf("");
  const std::string text = testing::PdfText(pdf);
  for (const char* name : {"G1.SG2", "G2.SG2", "S1.SG2"}) {
    EXPECT_NE(text.find(name), std::string::npos) << name << text;
  }
  EXPECT_EQ(text.find("SLOW.SG2"), std::string::npos) << text;
}

// The FFT page of a transfer function: beside the two file lists, the ground's, the structure's
// and the quotient's spectra, on screen and on paper, with the tool's values, not those of the
// record loaded before.
TEST_F(TransferFunctionWindow, ItsReportPageDrawsTheThreeSpectraOfTheTool) {
  WriteSeg2("A.seg2", {Sine(40, 5), Sine(60, 6), Sine(90, 7)});
  WriteSeg2("g.seg2", {Sine(10, 1), Sine(10, 1), Sine(10, 1)});
  WriteSeg2("s.seg2", {Sine(25, 2), Sine(25, 2), Sine(25, 2)});
  OpenProject();
  Load("A.seg2");
  form->Transferfunction->UserClick();
  StartWith({"g.seg2"}, {"s.seg2"});
  ASSERT_EQ(MessageTexts(), std::vector<std::string>{});
  vibration_reportoptions_form->ViewValuesWithinFFTCaption->SetChecked(true);
  form->Report->UserClick();
  Tvibration_report_form& report = *vibration_report_form;
  ASSERT_TRUE(report.Visible());

  struct Spectrum {
    TRChart* chart;
    const TSingleDynArray* values;
    TRChart* mainChart;
    std::string mainCaption, caption;
  };
  const std::vector<Spectrum> spectra = {
      {report.XFFTChart, &XFrequencyValues, form->XFFTChart, "ground-spectrum", "groundspectrum"},
      {report.YFFTChart, &YFrequencyValues, form->YFFTChart, "structure-spectrum",
       "structurespectrum"},
      {report.ZFFTChart, &ZFrequencyValues, form->ZFFTChart, "transfer function",
       "transfer function"}};
  // The FFT page's rows below the quarter of the page that holds the file lists.
  const int rows[] = {233, 453, 673};
  std::vector<std::string> printedCaptions;
  for (size_t i = 0; i < spectra.size(); ++i) {
    const Spectrum& s = spectra[i];
    SCOPED_TRACE(s.caption);
    EXPECT_TRUE(s.chart->Visible());
    EXPECT_EQ(s.chart->geometry(), QRect(10, rows[i], 647, 220));
    ASSERT_EQ(s.chart->Items().size(), 1u);
    EXPECT_EQ(s.chart->Items()[0].Samples.Values, s.values);
    // The values the main window's chart of the same spectrum shows.
    const std::string values = s.mainChart->Caption().substr(s.mainCaption.size());
    ASSERT_NE(values.find("dom. frequ.: "), std::string::npos) << s.mainChart->Caption();
    EXPECT_EQ(s.chart->Caption(), s.caption + values);
    EXPECT_EQ(values.find("40.0 Hz"), std::string::npos) << values;
    printedCaptions.push_back(s.chart->Caption());
  }
  for (const TRChart* chart : {report.XComponentChart, report.ComplianceChart}) {
    EXPECT_FALSE(chart->Visible());
  }

  const std::string pdf = Path("report.pdf");
  PrintEveryJobToPdf(pdf);
  report.PrintButton->UserClick();
  PrintEveryJobToPdf("");
  const std::string text = testing::PdfText(pdf);
  EXPECT_NE(text.find("derived from"), std::string::npos) << text;
  for (const std::string& caption : printedCaptions) {
    EXPECT_NE(text.find(caption), std::string::npos) << caption << "\n" << text;
  }
  size_t axes = 0;
  for (size_t at = text.find("frequency in Hz"); at != std::string::npos;
       at = text.find("frequency in Hz", at + 1)) {
    ++axes;
  }
  EXPECT_EQ(axes, 3u) << text;
}

TEST_F(TransferFunctionWindow, ARecordOfTwoChannelGroupsTakesTheStructureFromItsSecondGroup) {
  const std::vector<double> ground = Noise(1);
  WriteSeg2("six.sg2", {ground, Noise(2), Noise(3), Noise(1, 3.0), Noise(5), Noise(6)});
  EnterMode();
  StartWith({"six.sg2"}, {});
  ASSERT_EQ(MessageTexts(), std::vector<std::string>{});
  EXPECT_EQ(dialogs.ShownDialogs().size(), 1u);  // the structure dialog is not shown
  EXPECT_NEAR(ZFrequencyValues[100], 3.0, 1e-4);
  EXPECT_EQ(tool->StructureSpectraFileNames->Items().ToVector(),
            (std::vector<std::string>{"structure spectra", "SIX.SG2"}));
  EXPECT_FALSE(form->SecondChannels->Down());
}

// Whether the reader reports a failed load itself or leaves it to the tool, the user sees one box.
TEST_F(TransferFunctionWindow, AFileThatDoesNotLoadGetsOneBox) {
  WriteGroundAndStructure(2.0);
  EnterMode();
  const auto own = std::find_if(
      kWaveDataFormats.begin(), kWaveDataFormats.end(),
      [](const DataFormatEntry& format) { return format.read == &ReadOwnTimeSeriesRecord; });
  std::ofstream(Path("junk.wav"), std::ios::binary) << "\x01\x02 no header\r\n\xff\xfe";
  for (int format : {0, static_cast<int>(own - kWaveDataFormats.begin())}) {
    form->DataFormat->SetItemIndex(format);
    for (const auto& [ground, structure] : std::vector<std::pair<std::string, std::string>>{
             {"nothere.wav", ""}, {"junk.wav", ""}, {"g1.sg2", "nothere.wav"}}) {
      SCOPED_TRACE(std::to_string(format) + " " + ground + " " + structure);
      messages.Clear();
      tool->resetClick(nullptr);
      StartWith({ground}, structure.empty() ? std::vector<std::string>{}
                                            : std::vector<std::string>{structure});
      ASSERT_EQ(MessageTexts().size(), 1u);
      // A ground record of another format fails in its reader before the structure is read.
      if (ground == "nothere.wav" || (structure == "nothere.wav" && format == 0)) {
        EXPECT_EQ(MessageTexts()[0], "error during assigning file " + Path("nothere.wav"));
      }
    }
  }
}

TEST_F(TransferFunctionWindow, RefusalsChangeNoSpectraAndLeaveChannelGroupOneShown) {
  WriteGroundAndStructure(2.0);
  WriteSeg2("long.sg2", {Noise(1, 1.0, 3000), Noise(2, 1.0, 3000), Noise(3, 1.0, 3000)});
  WriteSeg2("short.sg2", {Noise(1, 1.0, 600), Noise(2, 1.0, 600), Noise(3, 1.0, 600)});
  WriteSeg2("slow.sg2", {Noise(1), Noise(2), Noise(3)}, 0.002);
  struct Case {
    std::vector<std::string> ground, structure;
    int component;
    std::string message;
    bool modeEnds;
  };
  const std::vector<Case> cases = {
      {{"g1.sg2", "long.sg2"},
       {},
       0,
       "number of samples of the different files must be identicalted",
       true},
      {{"g1.sg2"},
       {"long.sg2"},
       0,
       "number of samples of the different files must be identical",
       true},
      {{"g1.sg2", "missing.sg2"},
       {},
       0,
       "error during assigning file " + Path("missing.sg2"),
       false},
      // The same padded length at another interval: bins of other frequencies.
      {{"g1.sg2"},
       {"slow.sg2"},
       0,
       "sample intervals of the files differ - their spectra have no common frequencies\n" +
           Path("g1.sg2") + ": 1 ms\n" + Path("slow.sg2") + ": 2 ms",
       false},
      {{"g1.sg2"}, {}, 3, "no Aux-channel available", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    messages.Clear();
    ZFrequencyValues = {0, 7};
    if (!form->Transferfunction->Down()) EnterMode();
    tool->resetClick(nullptr);
    tool->Component_file1->SetItemIndex(c.component);
    StartWith(c.ground, c.structure);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(ZFrequencyValues, (TSingleDynArray{0, 7}));
    EXPECT_EQ(form->Transferfunction->Down(), !c.modeEnds);
    EXPECT_EQ(tool->Visible(), !c.modeEnds);
    EXPECT_FALSE(form->SecondChannels->Down());
  }
  // Files that pad to the same length are averaged: 600 and 1000 samples both take 1024.
  messages.Clear();
  tool->Component_file1->SetItemIndex(kXComponentItem);
  StartWith({"g1.sg2", "short.sg2"}, {"s1.sg2"});
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{});

  // A cancelled dialog ends the run with nothing changed.
  ZFrequencyValues = {0, 7};
  tool->resetClick(nullptr);
  tool->StartButton->UserClick();
  EXPECT_EQ(ZFrequencyValues, (TSingleDynArray{0, 7}));
  // A band edge that is no number ends the run before any file is read.
  tool->MinFrequency->SetText("2,5");
  dialogs.AnswerOpen({Path("g1.sg2")});
  tool->StartButton->UserClick();
  EXPECT_EQ(MessageTexts().back(), "'2,5' is not a valid floating point value.");
  EXPECT_EQ(tool->GroundSpectraFileNames->Items().Count(), 0);
}

// A run that ends without its result leaves the record shown before as it was: its charts,
// captions, results, header, buttons and exports, whatever the run had loaded by then.
TEST_F(TransferFunctionWindow, ARunThatEndsWithoutItsResultChangesNothingShown) {
  WriteSeg2("A.seg2", {Sine(40, 5), Sine(60, 6), Sine(90, 7), Sine(120, 1)}, 0.001,
            {"ACQUISITION_DATE 07/JAN/2013", "ACQUISITION_TIME 10:00:00", "LOCATION bridge"});
  const std::vector<std::string> elsewhere = {"ACQUISITION_DATE 09/MAR/2015",
                                              "ACQUISITION_TIME 12:45:00", "LOCATION tower"};
  WriteSeg2("g.seg2", {Sine(10, 1), Sine(10, 1), Sine(10, 1)}, 0.001, elsewhere);
  WriteSeg2("slow.seg2", {Sine(10, 1), Sine(10, 1), Sine(10, 1)}, 0.002, elsewhere);
  WriteSeg2("long.seg2", {Noise(1, 1.0, 3000), Noise(2, 1.0, 3000), Noise(3, 1.0, 3000)}, 0.001,
            elsewhere);
  OpenProject();
  Load("A.seg2");
  form->AuxComponent->UserClick();  // the record's aux spectrum is shown too
  form->Transferfunction->UserClick();
  ASSERT_TRUE(form->AuxFFTChart->Visible());

  // What the main window shows and exports of A.
  struct Shown {
    std::vector<std::string> captions;
    std::vector<size_t> points;
    std::vector<TSingleDynArray> spectra;
    std::string date, location;
    FiveResultValues peaks;
    FourResultValues dominant;
    bool auxDown = false;
    std::string data, frequencies;
  };
  int exports = 0;
  const auto shown = [&] {
    Shown now;
    for (const ChartDescription& chart : kCharts) {
      const TRChart& drawn = *form->Chart(chart.slot);
      now.captions.push_back(drawn.Caption());
      for (const TRChartItem& item : drawn.Items()) now.points.push_back(item.PointCount());
    }
    now.spectra = {XFrequencyValues, YFrequencyValues, ZFrequencyValues, AuxFrequencyValues};
    now.date = form->DateLabel->Text();
    now.location = form->LocationLabel->Text();
    now.peaks = ShownPeakValues();
    now.dominant = ShownDominantFrequencies();
    now.auxDown = form->AuxComponent->Down() && form->AuxComponent->Visible();
    const std::string name = "export" + std::to_string(++exports);
    dialogs.AnswerSaveText(Path(name));
    form->SaveDataAsTextFile->UserClick();
    now.data = Read(Path(name + ".wav"));
    dialogs.AnswerSaveText(Path(name + ".txt"));
    form->SaveFrequencyAsTextFile->UserClick();
    now.frequencies = Read(Path(name + ".txt"));
    return now;
  };
  const Shown before = shown();
  ASSERT_NE(before.data.find("A.seg2"), std::string::npos);
  ASSERT_NE(before.frequencies.find("40.0 Hz"), std::string::npos);

  struct Refusal {
    std::vector<std::string> ground, structure;
    int component;
    bool modeEnds;
  };
  const std::vector<Refusal> refusals = {
      {{"g.seg2"}, {"slow.seg2"}, kXComponentItem, false},  // other sample intervals
      {{"g.seg2"}, {"gone.seg2"}, kXComponentItem, false},  // a file that does not load
      {{"g.seg2"}, {}, kXComponentItem, false},             // the structure files not chosen
      {{"g.seg2"}, {}, kAuxComponentItem, false},           // no aux channel
      {{"g.seg2"}, {"long.seg2"}, kXComponentItem, true},   // other padded lengths
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.ground[0] + " " + (refusal.structure.empty() ? "" : refusal.structure[0]));
    tool->resetClick(nullptr);
    tool->Component_file1->SetItemIndex(refusal.component);
    StartWith(refusal.ground, refusal.structure);
    EXPECT_EQ(form->Transferfunction->Down(), !refusal.modeEnds);
    const Shown after = shown();
    EXPECT_EQ(after.data, before.data);
    EXPECT_EQ(after.spectra, before.spectra);
    EXPECT_EQ(after.date, before.date);
    EXPECT_EQ(after.location, before.location);
    EXPECT_EQ(after.peaks, before.peaks);
    EXPECT_EQ(after.dominant, before.dominant);
    EXPECT_TRUE(after.auxDown);
    // Ending the mode empties the charts and takes the tool's captions from the spectra; a run
    // that keeps it leaves them as they were.
    if (!refusal.modeEnds) {
      EXPECT_EQ(after.frequencies, before.frequencies);
      EXPECT_EQ(after.captions, before.captions);
      EXPECT_EQ(after.points, before.points);
    }
  }
}

}  // namespace
}  // namespace tembrix
