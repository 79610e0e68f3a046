/*
 * Tests the load dispatcher, which opens a measurement file, hands it to the reader for the chosen
 * format and then spreads the traces it read over the shared X, Y, Z, Aux, channel-8 and
 * channel-group arrays. Most tests load SEG2 files built here, whose samples encode the trace
 * number, so TraceNumberOf can tell which file trace landed in which array. The arrays are global
 * and outlive a load, so several tests load twice and check that nothing of the first load
 * survives. The last tests cover the loop over selected files, component sorting on its own and
 * the lookup of format names.
 */
#include "data/load_dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/file_helpers.h"
#include "tests/data/binary_load_support.h"
#include "tests/fixtures/seg2_builder.h"

namespace tembrix {
namespace {

// Trace t of these files holds the samples 100 t + 1, 100 t + 2, 100 t + 3.
std::string TracesFile(int traces) {
  // The trace count is also the channel count the dispatcher sees, so each test picks its layout
  // by this number alone.
  Seg2FileSpec file;
  for (int t = 1; t <= traces; ++t) {
    file.traces.push_back(Seg2IntegerTrace({100.0 * t + 1, 100.0 * t + 2, 100.0 * t + 3}));
  }
  return Seg2Bytes(file);
}

// Sample 1 of trace t is 100 t + 1, so a value of 501 gives (501 - 1) / 100 = 5; arrays start at
// index 1, and one of size 0 or 1 was not filled and yields 0.
float TraceNumberOf(const MeasureSingle& trace) {
  return trace.TraceDataSingle.size() > 1 ? (trace.TraceDataSingle[1] - 1) / 100 : 0;
}

// Collects the group numbers whose button the outcome shows, so a whole layout compares as one
// list, such as {2} for six traces.
std::vector<int> ShownGroupButtons(const LoadOutcome& outcome) {
  std::vector<int> groups;
  for (int g = kFirstChannelGroup; g <= kLastChannelGroup; ++g) {
    if (outcome.showGroupButton[g]) groups.push_back(g);
  }
  return groups;
}

class LoadDispatcher : public BinaryLoadTest {
 protected:
  // Every load goes through the SEG2 reader unless a test passes other options.
  LoadOutcome LoadTraces(int traces, LoadOptions options = OptionsForFormat(kSeg2Item)) {
    return Load(TracesFile(traces), options);
  }
};

TEST_F(LoadDispatcher, DistributesTracesOverComponentsAndChannelGroups) {
  struct Case {
    int traces;
    int channels;
    bool aux;
    std::vector<int> groupButtons;
  };
  // Each row gives the trace count, the expected channel count, whether Aux shows and which group
  // buttons show: three to five traces fill no group, six open group 2, 24 open groups 2 to 8, and
  // Aux shows only for four and eight.
  const Case cases[] = {{3, 3, false, {}}, {4, 4, true, {}},
                        {5, 5, false, {}}, {6, 6, false, {2}},
                        {8, 8, true, {2}}, {24, 24, false, {2, 3, 4, 5, 6, 7, 8}}};
  for (const Case& c : cases) {
    // Reset per case, so a larger layout loaded earlier cannot supply buttons or traces to the
    // next one.
    ResetCurrentMeasurement();
    const LoadOutcome outcome = LoadTraces(c.traces);
    EXPECT_TRUE(outcome.loaded);
    EXPECT_TRUE(outcome.buttonsDecided);
    EXPECT_EQ(NumberOfChannels, c.channels) << c.traces;
    EXPECT_EQ(outcome.showAux, c.aux) << c.traces;
    EXPECT_EQ(ShownGroupButtons(outcome), c.groupButtons) << c.traces;
    // Under the default sorting the file's first trace is X and its third is Z, whatever the
    // channel count.
    EXPECT_EQ(TraceNumberOf(XTrace), 1);
    EXPECT_EQ(TraceNumberOf(ZTrace), 3);
  }
  // None of these layouts may raise a message box.
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(LoadDispatcher, FourTracesPutTheFourthIntoAux) {
  LoadTraces(4);
  // With four traces the fourth goes to Aux, not to a group.
  EXPECT_EQ(TraceNumberOf(AuxTrace), 4);
  ExpectConsistentRecord({&AuxTrace});
}

TEST_F(LoadDispatcher, RegroupsEightChannelsIntoGroupTwoAndTheEighthChannel) {
  LoadTraces(8);
  // Eight channels: traces 1 to 3 are X, Y and Z, trace 4 goes to Aux, traces 5 to 7 form group 2
  // and trace 8 has an array of its own.
  EXPECT_EQ(TraceNumberOf(AuxTrace), 4);
  EXPECT_EQ(TraceNumberOf(XGroupTraces[2]), 5);
  EXPECT_EQ(TraceNumberOf(YGroupTraces[2]), 6);
  EXPECT_EQ(TraceNumberOf(ZGroupTraces[2]), 7);
  EXPECT_EQ(TraceNumberOf(Channel8Trace), 8);
  ExpectConsistentRecord({&AuxTrace, &Channel8Trace, &XGroupTraces[2], &ZGroupTraces[2]});
}

TEST_F(LoadDispatcher, TwentyFourTracesFillSevenGroups) {
  LoadTraces(24);
  // With 24 channels no trace goes to Aux; group g holds traces 3(g - 1) + 1 to 3g, so group 2
  // starts at 4, group 5 has 14 in its middle and group 8 ends with 24.
  EXPECT_EQ(TraceNumberOf(XGroupTraces[2]), 4);
  EXPECT_EQ(TraceNumberOf(YGroupTraces[5]), 14);
  EXPECT_EQ(TraceNumberOf(ZGroupTraces[8]), 24);
  ExpectConsistentRecord({&XGroupTraces[8], &ZGroupTraces[8]});
}

TEST_F(LoadDispatcher, ClearsWhatAShorterRecordLeavesOfTheArraysItUses) {
  // This load leaves three samples in every group array, which the seven one-sample traces below
  // must not inherit.
  LoadTraces(24);
  Seg2FileSpec file;
  for (int t = 1; t <= 7; ++t) file.traces.push_back(Seg2IntegerTrace({100.0 * t + 1}));
  Load(Seg2Bytes(file), OptionsForFormat(kSeg2Item));
  EXPECT_EQ(NumberOfSamples, 1);
  // Trace 7 opens group 3; its Y and Z slots must read zero, not traces 8 and 9 of the 24-trace
  // load.
  EXPECT_EQ(TraceNumberOf(XGroupTraces[3]), 7);
  EXPECT_EQ(SamplesOf(YGroupTraces[3], 2), (std::vector<float>{0, 0}));  // no trace 8 this time
  ExpectConsistentRecord({&XGroupTraces[3], &YGroupTraces[3], &ZGroupTraces[3], &AuxTrace});

  // A trace shorter than the record's longest ends in zeros, not in an earlier load's samples.
  LoadTraces(3);
  Seg2FileSpec unequal;
  unequal.traces = {Seg2IntegerTrace({201}), Seg2IntegerTrace({1, 2}), Seg2IntegerTrace({7})};
  Load(Seg2Bytes(unequal), OptionsForFormat(kSeg2Item));
  // The record is as long as its longest trace, here two samples.
  EXPECT_EQ(NumberOfSamples, 2);
  EXPECT_EQ(SamplesOf(XTrace, 2), (std::vector<float>{201, 0}));
  EXPECT_EQ(SamplesOf(ZTrace, 2), (std::vector<float>{7, 0}));
  ExpectConsistentRecord();
}

TEST_F(LoadDispatcher, OneChannelStopsAfterTheThirdTrace) {
  LoadOptions options = OptionsForFormat(kSeg2Item);
  // Even with 24 traces in the file, this option keeps only the first three.
  options.seg2SingleChannel = true;
  const LoadOutcome outcome = LoadTraces(24, options);
  EXPECT_EQ(NumberOfChannels, 3);
  EXPECT_FALSE(outcome.showAux);
  EXPECT_TRUE(ShownGroupButtons(outcome).empty());
  EXPECT_TRUE(XGroupTraces[2].TraceDataSingle.empty());
}

TEST_F(LoadDispatcher, SortsComponentsByTheFilesOrder) {
  struct Case {
    int sorting;
    float x, y, z;
  };
  // A sorting names the component of each of the file's first three traces in order: with
  // kSortingZxy trace 1 is Z, trace 2 is X and trace 3 is Y, so X shows trace 2.
  const Case cases[] = {{kSortingXyz, 1, 2, 3},
                        {kSortingZyx, 3, 2, 1},
                        {kSortingZxy, 2, 3, 1},
                        {kSortingYzx, 3, 1, 2}};
  for (const Case& c : cases) {
    LoadOptions options = OptionsForFormat(kSeg2Item);
    options.sorting = c.sorting;
    LoadTraces(6, options);
    EXPECT_EQ(TraceNumberOf(XTrace), c.x) << c.sorting;
    EXPECT_EQ(TraceNumberOf(YTrace), c.y) << c.sorting;
    EXPECT_EQ(TraceNumberOf(ZTrace), c.z) << c.sorting;
    EXPECT_EQ(TraceNumberOf(XGroupTraces[2]), c.x + 3) << c.sorting;  // groups sort alike
    EXPECT_EQ(TraceNumberOf(ZGroupTraces[2]), c.z + 3) << c.sorting;
  }
}

TEST_F(LoadDispatcher, ShowsTheChannelGroupAskedFor) {
  LoadOptions options = OptionsForFormat(kSeg2Item);
  options.askedGroup = 2;
  // Asking for group 2 puts its traces into the X, Y and Z slots, so traces 5 and 7 become X and
  // Z, and channel 8 is shown in Aux.
  LoadOutcome outcome = LoadTraces(8, options);
  EXPECT_EQ(outcome.shownGroup, 2);
  EXPECT_FALSE(outcome.releaseGroupButtons);
  EXPECT_EQ(TraceNumberOf(XTrace), 5);
  EXPECT_EQ(TraceNumberOf(ZTrace), 7);
  EXPECT_EQ(TraceNumberOf(AuxTrace), 8);

  options.askedGroup = 6;
  outcome = LoadTraces(24, options);
  EXPECT_EQ(outcome.shownGroup, 6);
  // Group 6 holds traces 16 to 18, so Y shows 17.
  EXPECT_EQ(TraceNumberOf(YTrace), 17);
}

TEST_F(LoadDispatcher, NeverShowsAGroupThisLoadDidNotFill) {
  LoadTraces(24);  // leaves groups 2 to 8 in memory
  LoadOptions options = OptionsForFormat(kSeg2Item);
  options.askedGroup = 5;
  // Group 5 is still in memory from the 24-trace load, but a six-trace record has only group 2, so
  // the load falls back to group 1 and releases the group buttons.
  LoadOutcome outcome = LoadTraces(6, options);
  EXPECT_TRUE(outcome.releaseGroupButtons);
  EXPECT_EQ(outcome.shownGroup, 1);
  EXPECT_EQ(TraceNumberOf(XTrace), 1);

  options.askedGroup = 3;  // an 8-channel record has no third group of its own
  outcome = LoadTraces(8, options);
  EXPECT_TRUE(outcome.releaseGroupButtons);
  EXPECT_EQ(TraceNumberOf(XTrace), 1);

  options.askedGroup = 2;
  // A three-channel record has no groups at all, so even group 2 is refused.
  outcome = LoadTraces(3, options);
  EXPECT_TRUE(outcome.releaseGroupButtons);
  EXPECT_EQ(outcome.shownGroup, 1);
}

TEST_F(LoadDispatcher, ResetsHeaderTextsChannelsAndDelayOnEveryLoad) {
  LoadTraces(8);
  HeaderClient = "old";
  HeaderEndDate = "01.01.2000";
  HeaderNotes[3] = "old note";
  TimeDelay = 2.0f;
  // The values set above stand for what an earlier load or the user left behind; this load must
  // clear all of them.
  LoadTraces(3);
  EXPECT_EQ(NumberOfChannels, 3);
  EXPECT_EQ(HeaderClient, "");
  EXPECT_EQ(HeaderEndDate, "");
  EXPECT_EQ(HeaderNotes[3], "");
  EXPECT_EQ(TimeDelay, 0.0f);
}

TEST_F(LoadDispatcher, AFileThatCannotBeOpenedEndsTheLoadAtOnce) {
  const std::string missing = scratch_.File("missing.seg2");
  // The load stops before any reader runs: no buttons are decided and a single box names the file.
  LoadOutcome outcome =
      Told(LoadMeasurementFile(missing, true, OptionsForFormat(kSeg2Item), FileChoice::kGivenFile));
  EXPECT_FALSE(outcome.loaded);
  EXPECT_FALSE(outcome.buttonsDecided);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"error during assigning file " + missing});

  // This call differs in its second argument and in the format, and its failure shows no box.
  outcome = Told(
      LoadMeasurementFile(missing, false, OptionsForFormat(kSegyItem), FileChoice::kGivenFile));
  EXPECT_FALSE(outcome.loaded);
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(LoadDispatcher, AnUnknownFormatIsNotSupported) {
  // Format index 10 has no reader; unlike a file that cannot be opened, this still decides the
  // buttons.
  LoadOptions options = OptionsForFormat(10);
  const LoadOutcome outcome =
      Told(LoadMeasurementFile(Write(TracesFile(3)), false, options, FileChoice::kGivenFile));
  EXPECT_FALSE(outcome.loaded);
  EXPECT_TRUE(outcome.buttonsDecided);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"format not supported until now"});
}

TEST_F(LoadDispatcher, ReadsSelectedFilesInOrderUntilOneCannotBeOpened) {
  scratch_.Write("a.txt", "a");
  scratch_.Write("c.txt", "c");
  LoadOptions options;
  options.folder = scratch_.File("");
  options.selectedNames = {"a.txt", "b.txt", "c.txt"};
  std::vector<std::string> read;
  LoadReport report;
  // The reader returns CannotOpen for b.txt, which ends the loop, so c.txt is never read although
  // it exists; a.txt has loaded, so the result is true.
  const bool loaded = ReadSelectedFiles(
      options,
      [&](const std::string& path, bool first) {
        if (!FileCanBeOpened(path)) return ReadResult::CannotOpen(path);
        read.push_back(path + (first ? " first" : ""));
        return ReadResult::Loaded();
      },
      report);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(read, std::vector<std::string>{scratch_.File("a.txt") + " first"});
  // The failure is kept in the report for the caller to show.
  ASSERT_EQ(report.Errors().size(), 1u);
  EXPECT_EQ(report.Errors()[0].text, "error during assigning file " + scratch_.File("b.txt"));
  EXPECT_TRUE(MessageTexts().empty()) << "the load shows the errors, not the loop";
}

TEST_F(LoadDispatcher, ARecordOfSelectedFilesStartsAtTheFirstFileThatLoads) {
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) scratch_.Write(name, name);
  LoadOptions options;
  options.folder = scratch_.File("");
  options.selectedNames = {"a.txt", "b.txt", "c.txt"};
  std::vector<bool> firstFlags;
  LoadReport report;
  ReadSelectedFiles(
      options,
      [&](const std::string& path, bool first) {
        firstFlags.push_back(first);
        // The first file is no such record.
        return path != scratch_.File("a.txt") ? ReadResult::Loaded()
                                              : ReadResult::Failed(LoadProblem::kWrongFormat, "no");
      },
      report);
  // A file that fails to load does not end the loop as one that cannot be opened does, and the
  // first flag stays true until a file has loaded, so b.txt is read as the first file and c.txt as
  // a later one.
  EXPECT_EQ(firstFlags, (std::vector<bool>{true, true, false}));
}

TEST(SortComponents, PermutesPeakDataFrequenciesWithTheirComponents) {
  ResetCurrentMeasurement();
  XTrace.TraceDataSingle = {0, 1};
  YTrace.TraceDataSingle = {0, 2};
  ZTrace.TraceDataSingle = {0, 3};
  XFrequencyValues = {0, 10};
  YFrequencyValues = {0, 20};
  ZFrequencyValues = {0, 30};
  // Sorting takes the current X, Y and Z contents as the file's order: under kSortingZxy the Y
  // slot's data (2) moves to X, and for peak data each component's frequencies move with it.
  SortMeasurementComponents(kSortingZxy, DataKind::kPeak);
  EXPECT_EQ(XTrace.TraceDataSingle[1], 2);
  EXPECT_EQ(XFrequencyValues[1], 20);
  EXPECT_EQ(YFrequencyValues[1], 30);
  EXPECT_EQ(ZFrequencyValues[1], 10);

  SortMeasurementComponents(kSortingZyx, DataKind::kWave);  // wave spectra are recomputed
  // The current Z data (1) moves to X, while the frequency arrays stay as they were.
  EXPECT_EQ(XTrace.TraceDataSingle[1], 1);
  EXPECT_EQ(XFrequencyValues[1], 20);
}

TEST(DataFormatIndex, FindsItemsOfEitherDataKind) {
  // Each data kind has its own list of format names, so a name missing from the peak list, such as
  // sgy, or an empty one yields -1.
  EXPECT_EQ(DataFormatIndex(DataKind::kWave, "seg2"), 0);
  EXPECT_EQ(DataFormatIndex(DataKind::kWave, "sgy"), 9);
  // The escaped question marks keep the literal from holding a trigraph sequence.
  EXPECT_EQ(DataFormatIndex(DataKind::kWave, "?\?\?-free form."), 8);
  EXPECT_EQ(DataFormatIndex(DataKind::kPeak, "csv-DMT"), 0);
  EXPECT_EQ(DataFormatIndex(DataKind::kPeak, "sgy"), -1);
  EXPECT_EQ(DataFormatIndex(DataKind::kPeak, ""), -1);
}

}  // namespace
}  // namespace tembrix
