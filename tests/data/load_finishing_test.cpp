/*
 * Tests FinishLoad, the step that runs after a reader has written samples 1 to NumberOfSamples
 * into the shared trace arrays. It pads each array to the next power of two, at least 2, plus the
 * unused slot 0, clears everything after the samples and sets each trace's sample count and start
 * time. With options it also pads Aux, the channel groups, the frequency arrays and the sample
 * times. The arrays are global and reused, so most tests finish two loads in a row and check that
 * the second keeps nothing of the first.
 */
#include "data/load_finishing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>

#include "data/vibration_funct.h"

namespace tembrix {
namespace {

class FinishLoadTest : public testing::Test {
 protected:
  void SetUp() override { ResetCurrentMeasurement(); }

  // A reader's work: samples 1..n of X, Y and Z set to `value`, arrays grown only as needed.
  static void Fill(int n, float value) {
    NumberOfSamples = n;
    for (MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) {
      auto& samples = trace->TraceDataSingle;
      // Arrays are 1-based, so n samples need n + 1 elements; they are grown but never shrunk, as
      // a reader leaves the arrays of a longer record in place.
      if (samples.size() < static_cast<size_t>(n) + 1) samples.resize(n + 1);
      std::fill(samples.begin() + 1, samples.begin() + n + 1, value);
    }
  }

  static bool ZeroFrom(const std::vector<float>& samples, int first) {
    // The comparison counts -0.0 as zero; the bit-level check in a later test catches that case.
    return std::all_of(samples.begin() + first, samples.end(), [](float v) { return v == 0.0f; });
  }
};

TEST_F(FinishLoadTest, PadsToThePowerOfTwoWithAZeroTail) {
  struct Case {
    int samples;
    int padded;
  };
  // 1025 samples need 2048, and a record of 0 or 1 sample still pads to 2.
  for (const Case& c : {Case{1024, 1024}, Case{1025, 2048}, Case{1, 2}, Case{0, 2}, Case{3, 4}}) {
    ResetCurrentMeasurement();
    Fill(c.samples, 1.0f);
    FinishLoad();
    EXPECT_EQ(PaddedLength, c.padded) << c.samples;
    for (const MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) {
      EXPECT_EQ(trace->TraceDataSingle.size(), static_cast<size_t>(c.padded) + 1) << c.samples;
      // For zero samples this reads index 0, which must be zero.
      EXPECT_EQ(trace->TraceDataSingle[c.samples], c.samples > 0 ? 1.0f : 0.0f) << c.samples;
      EXPECT_TRUE(ZeroFrom(trace->TraceDataSingle, c.samples + 1)) << c.samples;
      EXPECT_EQ(trace->NoOfSamples, c.samples);
    }
  }
}

TEST_F(FinishLoadTest, AShorterLoadKeepsNoSamplesOfTheLongerOne) {
  Fill(3000, 7.0f);
  FinishLoad();
  Fill(10, 2.0f);  // writes samples 1..10 into the arrays of the longer record
  FinishLoad();
  // 10 samples pad to 16, so the arrays shrink from 4097 to 17 elements.
  EXPECT_EQ(PaddedLength, 16);
  EXPECT_EQ(XTrace.TraceDataSingle.size(), 17u);
  EXPECT_EQ(ZTrace.TraceDataSingle[10], 2.0f);
  EXPECT_TRUE(ZeroFrom(ZTrace.TraceDataSingle, 11));
}

// A reload of the same length clears what the processing left in the tail bit for bit: a -0.0
// becomes 0.0 as well, at the tail's first element, inside it and at its last.
TEST_F(FinishLoadTest, AReloadClearsWhatTheProcessingLeftInTheTail) {
  // 70000 samples pad to 131072, so the tail runs from index 70001 to 131072.
  constexpr int kSamples = 70000;
  Fill(kSamples, 3.0f);
  FinishLoad();
  std::vector<float>& samples = YTrace.TraceDataSingle;
  samples[kSamples + 1] = -0.0f;
  samples[100000] = 4.0f;
  samples.back() = -1e-30f;
  Fill(kSamples, 3.0f);
  FinishLoad();
  EXPECT_EQ(samples.size(), 131073u);
  EXPECT_TRUE(std::all_of(samples.begin() + kSamples + 1, samples.end(),
                          [](float v) { return std::bit_cast<uint32_t>(v) == 0; }));
  EXPECT_EQ(samples[kSamples], 3.0f);
}

TEST_F(FinishLoadTest, ANegativeCountIsAnEmptyRecord) {
  NumberOfSamples = -5;
  FinishLoad();
  // A negative count is stored back as 0 and padded like an empty record.
  EXPECT_EQ(NumberOfSamples, 0);
  EXPECT_EQ(PaddedLength, 2);
  EXPECT_EQ(YTrace.TraceDataSingle.size(), 3u);
}

TEST_F(FinishLoadTest, StartsTheTracesAtTheHeaderDateAndTime) {
  Fill(4, 1.0f);
  HeaderDate = "07.03.2024";
  HeaderTime = "12:30:45";
  StartYear = 2024, StartMonth = 3, StartDay = 7, StartHour = 12, StartMinute = 30;
  StartSecond = 45;
  FinishLoad();
  // The start is built from the Start fields; the header strings need only be present.
  const TDateTime start = EncodeDate(2024, 3, 7) + EncodeTime(12, 30, 45, 0);
  EXPECT_EQ(ImportStartDateTime, start);
  for (const MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) {
    EXPECT_EQ(trace->TimeCollect, start);
  }
}

TEST_F(FinishLoadTest, StartsAtZeroWithoutAHeaderDateOrTime) {
  Fill(4, 1.0f);
  StartYear = 2024, StartMonth = 3, StartDay = 7;
  // A start left by an earlier load must be overwritten with 0 when the header lacks a date or a
  // time.
  XTrace.TimeCollect = 45000.0;  // from an earlier load
  for (const auto& [date, time] : {std::pair{"07.03.2024", ""}, std::pair{"", "12:30:45"}}) {
    HeaderDate = date;
    HeaderTime = time;
    FinishLoad();
    EXPECT_EQ(XTrace.TimeCollect, 0.0);
    EXPECT_EQ(ZTrace.TimeCollect, 0.0);
  }
}

TEST_F(FinishLoadTest, AStartThatIsNoDateEmptiesTheHeaderDateAndTime) {
  Fill(4, 1.0f);
  HeaderDate = "31.06.2024";
  HeaderTime = "12:30:45";
  // June has no 31st day, so the start cannot be encoded: the traces start at 0 and both header
  // texts are emptied.
  StartYear = 2024, StartMonth = 6, StartDay = 31, StartHour = 12;
  FinishLoad();
  EXPECT_EQ(YTrace.TimeCollect, 0.0);
  EXPECT_EQ(HeaderDate, "");
  EXPECT_EQ(HeaderTime, "");
}

TEST_F(FinishLoadTest, PadsTheFurtherArraysTheCallerNamesAndNoOthers) {
  Fill(5, 1.0f);
  AuxTrace.TraceDataSingle.assign(6, 3.0f);
  XGroupTraces[2].TraceDataSingle.assign(6, 4.0f);
  ZGroupTraces[3].TraceDataSingle.assign(20, 5.0f);
  SampleTimes.assign(6, 45000.0);
  XFrequencyValues.assign(6, 8.0f);
  Channel8Trace.TraceDataSingle.assign(40, 6.0f);  // an earlier load's, not filled now
  // Five samples pad to 8, so every named array becomes 9 long; lastGroup 3 selects groups 2 and
  // 3, while group 4 and channel 8 are not named and keep their sizes.
  FinishLoad({.aux = true, .lastGroup = 3, .frequencies = true, .sampleTimes = true});

  for (const TSingleDynArray* samples :
       {&AuxTrace.TraceDataSingle, &XGroupTraces[2].TraceDataSingle,
        &ZGroupTraces[3].TraceDataSingle, &XFrequencyValues, &YFrequencyValues}) {
    // Arrays longer (20), shorter (6) or empty (Y frequencies) all end at 9 elements with a zero
    // tail.
    EXPECT_EQ(samples->size(), 9u);
    EXPECT_TRUE(ZeroFrom(*samples, 6));
  }
  EXPECT_EQ(ZGroupTraces[3].NoOfSamples, 5);
  EXPECT_EQ(SampleTimes.size(), 9u);
  // Sample times keep their values up to index 5 and are zero from index 6 on, like the traces.
  EXPECT_EQ(SampleTimes[5], 45000.0);
  EXPECT_EQ(SampleTimes[6], 0.0);
  EXPECT_TRUE(XGroupTraces[4].TraceDataSingle.empty());
  EXPECT_EQ(Channel8Trace.TraceDataSingle.size(), 40u);
}

}  // namespace
}  // namespace tembrix
