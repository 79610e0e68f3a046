// Test-signal mode as the user drives it: the "test signal" button, the dialog's edits and its
// "generate" button, with the generated record going through the whole pipeline.
#include <QApplication>
#include <cmath>
#include <string>

#include "analysis/vibration_testsignal_form.h"
#include "forms/radio_items.h"
#include "processing/chart_captions.h"
#include "tests/mainwindow/program_windows.h"
#include "tests/mainwindow/shown_results.h"
#include "vcl/core/conversions.h"
#include "vcl/core/date_time.h"

namespace tembrix {
namespace {

using namespace ::tembrix::testing;

// Fixture for test-signal mode that keeps a pointer to the generator dialog and fixes the clock,
// so a generated record's header date and time are known: 14.12.2026 at 09:30:15.
class TestSignalMode : public testing::ProgramWindowsTest {
 protected:
  void SetUp() override {
    ProgramWindowsTest::SetUp();
    generator = &*vibration_testsignal_form;
    SetClock([] { return EncodeDateTime(2026, 12, 14, 9, 30, 15, 0); });
  }
  void TearDown() override {
    // The empty function clears the fixed clock before the base fixture tears down.
    SetClock({});
    ProgramWindowsTest::TearDown();
  }
  // Clicks the dialog's start button the way a user would, so each test runs the same handler as
  // the program.
  void Generate() { generator->StartButton->UserClick(); }

  Tvibration_testsignal_form* generator = nullptr;
};

TEST_F(TestSignalMode, ShowsOnlyTheXComponentAndRestoresAllWhenReleased) {
  form->VectorSum->SetDown(false);
  form->AuxComponent->SetDown(false);
  form->XComponent->SetDown(false);
  form->FFT->SetDown(false);
  form->TestSignal->UserClick();
  EXPECT_TRUE(generator->Visible());
  // Entering the mode leaves exactly these three buttons down, even though X and FFT were released
  // just before.
  for (TSpeedButton* down : {form->TimeSeries, form->XComponent, form->FFT}) {
    EXPECT_TRUE(down->Down()) << down->Caption();
  }
  EXPECT_FALSE(form->YComponent->Down());
  EXPECT_FALSE(form->ZComponent->Down());
  EXPECT_TRUE(form->XComponentChart->Visible());
  EXPECT_TRUE(form->XFFTChart->Visible());
  EXPECT_FALSE(form->YComponentChart->Visible());
  EXPECT_FALSE(form->ZFFTChart->Visible());
  // Nothing is generated before "generate".
  EXPECT_EQ(NumberOfSamples, 0);
  Generate();
  // The default edits give a 1 ms increment over 5 s: 5000 / 1 + 1 = 5001 samples, counting the
  // sample at 0 s.
  EXPECT_EQ(NumberOfSamples, 5001);
  EXPECT_FALSE(form->XComponentChart->Items().empty());

  // A second click on the same button leaves the mode and hides the dialog.
  form->TestSignal->UserClick();
  EXPECT_FALSE(generator->Visible());
  for (TSpeedButton* down :
       {form->TimeSeries, form->XComponent, form->YComponent, form->ZComponent, form->FFT}) {
    EXPECT_TRUE(down->Down()) << down->Caption();
  }
  // An empty chart carries no record's values in its caption.
  EXPECT_TRUE(form->XComponentChart->Items().empty());
  EXPECT_EQ(form->XComponentChart->Caption(), "X-component");
  EXPECT_EQ(form->XFFTChart->Caption(), "X-spectrum");
  EXPECT_TRUE(form->YComponentChart->Visible());
  // The generated record stays the current measurement until the next load.
  EXPECT_EQ(NumberOfSamples, 5001);
}

TEST_F(TestSignalMode, ClosingTheDialogEndsTheModeAndALoadRequestDoesToo) {
  form->TestSignal->UserClick();
  generator->CloseButton->UserClick();
  EXPECT_FALSE(form->TestSignal->Down());
  EXPECT_FALSE(generator->Visible());
  EXPECT_TRUE(form->YComponent->Down());

  form->TestSignal->UserClick();
  form->ListBox1DblClick(form->ListBox1);
  EXPECT_FALSE(form->TestSignal->Down());
  EXPECT_FALSE(generator->Visible());
}

TEST_F(TestSignalMode, GeneratedRecordCarriesItsHeaderAndOnlyAnXComponent) {
  HeaderLocation = "quarry";
  HeaderNotes[3] = "old note";
  TimeDelay = 2.5f;
  // The peak-data item is chosen here so the next check can show that generating switches the file
  // type to wave data.
  form->FileType->SetItemIndex(kPeakDataItem);
  form->TestSignal->UserClick();
  Generate();
  EXPECT_EQ(form->FileType->ItemIndex(), kWaveDataItem);
  EXPECT_EQ(HeaderDate, "14.12.2026");
  EXPECT_EQ(HeaderTime, "09:30:15");
  EXPECT_EQ(HeaderLocation, "");
  EXPECT_EQ(HeaderNotes[1], "test signal");
  EXPECT_EQ(HeaderNotes[3], "");
  EXPECT_EQ(TimeDelay, 0.0f);
  EXPECT_EQ(NumberOfChannels, 3);
  // 8192 is the smallest power of two that holds 5001 samples.
  EXPECT_EQ(PaddedLength, 8192);
  // ASSERT rather than EXPECT because the next checks read the shown results of this trace.
  ASSERT_EQ(XTrace.TraceDataSingle.size(), 8193u);
  // Only X carries the signal, so the Y and Z peaks are exactly 0.
  EXPECT_EQ(ShownPeakValues()[2], 0.0);
  EXPECT_EQ(ShownPeakValues()[3], 0.0);
}

TEST_F(TestSignalMode, PipelineFindsTheSignalsPeakFrequencyAndKB) {
  struct Case {
    const char* name;
    int form;
    const char* amplitude;
    const char* frequency;
    const char* damping;
    double peak;       // mm/s
    double low, high;  // where the dominant frequency must lie, Hz
  };
  // 16 Hz at 1 mm/s is the KB weighting's reference: KBFmax 0.68.
  const Case cases[] = {
      {"cosine", 0, "1", "16", "0", 1.0, 15.9, 16.1},
      {"damped cosine", 0, "2.5", "40", "100", 2.5 * (1 - 100.0 / 5001), 39.9, 40.1},
      {"sweep", 1, "3", "20", "0", 3.0, 20.0, 100.0}};
  // KB values must be switched on before generating, or KBFMaxima is not filled for the check
  // below.
  dialog->KBValues->SetChecked(true);
  form->TestSignal->UserClick();
  // Each signal refills the arrays of the one before, of the same length: its chart shows its own
  // values all the same.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The dialog stays open between cases, so each case types over the previous case's edits.
    generator->SignalType->UserClickItem(c.form);
    generator->Amplitude->UserType(c.amplitude);
    generator->MinFrequency->UserType(c.frequency);
    generator->damping->UserType(c.damping);
    Generate();
    EXPECT_TRUE(messages.Entries().empty());
    // The tolerance is 0.2 % of the expected peak; for the damped cosine that peak is 2.5 × (1 −
    // 100 / 5001) ≈ 2.450 mm/s.
    EXPECT_NEAR(ShownPeakValues()[1], c.peak, 0.002 * c.peak);
    EXPECT_NE(form->XComponentChart->Caption().find("vmax: " + CaptionAmplitudeText(c.peak, 2)),
              std::string::npos)
        << form->XComponentChart->Caption();
    EXPECT_GE(ShownDominantFrequencies()[1], c.low);
    EXPECT_LE(ShownDominantFrequencies()[1], c.high);
    // Only the undamped 16 Hz cosine at 1 mm/s is the weighting's reference case, so only it is
    // checked against 0.68.
    if (c.form == 0 && std::string(c.damping) == "0") {
      EXPECT_NEAR(KBFMaxima[1], 0.68, 0.03 * 0.68);
    }
  }
}

TEST_F(TestSignalMode, SampleCountFollowsTheTypedIncrement) {
  form->TestSignal->UserClick();
  generator->samplerate->UserType("0.1");
  Generate();
  EXPECT_EQ(NumberOfSamples, 50001);  // the last sample at 5 s
  EXPECT_EQ(TimeIncrement, 0.1f);
  // 65536 is the smallest power of two that holds 50001 samples.
  EXPECT_EQ(PaddedLength, 65536);
}

TEST_F(TestSignalMode, SweepEnablesTheEndFrequency) {
  // No signal type has been clicked yet, so the dialog is in its cosine state and the end
  // frequency is disabled.
  EXPECT_FALSE(generator->MaxFrequency->Enabled());
  generator->SignalType->UserClickItem(kSweepItem);
  EXPECT_TRUE(generator->MaxFrequency->Enabled());
  EXPECT_EQ(generator->MinFrequency->EditLabel().Caption(), "min. frequency [Hz]");
  generator->SignalType->UserClickItem(kCosineItem);
  EXPECT_FALSE(generator->MaxFrequency->Enabled());
  EXPECT_EQ(generator->MinFrequency->EditLabel().Caption(), "frequency [Hz]");
}

TEST_F(TestSignalMode, BadEditsAndOverlongSignalsLeaveTheRecordWhole) {
  form->TestSignal->UserClick();
  Generate();
  const TSingleDynArray generated = XTrace.TraceDataSingle;
  generator->samplerate->UserType("0.5");
  generator->duration->UserType("five");
  // The error comes before any value is stored: the typed 0.5 does not reach TimeIncrement, which
  // keeps 1.
  EXPECT_THROW(generator->GenerateTestSignal(), EConvertError);
  EXPECT_EQ(TimeIncrement, 1.0f);
  generator->duration->UserType("5000.001");  // 10 000 003 samples at 0.5 ms
  Generate();
  // An overlong signal produces exactly one message box and no exception.
  ASSERT_EQ(messages.Entries().size(), 1u);
  EXPECT_EQ(messages.Entries()[0].text, "the test signal must not have more than 10000000 samples");
  EXPECT_EQ(TimeIncrement, 1.0f);
  // The trace from the first run is unchanged, so the refused run wrote nothing into the arrays.
  EXPECT_EQ(XTrace.TraceDataSingle, generated);
  // No increment: no samples and no division by it.
  generator->samplerate->UserType("0");
  Generate();
  // With a zero increment the sample count is 0 rather than the result of dividing by it.
  EXPECT_EQ(NumberOfSamples, 0);
}

}  // namespace
}  // namespace tembrix
