// A log that a monitor appends to may be read between two writes: its last line then lacks its
// line end and some of its fields. Every text reader leaves such a row out and says so, naming the
// file and the line, instead of reading its missing fields as 0; a last line without its line end
// that holds all its fields is a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/data_formats.h"
#include "data/timeseries_file.h"
#include "tests/data/binary_load_support.h"
#include "tests/fixtures/text_format_builders.h"

namespace tembrix {
namespace {

constexpr const char* kUnfinished =
    "the last line ends inside a row, as a file still being written does - it was left out";

struct GrowingLog {
  const char* name;
  DataKind kind;
  int dataFormat;
  std::string text;  // three rows, X 1, 2 and 3, each line ended with CR LF
  size_t cut;        // the characters of the last row a writer has not written yet
};

// The text of `file` with `rows`.
template <typename Export>
std::string WithRows(Export file, std::vector<std::string> rows) {
  file.rows = std::move(rows);
  return file.Text();
}

std::vector<GrowingLog> GrowingLogs() {
  constexpr auto kWave = DataKind::kWave;
  constexpr auto kPeak = DataKind::kPeak;
  return {
      {"syscom wave", kWave, kSyscomItem,
       WithRows(SyscomExport(), {"1 0.5 0.5", "2 0.5 0.5", "3 0.5 0.5"}), 4},
      {"syscom peak", kPeak, kSyscomItem,
       WithRows(SyscomExport(),
                {"1 1 1 12,5 20 8.0 08.03.2024 06:00:00", "2 1 1 12,5 20 8.0 08.03.2024 06:00:10",
                 "3 1 1 12,5 20 8.0 08.03.2024 06:00:20"}),
       12},
      {"sigicom wave", kWave, kSigicomItem,
       WithRows(SigicomExport(2), {"0.000 1", "0.004 2", "0.008 3"}), 2},
      {"sigicom peak", kPeak, kSigicomItem,
       WithRows(SigicomExport(2), {"0.000 1", "0.004 2", "0.008 3"}), 2},
      {"instantel wave", kWave, kInstantelItem,
       WithRows(InstantelExport::Event(), {"0.5 0.5 1", "0.5 0.5 2", "0.5 0.5 3"}), 2},
      {"instantel peak", kPeak, kInstantelItem,
       WithRows(InstantelExport::Histogram(),
                {"10:15:00 0.5 12.5 0.5 20.0 1 8.0", "10:15:05 0.5 12.5 0.5 20.0 2 8.0",
                 "10:15:10 0.5 12.5 0.5 20.0 3 8.0"}),
       6},
      {"vibrascope wave", kWave, kVibraScopeItem,
       WithRows(VibraScopeExport(),
                {"0.000,1,1,0.5,0.5", "0.002,2,2,0.5,0.5", "0.004,3,3,0.5,0.5"}),
       4},
      {"vibrascope peak", kPeak, kVibraScopeItem,
       WithRows(VibraScopeExport(),
                {"0.000,1,1,0.5,0.5", "0.002,2,2,0.5,0.5", "0.004,3,3,0.5,0.5"}),
       8},
      {"menhir wave", kWave, kMenhirItem,
       WithRows(CsvExport::MenhirWave(),
                {"04.05.2023;10:20:30,000;1;0,5;0,5", "04.05.2023;10:20:30,002;2;0,5;0,5",
                 "04.05.2023;10:20:30,004;3;0,5;0,5"}),
       5},
      {"menhir peak", kPeak, kMenhirItem,
       WithRows(CsvExport::MenhirPeak(), {"04.05.2023;10:20:30;1;1;1;a;b;c;d;e;f;g;12,5;20;8",
                                          "04.05.2023;10:20:40;2;1;1;a;b;c;d;e;f;g;12,5;20;8",
                                          "04.05.2023;10:20:50;3;1;1;a;b;c;d;e;f;g;12,5;20;8"}),
       6},
      {"omnidots wave", kWave, kOmnidotsItem,
       WithRows(CsvExport::OmnidotsWave(), {"\"2023-05-04T10:59:59.000Z\",1.0,0.5,0.5",
                                            "\"2023-05-04T10:59:59.004Z\",2.0,0.5,0.5",
                                            "\"2023-05-04T10:59:59.008Z\",3.0,0.5,0.5"}),
       7},
      {"omnidots peak", kPeak, kOmnidotsItem,
       WithRows(CsvExport::OmnidotsPeak(),
                {"\"2023-05-04\",\"10:20:30\",\"1\",\"1\",\"1\",\"12.5\",\"20.0\",\"8.0\"",
                 "\"2023-05-04\",\"10:20:40\",\"2\",\"1\",\"1\",\"12.5\",\"20.0\",\"8.0\"",
                 "\"2023-05-04\",\"10:20:50\",\"3\",\"1\",\"1\",\"12.5\",\"20.0\",\"8.0\""}),
       9},
      {"dmt peak", kPeak, kDmtItem,
       WithRows(DmtExport(), {"\"2024-03-07 10:00:00\",\"1\",\"1\",\"1\",\"x\",\"0\",\"0\",\"0\"",
                              "\"2024-03-07 10:01:00\",\"2\",\"1\",\"1\",\"x\",\"0\",\"0\",\"0\"",
                              "\"2024-03-07 10:02:00\",\"3\",\"1\",\"1\",\"x\",\"0\",\"0\",\"0\""}),
       4},
  };
}

// The number of the text's last line.
int64_t LastLineNumber(const std::string& text) {
  return static_cast<int64_t>(std::count(text.begin(), text.end(), '\n'));
}

class UnfinishedRows : public BinaryLoadTest {
 protected:
  LoadOutcome LoadText(const GrowingLog& log, const std::string& text) {
    ResetCurrentMeasurement();
    LoadOptions options = OptionsForFormat(log.dataFormat);
    options.kind = log.kind;
    return Load(text, options);
  }
};

TEST_F(UnfinishedRows, EveryTextReaderLeavesOutALastRowStillBeingWrittenAndSaysSo) {
  for (const GrowingLog& log : GrowingLogs()) {
    SCOPED_TRACE(log.name);
    const std::string whole = log.text.substr(0, log.text.size() - 2);  // without its CR LF
    const std::string cut = whole.substr(0, whole.size() - log.cut);
    LoadOutcome outcome = LoadText(log, cut);
    EXPECT_TRUE(outcome.loaded);
    ASSERT_EQ(outcome.errors.size(), 1u);
    EXPECT_EQ(outcome.errors[0].problem, LoadProblem::kNotice);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{std::string(kUnfinished) + "\n" +
                                                        scratch_.File("record.bin") + "\nline " +
                                                        std::to_string(LastLineNumber(log.text))}));
    EXPECT_EQ(NumberOfSamples, 2);
    EXPECT_EQ(SamplesOf(XTrace, 2), (std::vector<float>{1, 2}));

    // The same row written whole, only its line end still missing, is read.
    outcome = LoadText(log, whole);
    EXPECT_TRUE(outcome.loaded);
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(NumberOfSamples, 3);
    EXPECT_EQ(SamplesOf(XTrace, 3), (std::vector<float>{1, 2, 3}));
  }
}

// The program's own file tells, besides, that it holds fewer rows than its header declares.
TEST_F(UnfinishedRows, TheOwnTimeSeriesFileLeavesOutAnUnfinishedLastRowToo) {
  NumberOfSamples = 3;
  PaddedLength = 4;
  TimeIncrement = 2.0f;
  for (MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) {
    trace->TraceDataSingle = {0, 1, 2, 3, 0};
  }
  const std::string path = scratch_.File("own.wav");
  ASSERT_TRUE(WriteTimeSeriesFile(path, {}));
  std::string text;
  {
    std::ifstream in(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string whole = text.substr(0, text.size() - 2);
  const GrowingLog log = {"own", DataKind::kWave, kOwnFileItem, text, 0};
  LoadOutcome outcome = LoadText(log, whole.substr(0, whole.size() - 10));
  EXPECT_TRUE(outcome.loaded);
  ASSERT_FALSE(outcome.errors.empty());
  EXPECT_EQ(outcome.errors[0].problem, LoadProblem::kNotice);
  EXPECT_EQ(MessageTexts()[0], std::string(kUnfinished) + "\n" + scratch_.File("record.bin") +
                                   "\nline " + std::to_string(LastLineNumber(text)));
  EXPECT_EQ(NumberOfSamples, 2);

  outcome = LoadText(log, whole);
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(NumberOfSamples, 3);
  EXPECT_EQ(SamplesOf(ZTrace, 3), (std::vector<float>{1, 2, 3}));
}

}  // namespace
}  // namespace tembrix
