// The load-process-show run as the user starts it: SEG-2 records written into a project folder,
// chosen in the file list and loaded through the load request, with the display dialog's options
// set through its controls.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "analysis/vibration_reportoptions_form.h"
#include "data/data_formats.h"
#include "forms/radio_items.h"
#include "processing/kb_rms.h"
#include "processing/peak_wave_values.h"
#include "processing/processing_steps.h"
#include "tests/mainwindow/failing_allocation.h"
#include "tests/mainwindow/seg2_project.h"
#include "tests/mainwindow/shown_results.h"
#include "tests/processing/test_record.h"
#include "vcl/application.h"
#include "vcl/core/date_time.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

using namespace ::tembrix::testing;

using testing::Seg2ProjectTest;
using testing::ToneAmplitude;

constexpr int kSamples = 1024;
constexpr double kDt = 0.001;                      // seconds
constexpr double kBinHz = 1.0 / (kSamples * kDt);  // 0.9765625 Hz

// A tone of `bin` cycles over the record under an envelope that peaks at 0.45 of the record, so
// its largest sample is unique, lies inside a full wave and no sample sits on a zero crossing.
double EnvelopedTone(int i, int bin, double amplitude) {
  const double x = (i - 1.0) / kSamples - 0.45;
  const double phase = 2 * std::numbers::pi * bin * (i - 1) / kSamples + std::numbers::pi / 128;
  return amplitude * (1.0 - 0.1 * x * x) * std::sin(phase);
}

double Tone(int i, int bin, double amplitude = 1.0) {
  return amplitude * std::sin(2 * std::numbers::pi * bin * (i - 1) / kSamples);
}

std::vector<double> Samples(int count, const std::function<double(int)>& sample) {
  std::vector<double> samples;
  for (int i = 1; i <= count; ++i) samples.push_back(sample(i));
  return samples;
}

struct Seg2Record {
  std::vector<double> x, y, z;
  double interval = kDt;
  std::string time = "10:00:00";
};

class Pipeline : public Seg2ProjectTest {
 protected:
  void WriteSeg2(const std::string& name, const Seg2Record& record) {
    std::ofstream(Path(name), std::ios::binary) << Seg2FileBytes(record);
  }
  static std::string Seg2FileBytes(const Seg2Record& record) {
    return Seg2ProjectTest::Seg2FileBytes(
        {record.x, record.y, record.z}, std::to_string(record.interval),
        {"ACQUISITION_DATE 07/JAN/2013", "ACQUISITION_TIME " + record.time});
  }
  // With "multiselect" on, the user selects `names` and presses the load button.
  void LoadTogether(const std::vector<std::string>& names) {
    if (!form->MultiSelectData->Checked()) form->MultiSelectData->UserClick();
    form->ListBox1->UserClickItem(ListIndex(names.front()));
    for (const std::string& name : names) form->ListBox1->SetSelected(ListIndex(name), true);
    form->LoadButton->UserClick();
  }
  std::vector<float> SamplesOf(const MeasureSingle& trace, int first, int last) const {
    return {trace.TraceDataSingle.begin() + first, trace.TraceDataSingle.begin() + last + 1};
  }
};

TEST_F(Pipeline, SineRecordGivesItsPeakAndFrequenciesInValuesAndCaptions) {
  Seg2Record record;
  record.x = Samples(kSamples, [](int i) { return EnvelopedTone(i, 16, 2.0); });
  record.y = Samples(kSamples, [](int i) { return EnvelopedTone(i, 32, 1.0); });
  record.z = Samples(kSamples, [](int i) { return EnvelopedTone(i, 8, 0.5); });
  WriteSeg2("sine.seg2", record);
  OpenProject();
  Load("sine.seg2");

  ASSERT_TRUE(messages.Entries().empty()) << MessageTexts().front();
  ASSERT_EQ(NumberOfSamples, kSamples);
  // The crest nearest the envelope's top is sample 465; its half wave runs from sample 449 to 480
  // and the next one to 512: 64 samples, one period of 16 cycles per record.
  const float peak = static_cast<float>(EnvelopedTone(465, 16, 2.0));
  EXPECT_EQ(ShownPeakValues()[1], peak);
  EXPECT_DOUBLE_EQ(ShownPeakTimes()[1], 0.464);
  EXPECT_DOUBLE_EQ(ShownZeroCrossingFrequencies()[1], 1000.0 / 64);
  EXPECT_DOUBLE_EQ(ShownDominantFrequencies()[1], 16 * kBinHz);
  EXPECT_DOUBLE_EQ(ShownDominantFrequencies()[2], 32 * kBinHz);
  EXPECT_DOUBLE_EQ(ShownDominantFrequencies()[3], 8 * kBinHz);
  EXPECT_DOUBLE_EQ(ShownZeroCrossingFrequencies()[2], 1000.0 / 32);
  EXPECT_FLOAT_EQ(FrequencyIncrement, kBinHz);
  EXPECT_EQ(NumberOfSpectrumValues, kSamples / 2);

  EXPECT_EQ(form->XComponentChart->Caption(),
            "X-component vmax: " + FormatFixed(peak, 2) + " mm/s - ZC: 15.6 Hz");
  EXPECT_EQ(form->XFFTChart->Caption(),
            "X-spectrum - dom. frequ.: 15.6 Hz - ampl.: " + FormatFixed(XFrequencyValues[17], 2));
  EXPECT_EQ(form->YFFTChart->Caption().substr(0, 34), "Y-spectrum - dom. frequ.: 31.3 Hz ");
  // The time-series chart draws every sample once, at its time.
  const TRChartItem& line = form->XComponentChart->Items().at(0);
  ASSERT_EQ(line.PointCount(), static_cast<size_t>(kSamples));
  EXPECT_DOUBLE_EQ(line.PointX(kSamples - 1), 1.023);
  EXPECT_EQ(ScreenCursor(), TCursor::crDefault);
}

// Three tones of X: 1.95 Hz, 15.6 Hz and 49.8 Hz (inside the mains band).
class PipelineProcessing : public Pipeline {
 protected:
  void SetUp() override {
    Pipeline::SetUp();
    Seg2Record record;
    record.x = Samples(kSamples, [](int i) { return Tone(i, 2) + Tone(i, 16) + Tone(i, 51); });
    record.y = record.z = Samples(kSamples, [](int i) { return Tone(i, 16); });
    WriteSeg2("tones.seg2", record);
    OpenProject();
  }
  std::vector<double> XToneAmplitudes() const {
    std::vector<double> amplitudes;
    for (int bin : {2, 16, 51}) {
      amplitudes.push_back(ToneAmplitude(XTrace.TraceDataSingle, kSamples, bin));
    }
    return amplitudes;
  }
};

TEST_F(PipelineProcessing, NotchAndBandPassRemoveTheirComponents) {
  struct Case {
    const char* name;
    std::function<void(TVibration_Display_Filtering_Form&)> choose;
    std::vector<bool> kept;  // 1.95, 15.6, 49.8 Hz
  };
  const Case cases[] = {
      {"none", [](TVibration_Display_Filtering_Form&) {}, {true, true, true}},
      {"notch",
       [](TVibration_Display_Filtering_Form& d) { d.Notchfilter_50Hz->UserClick(); },
       {true, true, false}},
      {"band pass 5 to 30 Hz",
       [](TVibration_Display_Filtering_Form& d) {
         d.Bandpass->UserClick();
         d.BandpassLow->UserType("5");
         d.BandpassHigh->UserType("30");
       },
       {false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.choose(*dialog);
    Load("tones.seg2");
    ASSERT_TRUE(messages.Entries().empty()) << MessageTexts().front();
    const std::vector<double> amplitudes = XToneAmplitudes();
    for (size_t tone = 0; tone < amplitudes.size(); ++tone) {
      // Kept tones pass with their amplitude 1; the flanks of the filters are far from them.
      EXPECT_NEAR(amplitudes[tone], c.kept[tone] ? 1.0 : 0.0, 0.01) << "tone " << tone;
    }
    if (dialog->Notchfilter_50Hz->Checked()) dialog->Notchfilter_50Hz->UserClick();
    if (dialog->Bandpass->Checked()) dialog->Bandpass->UserClick();
  }
}

TEST_F(PipelineProcessing, DisplacementDividesEachToneByItsAngularFrequency) {
  dialog->VelocityGroupBox->UserClickItem(kDisplacementItem);
  Load("tones.seg2");
  const std::vector<double> amplitudes = XToneAmplitudes();
  // mm/s integrate to mm: A / (2 pi f); the edge taper of ten samples costs about 1 % of each.
  for (size_t tone = 0; tone < 2; ++tone) {
    const double expected = 1 / (2 * std::numbers::pi * std::array{2, 16}[tone] * kBinHz);
    EXPECT_NEAR(amplitudes[tone], expected, 0.02 * expected) << "tone " << tone;
  }
  EXPECT_EQ(AmplitudeUnit, "mm");
  EXPECT_EQ(form->XComponentChart->Caption().substr(0, 18), "X-component smax: ");
}

// Band spectra drawn on "automatic max." reach up to the largest band of the values this run shows,
// also for the first record, whose spectrum window no drawing has set before.
TEST_F(PipelineProcessing, BandScaleMaximumIsTheLargestBandTheRunShows) {
  dialog->FrequencySpectrumArt->UserClickItem(static_cast<int>(FrequencySpectrumArt::kOctaveRMS));
  dialog->SpectrumDisplayScale->UserClickItem(kAutomaticMaxScaleItem);
  Load("tones.seg2");
  ASSERT_TRUE(messages.Entries().empty()) << MessageTexts().front();
  double largest = 0.0;
  for (const TSingleDynArray* spectrum :
       {&XFrequencyValues, &YFrequencyValues, &ZFrequencyValues}) {
    const BandSpectrum bands =
        ComputeBandSpectrum(false, *spectrum, FrequencySpectrumArt::kOctaveRMS);
    largest = std::max(largest, bands.values[bands.largestBand]);
  }
  EXPECT_GT(largest, 0.5);
  EXPECT_EQ(SpectrumMaximum, largest);
  EXPECT_EQ(form->XFFTChart->Scale1Y().RangeHigh(), largest);
}

TEST_F(PipelineProcessing, KBAndDinBandsFromTheRunsTransformsAreThoseOfTheProcessedRecord) {
  // The run transforms the processed components once for the spectra, KB and the DIN bands; each
  // value is the one its own transform of the same samples gives.
  if (!dialog->Notchfilter_50Hz->Checked()) dialog->Notchfilter_50Hz->UserClick();
  dialog->KBValues->UserClick();
  vibration_reportoptions_form->ReportShowViewAlternativeDin4150Method->SetChecked(true);
  Load("tones.seg2");
  ASSERT_TRUE(messages.Entries().empty()) << MessageTexts().front();
  const FourResultValues kb = KBFMaxima;
  const std::array<double, 10> bands = ShownBandMaxima();
  const std::vector<float> spectrum = XFrequencyValues;
  ComputeAllSpectra(dialog->Choices().spectrum);
  ComputeCurrentKBValues(ChosenKBOptions(dialog->Choices()));
  EXPECT_EQ(XFrequencyValues, spectrum);
  EXPECT_EQ(KBFMaxima, kb);
  EXPECT_GT(KBFMaxima[1], 0.0);
  EXPECT_EQ(ComputeBandMaxima(), bands);
  EXPECT_GT(bands[1], 0.0);
}

TEST_F(PipelineProcessing, OptionThatIsNoNumberEndsTheRunWithTheConversionError) {
  dialog->Bandpass->UserClick();
  dialog->BandpassLow->UserType("5");
  dialog->BandpassHigh->UserType("3O");
  Load("tones.seg2");
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{"'3O' is not a valid floating point value."}));
  EXPECT_EQ(ScreenCursor(), TCursor::crDefault);
  // The charts were not drawn with the unfiltered record.
  EXPECT_TRUE(form->XComponentChart->Items().empty());
}

// An edit that is no number is no error while the user types; the run that reads it raises it.
TEST_F(PipelineProcessing, EditThatIsNoNumberRaisesItsErrorAtTheUpdate) {
  struct Case {
    const char* name;
    std::function<void(TVibration_Display_Filtering_Form&)> enter;
    std::string message;
  };
  const auto partRange = [](TVibration_Display_Filtering_Form& d, const char* min,
                            const char* max) {
    d.DataRange->UserClickItem(kPartRangeItem);
    d.DataRangeMin->UserType(min);
    d.DataRangeMax->UserType(max);
  };
  const Case cases[] = {
      {"time_min with a decimal comma",
       [&](TVibration_Display_Filtering_Form& d) { partRange(d, "1,5", "0.5"); },
       "'1,5' is not a valid floating point value."},
      {"time_max cleared", [&](TVibration_Display_Filtering_Form& d) { partRange(d, "0.1", ""); },
       "'' is not a valid floating point value."},
      {"band-pass corner",
       [](TVibration_Display_Filtering_Form& d) {
         d.Bandpass->UserClick();
         d.BandpassLow->UserType("5");
         d.BandpassHigh->UserType("x");
       },
       "'x' is not a valid floating point value."},
      {"KB corner",
       [](TVibration_Display_Filtering_Form& d) {
         d.KBValues->UserClick();
         d.KBHighPass->UserType("5,6");
       },
       "'5,6' is not a valid floating point value."},
      {"calibration factor",
       [](TVibration_Display_Filtering_Form& d) {
         d.ApplyCalibrationFactor->UserClick();
         d.YCalibrationFactor->UserType("2x");
       },
       "'2x' is not a valid floating point value."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    messages.Clear();
    Load("tones.seg2");
    // A first part range that the faulty edit must not silently stand in for.
    partRange(*dialog, "0.1", "0.2");
    dialog->UpdateDataDisplay->UserClick();
    ASSERT_TRUE(messages.Entries().empty()) << MessageTexts().front();
    c.enter(*dialog);
    EXPECT_TRUE(messages.Entries().empty());
    dialog->UpdateDataDisplay->UserClick();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(ScreenCursor(), TCursor::crDefault);
  }
}

TEST_F(Pipeline, JoinPlacesFilesByStartTimeAndTheLaterListedFileWins) {
  Seg2Record early;  // listed second
  early.x = early.y = early.z = std::vector<double>(2000, 1.0);
  Seg2Record late;  // one second later, listed first
  late.x = late.y = late.z = std::vector<double>(1500, 2.0);
  late.time = "10:00:01";
  WriteSeg2("a.seg2", late);
  WriteSeg2("b.seg2", early);
  OpenProject();
  LoadTogether({"a.seg2", "b.seg2"});

  ASSERT_TRUE(messages.Entries().empty()) << MessageTexts().front();
  ASSERT_EQ(NumberOfSamples, 2500);
  EXPECT_EQ(SamplesOf(ZTrace, 1, 2000), std::vector<float>(2000, 1.0f));
  EXPECT_EQ(SamplesOf(ZTrace, 2001, 2500), std::vector<float>(500, 2.0f));
  EXPECT_EQ(HeaderTime, "10:00:00");
  EXPECT_EQ(XTrace.TimeCollect, EncodeDate(2013, 1, 7) + EncodeTime(10, 0, 0, 0));
  EXPECT_EQ(form->TimeLabel->Text(), "10:00:00");
  EXPECT_EQ(ShownPeakValues()[3], 2.0);
}

TEST_F(Pipeline, JoinRefusals) {
  struct Case {
    const char* name;
    double laterInterval;
    std::string laterTime;
    std::string message;
    TMsgDlgType type;
    TMsgDlgButtons buttons;
  };
  const Case cases[] = {
      {"different time increments",
       0.002,
       "10:00:01",
       "timeincrements of selected files not identical",
       TMsgDlgType::mtError,
       {TMsgDlgBtn::mbAbort}},
      // 10000 s after the first start at 1 ms: sample 10000001.
      {"more than ten million samples, not confirmed",
       kDt,
       "12:46:40",
       "the total number of samples exceeds 10000000 - do you really want to proceed?",
       TMsgDlgType::mtInformation,
       {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Seg2Record first;
    first.x = first.y = first.z = {1.0, 2.0};
    Seg2Record later = first;
    later.interval = c.laterInterval;
    later.time = c.laterTime;
    WriteSeg2("a.seg2", first);
    WriteSeg2("b.seg2", later);
    OpenProject();
    Load("a.seg2");
    const std::string shownCaption = form->XComponentChart->Caption();
    messages.Clear();
    messages.AnswerNext(TMsgDlgBtn::mbNo);
    LoadTogether({"a.seg2", "b.seg2"});

    ASSERT_EQ(messages.Entries().size(), 1u);
    EXPECT_EQ(messages.Entries()[0].text, c.message);
    EXPECT_EQ(messages.Entries()[0].type, c.type);
    EXPECT_EQ(messages.Entries()[0].buttons, c.buttons);
    EXPECT_EQ(NumberOfSamples, 0);
    // A refused join ends like a failed load: nothing of the record shown before stays.
    EXPECT_NE(form->XComponentChart->Caption(), shownCaption);
    EXPECT_EQ(form->XComponentChart->Caption(), "X-component");
    EXPECT_TRUE(form->XComponentChart->Items().empty());
    EXPECT_EQ(ShownPeakValues(), FiveResultValues{});
    EXPECT_EQ(ScreenCursor(), TCursor::crDefault);
    form->MultiSelectData->UserClick();
  }
}

TEST_F(Pipeline, JoinLeavesOutAFileWithoutSamplesAndNamesIt) {
  Seg2Record empty;  // its start and interval alone would place nothing
  Seg2Record record;
  record.x = record.y = record.z = {1.0, 2.0};
  WriteSeg2("a.seg2", empty);
  WriteSeg2("b.seg2", record);
  OpenProject();
  LoadTogether({"a.seg2", "b.seg2"});

  EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                "no samples to join in the file - it is left out of the record\n" +
                                Path("a.seg2")});
  EXPECT_EQ(NumberOfSamples, 2);
  EXPECT_EQ(SamplesOf(ZTrace, 1, 2), (std::vector<float>{1.0f, 2.0f}));
}

TEST_F(Pipeline, FailedLoadLeavesNoValuesOfThePreviousRecord) {
  Seg2Record record;
  record.x = record.y = record.z = Samples(kSamples, [](int i) { return Tone(i, 16, 3.0); });
  WriteSeg2("good.seg2", record);
  std::ofstream(Path("broken.seg2"), std::ios::binary) << "no SEG-2 file at all";
  // A file still being written: its last trace ends inside its data. What its header says stays
  // shown, as far as the load read it; nothing of the record before it does.
  Seg2Record cut = record;
  cut.time = "12:34:56";
  const std::string whole = Seg2FileBytes(cut);
  std::ofstream(Path("cut.seg2"), std::ios::binary) << whole.substr(0, whole.size() - 100);
  WriteSeg2("vanished.seg2", record);
  OpenProject();
  std::remove(Path("vanished.seg2").c_str());

  // Every box names the file, once.
  struct Case {
    std::string name;
    std::string box;
    std::string shownTime;
  };
  const Case cases[] = {
      {"broken.seg2",
       "error during checking fileheader values - please check format or set change option swap "
       "bytes\n" +
           Path("broken.seg2"),
       ""},
      {"cut.seg2",
       "error during reading tracedata - the file ends before all samples of its traces\n" +
           Path("cut.seg2"),
       cut.time},
      {"vanished.seg2", "error during assigning file " + Path("vanished.seg2"), ""},
  };
  for (const auto& [name, box, shownTime] : cases) {
    SCOPED_TRACE(name);
    Load("good.seg2");
    ASSERT_GT(ShownPeakValues()[1], 2.9);
    messages.Clear();
    Load(name);

    EXPECT_EQ(MessageTexts(), std::vector<std::string>{box});
    EXPECT_EQ(NumberOfSamples, 0);
    EXPECT_EQ(ShownPeakValues(), FiveResultValues{});
    EXPECT_EQ(ShownDominantFrequencies(), FourResultValues{});
    EXPECT_EQ(TimeSeriesMaximum, 0.0);
    EXPECT_EQ(form->XComponentChart->Caption(), "X-component");
    EXPECT_EQ(form->ZFFTChart->Caption(), "Z-spectrum");
    EXPECT_TRUE(form->XComponentChart->Items().empty());
    EXPECT_EQ(form->TimeLabel->Text(), shownTime);
  }
}

// A load that raises its conversion error or runs out of memory ends like one that reports its
// failure: nothing of the record shown before stays under the new file's name.
TEST_F(Pipeline, LoadThatRaisesLeavesNoValuesOfThePreviousRecord) {
  constexpr int kLargeSamples = 200000;  // arrays of 1 MB each
  struct Case {
    const char* name;
    int format;
    const char* file;
    std::string bytes;
    std::function<void(TVibration_Monitoring_Form&)> prepare;
    std::string message;
    std::size_t failingAllocation;  // the size from which memory runs out; 0 for never
    std::string shownTime;          // the failed file's own header time, as far as it was read
  };
  Seg2Record large;
  large.time = "11:11:11";
  large.x = large.y = large.z = Samples(kLargeSamples, [](int i) { return Tone(i, 16, 3.0); });
  const Case cases[] = {
      {"DMT export read as Menhir", kMenhirItem, "peaks.csv",
       "Date/Time,X,Y,Z\r\n\"2019-05-03 10:20:30\",\"1.5\",\"12\"\r\n",
       [](TVibration_Monitoring_Form&) {},
       "'\"2' is not a valid integer value.\n" + Path("peaks.csv") + "\nline 2", 0, ""},
      {"free form with a sample number that is no number", kFreeFormItem, "raw.bin",
       "\x01\x00\x02\x00\x03\x00",
       [](TVibration_Monitoring_Form& f) { f.SampleNumberEdit->UserType("abc"); },
       "'abc' is not a valid floating point value.", 0, ""},
      {"record larger than the memory left", kSeg2Item, "large.seg2", Seg2FileBytes(large),
       [](TVibration_Monitoring_Form&) {}, "Out of memory.", 512 * 1024, large.time},
  };
  Seg2Record record;
  record.x = record.y = record.z = Samples(kSamples, [](int i) { return Tone(i, 16, 3.0); });
  WriteSeg2("good.seg2", record);
  for (const Case& c : cases) std::ofstream(Path(c.file), std::ios::binary) << c.bytes;
  OpenProject();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form->DataFormat->UserClickItem(kSeg2Item);
    Load("good.seg2");
    ASSERT_GT(ShownPeakValues()[1], 2.9);
    form->DataFormat->UserClickItem(c.format);
    c.prepare(*form);
    messages.Clear();
    {
      const testing::FailingAllocation memory(c.failingAllocation);
      Load(c.file);
    }

    EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(NumberOfSamples, 0);
    EXPECT_EQ(ShownPeakValues(), FiveResultValues{});
    EXPECT_EQ(ShownDominantFrequencies(), FourResultValues{});
    EXPECT_EQ(form->XComponentChart->Caption(), "X-component");
    EXPECT_EQ(form->XFFTChart->Caption(), "X-spectrum");
    for (TRChart* chart : {form->XComponentChart, form->XFFTChart}) {
      EXPECT_TRUE(chart->Items().empty());
      EXPECT_EQ(chart->Scale1X().RangeLow(), 0.0);
      EXPECT_EQ(chart->Scale1X().RangeHigh(), 1.0);
      EXPECT_EQ(chart->Scale1Y().RangeHigh(), 1.0);
    }
    EXPECT_EQ(form->TimeLabel->Text(), c.shownTime);
    EXPECT_EQ(ScreenCursor(), TCursor::crDefault);
  }
}

// An interval-peak file of DMT monitors: per row the date-time and peak and frequency of X, Y, Z.
std::string DmtIntervalPeaks(const std::vector<std::array<const char*, 3>>& xRows) {
  std::string text = "Date/Time,X,Y,Z\r\n";
  for (const auto& [time, peak, frequency] : xRows) {
    text += std::string("\"2019-05-03 ") + time + "\",\"" + peak + "\",\"" + frequency +
            "\",\"0.5\",\"10\",\"0.25\",\"20\"\r\n";
  }
  return text;
}

TEST_F(Pipeline, PeakDataGiveTheRowOfTheLargestPeakAndAreReadAgainOnlyWhenCalibrationChanged) {
  std::ofstream(Path("intpeakvalues1.csv"), std::ios::binary)
      << DmtIntervalPeaks({{"10:20:30", "1.5", "12"},
                           {"10:21:30", "-4.0", "25"},
                           {"10:22:30", "2.0", "8"},
                           {"10:23:30", "3.0", "30"}});
  OpenProject();
  form->FileType->UserClickItem(kPeakDataItem);
  Load("intpeakvalues1.csv");

  ASSERT_TRUE(messages.Entries().empty()) << MessageTexts().front();
  ASSERT_EQ(NumberOfSamples, 4);
  EXPECT_EQ(ShownPeakValues()[1], 4.0);
  EXPECT_DOUBLE_EQ(ShownPeakTimes()[1], EncodeDate(2019, 5, 3) + EncodeTime(10, 21, 30, 0));
  EXPECT_EQ(ShownDominantFrequencies()[1], 25.0);
  EXPECT_EQ(ShownZeroCrossingFrequencies()[1], 0.0);
  EXPECT_EQ(form->XComponentChart->Caption(), "X-component vmax: 4.00 mm/s");
  EXPECT_EQ(form->XComponentChart->Scale1Y().RangeLow(), 0.0);
  ASSERT_EQ(form->XComponentChart->Items().size(), 1u);
  EXPECT_EQ(form->XComponentChart->Items()[0].X.size(), 3 * 4u);  // a stroke up and down per row
  EXPECT_FALSE(form->XFFTChart->Visible());

  // The file changes on disk; a display option alone does not read it again.
  std::ofstream(Path("intpeakvalues1.csv"), std::ios::binary)
      << DmtIntervalPeaks({{"10:20:30", "6.0", "40"}});
  dialog->UpdateDataDisplay->UserClick();
  EXPECT_EQ(NumberOfSamples, 4);
  EXPECT_EQ(ShownPeakValues()[1], 4.0);

  dialog->PeakApplyCalibrationFactor->UserClick();
  dialog->PeakXCalibrationFactor->UserType("2");
  dialog->UpdateDataDisplay->UserClick();
  EXPECT_EQ(NumberOfSamples, 1);
  EXPECT_EQ(ShownPeakValues()[1], 12.0);
  EXPECT_EQ(ShownDominantFrequencies()[1], 40.0);
  EXPECT_FALSE(PeakCalibrationChanged);
}

TEST_F(Pipeline, RunWithoutChosenFileOnlyRefreshesTheScaleMaxima) {
  testing::SetRecord(8, 1.0f, [](int c, int i) { return c == 2 && i == 3 ? -7.0f : 0.0f; });
  dialog->DisplayScale->UserClickItem(kAutomaticMaxScaleItem);
  form->ReadAndShowAllData(form->TimeSeries, false);
  EXPECT_EQ(TimeSeriesMaximum, 7.0);
  EXPECT_EQ(dialog->YScaleMax->Text(), "7");
  EXPECT_TRUE(form->YComponentChart->Items().empty());
  EXPECT_EQ(NumberOfSpectrumValues, 0);
}

TEST_F(Pipeline, TransferFunctionModeWithoutChosenFileShowsTheToolsSpectra) {
  testing::SetRecord(8, 1.0f, [](int, int i) { return static_cast<float>(i); });
  NumberOfSpectrumValues = 4;
  FrequencyIncrement = 2.0f;
  for (TSingleDynArray* spectrum : {&XFrequencyValues, &YFrequencyValues, &ZFrequencyValues}) {
    *spectrum = {0, 1, 5, 2, 1};
  }
  form->SecondChannels->Show();
  form->SecondChannels->SetDown(true);
  form->Transferfunction->SetDown(true);
  form->ReadAndShowAllData(form->TimeSeries, false);
  // No channel group digit: the three spectra are no channel group's.
  EXPECT_EQ(form->XFFTChart->Caption(), "ground-spectrum - dom. frequ.: 2.0 Hz - ampl.: 5.00");
  EXPECT_EQ(form->YFFTChart->Caption().substr(0, 18), "structure-spectrum");
  EXPECT_EQ(form->ZFFTChart->Caption().substr(0, 17), "transfer function");
  EXPECT_TRUE(form->XComponentChart->Items().empty());
}

TEST_F(Pipeline, LoadRequestOnAFormatPeakDataLackEndsTheModesAndLoadsNothing) {
  std::ofstream(Path("record")) << "";
  OpenProject();
  form->FileType->UserClickItem(kPeakDataItem);
  form->DataFormat->SetItemIndex(
      kVibraScopeItem);  // no peak-data format: names without extension are listed
  form->ListBox1->SetItemIndex(0);
  ASSERT_EQ(form->ListBox1->ItemIndex(), 0);
  form->TestSignal->SetDown(true);
  testing::SetRecord(4, 1.0f, [](int, int) { return 1.0f; });
  form->LoadButton->UserClick();
  EXPECT_FALSE(form->TestSignal->Down());
  EXPECT_TRUE(messages.Entries().empty());
  EXPECT_EQ(NumberOfSamples, 4);
}

// Until their windows exist, these controls change nothing that a run computes: a click leaves
// them up, and the next update gives the results it gave before.
TEST_F(PipelineProcessing, ControlsOfWindowsToComeLeaveTheRunAsItWas) {
  dialog->ApplyCalibrationFactor->UserClick();
  dialog->XCalibrationFactor->UserType("2");
  Load("tones.seg2");
  const FiveResultValues peaks = ShownPeakValues();
  ASSERT_GT(peaks[1], 0.0);
  form->AutoReport->UserClick();
  EXPECT_TRUE(form->AutoReport->Down());
  dialog->UpdateDataDisplay->UserClick();
  EXPECT_EQ(ShownPeakValues(), peaks);
  form->AutoReport->UserClick();
  EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(Pipeline, TestSignalTakesThePlaceOfTheLoad) {
  form->TestSignal->SetDown(true);
  int generated = 0;
  form->TestSignalGenerator = [&generated] {
    ++generated;
    testing::SetRecord(256, 1.0f, [](int c, int i) { return c == 1 && i == 100 ? 4.0f : 0.0f; });
    return true;
  };
  // No file list at all: the generated record is processed and drawn.
  form->ReadAndShowAllData(form->TestSignal, false);
  EXPECT_EQ(generated, 1);
  EXPECT_EQ(ShownPeakValues()[1], 4.0);
  EXPECT_DOUBLE_EQ(ShownPeakTimes()[1], 0.099);
  EXPECT_FALSE(form->XComponentChart->Items().empty());
}

// A run takes the dialog's options once: a change while it works (here from inside the generator,
// as a click during a box shown by the run would come) is the next run's, whole.
TEST_F(Pipeline, RunKeepsTheOptionsItStartedWithAndTheNextRunTakesTheChange) {
  dialog->KBValues->SetChecked(false);
  form->TestSignal->SetDown(true);
  bool changeDuringRun = true;
  form->TestSignalGenerator = [&] {
    testing::SetRecord(256, 1.0f, [](int c, int i) { return c == 1 && i == 100 ? 4.0f : 0.0f; });
    if (changeDuringRun) dialog->KBValues->UserClick();
    changeDuringRun = false;
    return true;
  };
  const auto showsKB = [&] {
    return form->XComponentChart->Caption().find("KBFMax") != std::string::npos;
  };
  form->ReadAndShowAllData(form->TestSignal, false);
  ASSERT_TRUE(dialog->KBValues->Checked());
  EXPECT_FALSE(showsKB());
  EXPECT_EQ(KBFMaxima[1], 0.0f);
  form->ReadAndShowAllData(form->TestSignal, false);
  EXPECT_TRUE(showsKB());
  EXPECT_GT(KBFMaxima[1], 0.0f);
}

TEST_F(Pipeline, LoadRequestEndsTestSignalModeAndLoadsTheChosenFile) {
  Seg2Record record;
  record.x = record.y = record.z = {0.5, -1.5, 1.0};
  WriteSeg2("r.seg2", record);
  OpenProject();
  form->TestSignal->SetDown(true);
  bool generated = false;
  form->TestSignalGenerator = [&generated] { return generated = true; };
  Load("r.seg2");
  EXPECT_FALSE(form->TestSignal->Down());
  EXPECT_FALSE(generated);
  EXPECT_EQ(ShownPeakValues()[2], 1.5);
}

TEST_F(Pipeline, MoreThanThreeSigicomFilesAreRefused) {
  for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"}) {
    std::ofstream(Path(name)) << "";
  }
  OpenProject();
  form->DataFormat->UserClickItem(kSigicomItem);
  testing::SetRecord(4, 1.0f, [](int, int i) { return static_cast<float>(i); });
  LoadTogether({"a.txt", "b.txt", "c.txt", "d.txt"});
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{
                                "for txt-sigicom data only max. 3 different datafiles must be "
                                "chosen"}));
  EXPECT_EQ(NumberOfSamples, 4);
  EXPECT_EQ(XTrace.TraceDataSingle[4], 4.0f);
}

TEST_F(Pipeline, OverviewRoadComputesOnlyTheSpectra) {
  Seg2Record shortRecord;
  shortRecord.x = shortRecord.y = shortRecord.z = {3.0, 4.0};
  Seg2Record longRecord;
  longRecord.x = longRecord.y = longRecord.z = Samples(kSamples, [](int i) { return Tone(i, 16); });
  WriteSeg2("a.seg2", shortRecord);
  WriteSeg2("b.seg2", longRecord);
  OpenProject();
  form->VectorSum->UserClick();
  form->FormResize(form);
  Load("a.seg2");
  ASSERT_FLOAT_EQ(ShownPeakValues()[5], std::sqrt(48.0f));
  dialog->KBValues->UserClick();

  form->ListBox1->UserClickItem(ListIndex("b.seg2"));
  form->ReadAndShowAllData(form->FilesOverView, true);
  EXPECT_EQ(NumberOfSamples, kSamples);
  EXPECT_DOUBLE_EQ(ShownDominantFrequencies()[1], 16 * kBinHz);
  EXPECT_EQ(KBFMaxima, FourResultValues{});
  // The vector-sum chart shows the sum of the last full run, as far as it goes.
  EXPECT_EQ(VectorSumTrace.TraceDataSingle.size(), 3u);
  EXPECT_EQ(form->VectorSumChart->Items().at(0).PointCount(), 2u);
}

}  // namespace
}  // namespace tembrix
