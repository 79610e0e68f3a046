// The text formats reached through the one load entry: which reader each format item takes, when
// the selection of the list is read instead of the given file, and open failures.
#include <gtest/gtest.h>

#include "tests/data/binary_load_support.h"
#include "tests/fixtures/text_format_builders.h"
#include "vcl/core/conversions.h"

namespace tembrix {
namespace {

// Options builds the load options for a format item, a data kind, the scratch folder and the
// selected names. LoadSelection loads the first selected name as a selection of files and passes
// the outcome through Told.
class TextFormatDispatch : public BinaryLoadTest {
 protected:
  LoadOptions Options(DataKind kind, int dataFormat, std::vector<std::string> selected = {}) {
    LoadOptions options = OptionsForFormat(dataFormat);
    options.kind = kind;
    options.folder = scratch_.File("");
    options.selectedNames = std::move(selected);
    return options;
  }
  LoadOutcome LoadSelection(const LoadOptions& options) {
    // front() needs at least one selected name.
    return Told(LoadMeasurementFile(scratch_.File(options.selectedNames.front()), true, options,
                                    FileChoice::kSelectedFiles));
  }
};

std::string SigicomFile(int node, float value) {
  SigicomExport file(node);
  // Two rows, at 0 and 1 ms, both holding `value`.
  file.rows = {"0.000 " + std::to_string(value), "0.001 " + std::to_string(value)};
  return file.Text();
}

TEST_F(TextFormatDispatch, EachFormatItemReachesItsReader) {
  SyscomExport syscom;
  syscom.rows = {"0.0 1.0 2.0 3.0", "0.001 4.0 5.0 6.0"};
  VibraScopeExport vibraScope;
  vibraScope.rows = {"0,1,0.1,0.2,0.3", "0.002,2,0.4,0.5,0.6"};
  CsvExport menhir = CsvExport::MenhirWave();
  menhir.rows = {"04.05.2023;10:20:30,000;1;2;3", "04.05.2023;10:20:30,002;4;5;6"};
  struct Case {
    int format;
    std::string text;
    int samples;
  };
  const Case cases[] = {{kSyscomItem, syscom.Text(), 2},
                        {kVibraScopeItem, vibraScope.Text(), 2},
                        {kMenhirItem, menhir.Text(), static_cast<int>(menhir.rows.size())}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    ResetCurrentMeasurement();
    // Each text is loaded through the one entry, with only the format item telling which reader
    // runs.
    const LoadOutcome outcome = Load(c.text, Options(DataKind::kWave, c.format));
    EXPECT_TRUE(outcome.loaded);
    EXPECT_EQ(NumberOfSamples, c.samples);
    EXPECT_TRUE(MessageTexts().empty());
    ExpectConsistentRecord();
  }
}

TEST_F(TextFormatDispatch, SigicomReadsTheSelectedComponentFilesAsOneRecord) {
  scratch_.Write("x.txt", SigicomFile(2, 1.5f));
  scratch_.Write("y.txt", SigicomFile(3, 2.5f));
  scratch_.Write("z.txt", SigicomFile(4, 3.5f));
  // The three selected files make one record: node 2 gives X, node 3 gives Y and node 4 gives Z.
  const LoadOutcome outcome =
      LoadSelection(Options(DataKind::kWave, kSigicomItem, {"x.txt", "y.txt", "z.txt"}));
  EXPECT_TRUE(outcome.loaded);
  EXPECT_EQ(SamplesOf(XTrace, 2), (std::vector<float>{1.5f, 1.5f}));
  EXPECT_EQ(SamplesOf(YTrace, 2), (std::vector<float>{2.5f, 2.5f}));
  EXPECT_EQ(SamplesOf(ZTrace, 2), (std::vector<float>{3.5f, 3.5f}));
}

TEST_F(TextFormatDispatch, WaveDataOfInstantelReadsOnlyTheGivenFile) {
  InstantelExport first = InstantelExport::Event();
  first.rows = {"1.0 2.0 3.0"};
  InstantelExport second = InstantelExport::Event();
  second.rows = {"7.0 8.0 9.0", "7.0 8.0 9.0"};
  scratch_.Write("a.txt", first.Text());
  scratch_.Write("b.txt", second.Text());
  // Both names are selected, but for wave data only a.txt, the first, is read, so b.txt's two rows
  // are not added.
  LoadSelection(Options(DataKind::kWave, kInstantelItem, {"a.txt", "b.txt"}));
  EXPECT_EQ(NumberOfSamples, 1);
}

TEST_F(TextFormatDispatch, DmtChoosesTheIntervalReaderByName) {
  // The interval reader pairs each peak with a frequency; the general reader reads X, Y, Z, a
  // text and three more peaks, of which the larger counts.
  DmtExport file;
  // After the date come seven quoted fields: 1.5, 12.0, 0.8, x, 2.0, 30.5, z.
  file.rows = {"\"2019-05-03 10:20:30\",\"1.5\",\"12.0\",\"0.8\",\"x\",\"2.0\",\"30.5\",\"z\""};
  struct Case {
    std::string name;
    float y;
  };
  // The interval reader takes Y from 0.8. The general reader reads Y as 12.0 and then a later peak
  // of 30.5, and the larger, 30.5, counts.
  for (const Case& c : {Case{"IntPeakValues_1.csv", 0.8f}, Case{"peaks.csv", 30.5f}}) {
    SCOPED_TRACE(c.name);
    ResetCurrentMeasurement();
    const std::string path = scratch_.Write(c.name, file.Text());
    const LoadOutcome outcome =
        LoadMeasurementFile(path, true, Options(DataKind::kPeak, kDmtItem), FileChoice::kGivenFile);
    EXPECT_TRUE(outcome.loaded);
    ASSERT_EQ(NumberOfSamples, 1);
    EXPECT_EQ(YTrace.TraceDataSingle[1], c.y);
    EXPECT_EQ(XTrace.NoOfSamples, 1);
  }
}

TEST_F(TextFormatDispatch, BoxesNameTheFileAndAConversionErrorAlsoItsLine) {
  scratch_.Write("a_wrong.txt", "Exported by another recorder\r\n1 1 1\r\n");
  SyscomExport b;
  b.rows = {"1 1 1 08.03.2024 06:00:00", "1.2.3 1 1 08.03.2024 06:00:10"};
  scratch_.Write("b.txt", b.Text());
  const LoadOutcome outcome =
      LoadSelection(Options(DataKind::kPeak, kSyscomItem, {"a_wrong.txt", "b.txt"}));
  // The file before the one that failed has its box first. Five key lines, the "X-Axis" line,
  // then the second row: line 8. A load that stopped at a value is no record.
  EXPECT_EQ(
      MessageTexts(),
      (std::vector<std::string>{
          BoxesNaming({"wrong format chosen - please check"}, "a_wrong.txt")[0],
          "'1.2.3' is not a valid floating point value.\n" + scratch_.File("b.txt") + "\nline 8"}));
  EXPECT_FALSE(outcome.loaded);
  EXPECT_EQ(NumberOfSamples, 0);
}

TEST_F(TextFormatDispatch, AWaveExportWithoutItsSamplingRateIsAFailedLoad) {
  const auto without = [](std::vector<std::string> header, const std::string& key) {
    // Drops each header line that contains `key`, such as the sampling rate line.
    std::erase_if(header, [&](const std::string& line) { return line.find(key) != line.npos; });
    return header;
  };
  SyscomExport syscom;
  syscom.rows = {"1 2 3", "4 5 6"};
  syscom.header = without(syscom.header, "Sampling rate");
  InstantelExport instantel = InstantelExport::Event();
  instantel.rows = {"1 2 3", "4 5 6"};
  instantel.header = without(instantel.header, "Sample Rate");
  struct Case {
    int format;
    std::string text;
  };
  for (const Case& c : {Case{kSyscomItem, syscom.Text()}, Case{kInstantelItem, instantel.Text()}}) {
    SCOPED_TRACE(c.format);
    ResetCurrentMeasurement();
    TimeIncrement = 2.0f;  // an earlier load's, which the file must not take
    messages_.Clear();
    const LoadOutcome outcome = Load(c.text, Options(DataKind::kWave, c.format));
    EXPECT_FALSE(outcome.loaded);
    EXPECT_EQ(MessageTexts(), BoxesNaming({"no sampling rate in the file - please check format"}));
  }
}

TEST_F(TextFormatDispatch, AMissingFileIsReportedOnlyWhenAskedFor) {
  for (const int format :
       {kInstantelItem, kSyscomItem, kSigicomItem, kVibraScopeItem, kMenhirItem, kOwnFileItem}) {
    SCOPED_TRACE(format);
    const std::string missing = scratch_.File("missing.txt");
    // With reporting off, a missing file fails without a message box.
    LoadOutcome outcome = Told(LoadMeasurementFile(missing, false, Options(DataKind::kWave, format),
                                                   FileChoice::kGivenFile));
    EXPECT_FALSE(outcome.loaded);
    if (format != kOwnFileItem) {
      EXPECT_TRUE(MessageTexts().empty());  // the own file reports its open failure always
    }
    // With reporting on, every format gives the same single message naming the path.
    outcome = Told(LoadMeasurementFile(missing, true, Options(DataKind::kWave, format),
                                       FileChoice::kGivenFile));
    EXPECT_FALSE(outcome.loaded);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"error during assigning file " + missing});
  }
}

}  // namespace
}  // namespace tembrix
