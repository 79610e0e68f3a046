/*
 * Tests the free-format reader, which reads a raw binary file using layout texts the user types: a
 * file header size, a trace header size, a time increment and a sample count, plus a sample type
 * code. After the file header, the three components follow one after another as X, Y and Z, and
 * each has its own trace header in front of its samples. The fixture builds the bytes with
 * ByteWriter and loads them through BinaryLoadTest. It then checks the global record fields and
 * the message boxes raised. A refused layout must leave NumberOfSamples at zero and the record
 * consistent.
 */
#include "data/readers/free_form_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/format_readers.h"
#include "tests/data/binary_load_support.h"
#include "tests/fixtures/byte_writer.h"
#include "vcl/core/conversions.h"

namespace tembrix {
namespace {

class FreeFormReader : public BinaryLoadTest {
 protected:
  // Uses the default options of the free-format entry and replaces only the layout.
  LoadOutcome LoadFree(const std::string& bytes, FreeFormatSettings settings) {
    LoadOptions options = OptionsForFormat(kFreeFormItem);
    options.freeFormat = std::move(settings);
    return Load(bytes, options);
  }

  // The fields are in this order: file header, trace header, time increment, sample count and
  // type. The time increment is fixed at 0.5.
  static FreeFormatSettings Layout(const char* samples, int type = 0, const char* fileHeader = "",
                                   const char* traceHeader = "") {
    return {fileHeader, traceHeader, "0.5", samples, type};
  }
};

TEST_F(FreeFormReader, ReadsThreeComponentsOneAfterTheOther) {
  // X starts with 5000 stale samples, so ExpectConsistentRecord can catch any leftovers after the
  // shorter load.
  XTrace.TraceDataSingle.assign(5000, 9.0f);  // a longer record loaded before
  ByteWriter bytes;
  for (int i = 1; i <= 3000; ++i) bytes.I16(static_cast<int16_t>(i));
  const LoadOutcome outcome = LoadFree(bytes.Data(), Layout("1000"));
  EXPECT_TRUE(outcome.loaded);
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(NumberOfSamples, 1000);
  // The 1000 samples are padded up to 1024.
  EXPECT_EQ(PaddedLength, 1024);
  EXPECT_FLOAT_EQ(TimeIncrement, 0.5f);
  // Indexes are 1-based. The 1000th int16 is the last X sample, and the 1001st is Y's first.
  EXPECT_EQ(XTrace.TraceDataSingle[1000], 1000.0f);
  EXPECT_EQ(YTrace.TraceDataSingle[1], 1001.0f);
  EXPECT_EQ(ZTrace.TraceDataSingle[1000], 3000.0f);
  ExpectConsistentRecord();
}

TEST_F(FreeFormReader, ReadsEverySampleType) {
  struct Case {
    int type;
    std::string bytes;  // one sample, repeated for X, Y and Z
    float value;
  };
  // Type 0 is signed 16-bit, so the bytes 0xFFFF read as -1. Type 1 is a 32-bit integer, 2 is a
  // float, and 3 is a double narrowed to float.
  const Case cases[] = {{0, ByteWriter().U16(0xFFFF).Data(), -1.0f},
                        {1, ByteWriter().I32(0x00010000).Data(), 65536.0f},
                        {2, ByteWriter().F32(-2.5f).Data(), -2.5f},
                        {3, ByteWriter().F64(0.1).Data(), 0.1f}};
  for (const Case& c : cases) {
    LoadFree(c.bytes + c.bytes + c.bytes, Layout("1", c.type));
    EXPECT_EQ(SamplesOf(XTrace, 1), std::vector<float>{c.value}) << c.type;
    EXPECT_EQ(SamplesOf(ZTrace, 1), std::vector<float>{c.value}) << c.type;
  }
}

TEST_F(FreeFormReader, SkipsFileAndTraceHeadersOfAnySize) {
  ByteWriter bytes;
  // A file header of 250000 bytes is skipped whole. Each component then has a 3-byte trace header
  // before its two samples, so the bytes "HDR" are never read as data.
  bytes.Zeros(250000);
  for (int component = 1; component <= 3; ++component) {
    bytes.Bytes("HDR").I16(static_cast<int16_t>(component)).I16(-component);
  }
  LoadFree(bytes.Data(), Layout("2", 0, "250000", "3"));
  EXPECT_EQ(SamplesOf(XTrace, 2), (std::vector<float>{1, -1}));
  EXPECT_EQ(SamplesOf(ZTrace, 2), (std::vector<float>{3, -3}));
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(FreeFormReader, RefusesAFileShorterThanItsLayout) {
  // One sample short: the last component ends inside its data.
  const LoadOutcome outcome =
      LoadFree(ByteWriter().I16(1).I16(2).I16(3).I16(4).I16(5).Data(), Layout("2"));
  EXPECT_FALSE(outcome.loaded);
  EXPECT_EQ(NumberOfSamples, 0);
  ASSERT_EQ(outcome.errors.size(), 1u);
  EXPECT_EQ(outcome.errors[0].problem, LoadProblem::kDamaged);
  EXPECT_EQ(MessageTexts(),
            BoxesNaming({"file shorter than the given format - please check format"}));
  ExpectConsistentRecord();
}

TEST_F(FreeFormReader, RefusesLayoutsItCannotLoad) {
  struct Case {
    FreeFormatSettings settings;
    const char* message;
  };
  // Sample counts outside 1 to 530000 and a time increment of 0 are refused. A 7-byte file header
  // already runs past the 6-byte file.
  const Case cases[] = {
      {Layout("0"), "sample number must be between 1 and 530000"},
      {Layout("530001"), "sample number must be between 1 and 530000"},
      {Layout("-3"), "sample number must be between 1 and 530000"},
      {{"", "", "0", "10", 0}, "time increment must be above 0"},
      {Layout("1", 0, "7"),
       "file header and trace header end beyond the end of the file - "
       "please check format"},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty record with no messages, so the checks see only that case's
    // refusal.
    ResetCurrentMeasurement();
    messages_.Clear();
    const LoadOutcome outcome = LoadFree(ByteWriter().I16(1).I16(2).I16(3).Data(), c.settings);
    EXPECT_FALSE(outcome.loaded) << c.message;
    EXPECT_EQ(MessageTexts(), BoxesNaming({c.message}));
    EXPECT_EQ(NumberOfSamples, 0);  // nothing of the refused layout is taken
  }
}

// Texts that hold no number yet keep the current NumberOfSamples and TimeIncrement, and the header
// texts skip nothing. The six values are therefore read two per component, and Z gets 5 and 6.
TEST_F(FreeFormReader, EditsWithoutANumberYetKeepTheValuesInForce) {
  NumberOfSamples = 2;
  TimeIncrement = 4.0f;
  LoadFree(ByteWriter().I16(1).I16(2).I16(3).I16(4).I16(5).I16(6).Data(), {"-", ".", ",", "", 0});
  EXPECT_EQ(NumberOfSamples, 2);
  EXPECT_FLOAT_EQ(TimeIncrement, 4.0f);
  EXPECT_EQ(SamplesOf(ZTrace, 2), (std::vector<float>{5, 6}));
  LoadFree(ByteWriter().I16(1).I16(2).I16(3).I16(4).I16(5).I16(6).Data(),
           Layout("2.5"));  // rounded halves to even
  EXPECT_EQ(NumberOfSamples, 2);
}

TEST_F(FreeFormReader, ATextThatIsNoNumberEndsTheLoadWithTheConversionError) {
  LoadOptions options = OptionsForFormat(kFreeFormItem);
  options.freeFormat = Layout("abc");
  // When the reader is called directly, the conversion error from the sample count text is not
  // caught. Through LoadFree, a bad header text instead fails the load and shows the converter's
  // own message.
  EXPECT_THROW(ReadFreeFormRecord(Write(""), options, true), EConvertError);
  // The edit's text came from no file: its box names none.
  EXPECT_FALSE(LoadFree("", Layout("1", 0, "1x")).loaded);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"'1x' is not a valid integer value."});
}

}  // namespace
}  // namespace tembrix
