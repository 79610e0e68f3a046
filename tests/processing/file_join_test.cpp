/*
 * Tests joining several files into one record. LayOutJoin takes only the starts and counts and
 * turns each start's distance from the earliest into a sample offset, using the interval given in
 * milliseconds. It also reports when the total needs confirmation. BuildJoinedRecord then copies
 * the files in list order into zeroed, padded 1-based traces, so a later file overwrites an
 * overlap. StoreJoinedRecord moves the result into the fixture's current measurement.
 */
#include "processing/file_join.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/processing/test_record.h"
#include "vcl/core/date_time.h"
#include "vcl/core/message_sink.h"

namespace tembrix {
namespace {

using testing::CurrentMeasurementTest;

// The fixture gives the tests the current measurement's fields (NumberOfSamples, the traces,
// HeaderTime) that StoreJoinedRecord writes.
class FileJoinTest : public CurrentMeasurementTest {};

const TDateTime kDay = EncodeDate(2024, 3, 5);

// Builds a time of day on the one shared date, so start differences are whole seconds.
TDateTime At(int hour, int minute, int second) {
  return kDay + EncodeTime(hour, minute, second, 0);
}

// A file of `count` samples, X holding value + i, Y and Z the negated and doubled values.
JoinedFile File(TDateTime start, int count, float value, const std::string& time = "") {
  JoinedFile file;
  file.Start = start;
  file.HeaderTime = time;
  file.Count = count;
  // Traces are 1-based: element 0 stays unused, so each holds count + 1 values.
  for (TSingleDynArray* trace : {&file.X, &file.Y, &file.Z}) trace->assign(count + 1, 0.0f);
  for (int i = 1; i <= count; ++i) {
    file.X[i] = value + i;
    file.Y[i] = -(value + i);
    file.Z[i] = 2 * (value + i);
  }
  return file;
}

// Lays out and builds in the order the production code needs, and fails the test if building is
// refused.
JoinedRecord Join(std::vector<JoinedFile> files, float dt) {
  const JoinLayout layout = LayOutJoin(files, dt);
  JoinedRecord record;
  EXPECT_TRUE(BuildJoinedRecord(files, layout, record));
  return record;
}

// At 1 ms per sample the 1 s later start gives offset 1000, so the total is 1000 + 1500 = 2500,
// padded to 4096. Sample 1000 of the second file lands at 2000, giving Y = -(5000 + 1000).
TEST_F(FileJoinTest, FilesArePlacedByStartTimeAndTheLaterFileWins) {
  std::vector<JoinedFile> files = {File(At(10, 0, 0), 2000, 0, "10:00:00"),
                                   File(At(10, 0, 1), 1500, 5000, "10:00:01")};
  const JoinLayout layout = LayOutJoin(files, 1.0f);
  EXPECT_EQ(layout.Offsets, (std::vector<int64_t>{0, 1000}));
  EXPECT_EQ(layout.Total, 2500);
  const JoinedRecord record = Join(files, 1.0f);
  EXPECT_EQ(record.NumberOfSamples, 2500);
  EXPECT_EQ(record.PaddedLength, 4096);
  EXPECT_EQ(record.X.size(), 4097u);
  EXPECT_EQ(record.X[1000], 1000.0f);   // the first file alone
  EXPECT_EQ(record.X[1001], 5001.0f);   // the second file's first sample
  EXPECT_EQ(record.Y[2000], -6000.0f);  // overlapped: the second file
  EXPECT_EQ(record.Z[2500], 2 * 6500.0f);
  EXPECT_EQ(record.X[2501], 0.0f);
  EXPECT_EQ(record.Start, At(10, 0, 0));
  EXPECT_EQ(record.HeaderTime, "10:00:00");
}

TEST_F(FileJoinTest, EqualStartsLetTheLaterFileOverwriteOverItsLength) {
  const JoinedRecord record =
      Join({File(At(9, 0, 0), 300, 0, "first"), File(At(9, 0, 0), 200, 1000, "second")}, 2.0f);
  EXPECT_EQ(record.NumberOfSamples, 300);
  EXPECT_EQ(record.X[200], 1200.0f);
  EXPECT_EQ(record.X[201], 201.0f);
  EXPECT_EQ(record.HeaderTime, "first");  // the first of equal earliest starts
}

// At 1000 ms per sample the early file fills 1..5. Samples 6..10 stay zero, and the late file,
// offset 10, fills 11..15.
TEST_F(FileJoinTest, GapsStayZeroAndTheEarliestFileNeedNotComeFirst) {
  const JoinedRecord record =
      Join({File(At(8, 0, 10), 5, 0, "late"), File(At(8, 0, 0), 5, 100, "early")}, 1000.0f);
  EXPECT_EQ(record.NumberOfSamples, 15);  // 10 s apart at 1 s
  EXPECT_EQ(record.X[1], 101.0f);
  EXPECT_EQ(record.X[6], 0.0f);
  EXPECT_EQ(record.X[11], 1.0f);
  EXPECT_EQ(record.HeaderTime, "early");
}

// The limit is inclusive: exactly ten million samples pass without asking.
TEST_F(FileJoinTest, OnlyRecordsLongerThanTenMillionSamplesNeedConfirmation) {
  JoinedFile file;  // the layout needs only starts and counts
  file.Count = 10000000;
  EXPECT_FALSE(LayOutJoin({file}, 1.0f).NeedsConfirmation());
  file.Count = 10000001;
  EXPECT_TRUE(LayOutJoin({file}, 1.0f).NeedsConfirmation());
}

// Zero-sample files give no samples even with a 5 s later start, yet X still holds three zeros.
TEST_F(FileJoinTest, EmptyFilesGiveAnEmptyRecord) {
  const JoinedRecord record = Join({File(At(1, 0, 0), 0, 0), File(At(1, 0, 5), 0, 0)}, 1.0f);
  EXPECT_EQ(record.NumberOfSamples, 0);
  EXPECT_EQ(record.X, TSingleDynArray(3, 0.0f));
}

// A zero start lies far from a dated one, so the layout asks for confirmation and building refuses
// without writing messages or allocating.
TEST_F(FileJoinTest, FileWithoutStartAmongDatedOnesIsRefusedNotAllocated) {
  MessageRecorder messages;
  std::vector<JoinedFile> files = {File(0.0, 10, 0), File(At(12, 0, 0), 10, 0)};
  const JoinLayout layout = LayOutJoin(files, 1.0f);
  EXPECT_TRUE(layout.NeedsConfirmation());
  JoinedRecord record;
  EXPECT_FALSE(BuildJoinedRecord(files, layout, record));
  EXPECT_TRUE(messages.Entries().empty());  // the caller says why
  EXPECT_TRUE(record.X.empty());

  // Without a sample interval no start difference can be placed either.
  EXPECT_TRUE(
      LayOutJoin({File(At(1, 0, 0), 1, 0), File(At(1, 0, 1), 1, 0)}, 0.0f).NeedsConfirmation());
}

// Three samples pad to 4. Y gets index 0 and the padding as zeros, Z takes the record's start as
// its time, and the auxiliary trace is left as it was.
TEST_F(FileJoinTest, StoringReplacesTheComponentsAndTheStart) {
  AuxTrace.TraceDataSingle = {0, 7};
  TimeIncrement = 1.0f;
  StoreJoinedRecord(Join({File(At(10, 0, 0), 3, 0, "10:00:00")}, 1.0f));
  EXPECT_EQ(NumberOfSamples, 3);
  EXPECT_EQ(PaddedLength, 4);
  EXPECT_EQ(YTrace.TraceDataSingle, TSingleDynArray({0, -1, -2, -3, 0}));
  EXPECT_EQ(ZTrace.TimeCollect, At(10, 0, 0));
  EXPECT_EQ(HeaderTime, "10:00:00");
  EXPECT_EQ(AuxTrace.TraceDataSingle, TSingleDynArray({0, 7}));
}

}  // namespace
}  // namespace tembrix
