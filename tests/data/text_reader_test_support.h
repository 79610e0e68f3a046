// What the tests of the text readers share: the state a load starts from, a scratch folder for
// the files they write, the recorded message boxes, and the check that a record is consistent
// whatever way its load ended.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/fft.h"
#include "data/load_dispatcher.h"
#include "data/vibration_funct.h"
#include "tests/data/scratch_directory.h"
#include "vcl/core/conversions.h"
#include "vcl/core/message_sink.h"

namespace tembrix {

// Elements 1 .. NumberOfSamples of `values`.
template <typename T>
std::vector<T> Rows(const std::vector<T>& values) {
  if (values.size() < static_cast<size_t>(NumberOfSamples) + 1) return {};
  return std::vector<T>(values.begin() + 1, values.begin() + NumberOfSamples + 1);
}

// PaddedLength fits NumberOfSamples, and each array holds PaddedLength + 1 elements with zero
// past the rows.
template <typename T>
void ExpectPadded(const std::vector<T>& values, const char* name) {
  SCOPED_TRACE(name);
  EXPECT_EQ(PaddedLength, NextPowerOfTwo(NumberOfSamples));
  ASSERT_EQ(values.size(), static_cast<size_t>(PaddedLength) + 1);
  for (size_t i = static_cast<size_t>(NumberOfSamples) + 1; i < values.size(); ++i) {
    ASSERT_EQ(values[i], T{}) << "element " << i;
  }
}

// A record of an earlier load: two samples of 9 in X, Y and Z.
inline void SeedEarlierRecord() {
  XTrace.TraceDataSingle = {0, 9, 9};
  YTrace.TraceDataSingle = ZTrace.TraceDataSingle = XTrace.TraceDataSingle;
  NumberOfSamples = 2;
  PaddedLength = 2;
}

inline void ExpectPaddedXyz() {
  ExpectPadded(XTrace.TraceDataSingle, "X");
  ExpectPadded(YTrace.TraceDataSingle, "Y");
  ExpectPadded(ZTrace.TraceDataSingle, "Z");
}

inline void ExpectPaddedPeakData() {
  ExpectPaddedXyz();
  ExpectPadded(XFrequencyValues, "X frequencies");
  ExpectPadded(YFrequencyValues, "Y frequencies");
  ExpectPadded(ZFrequencyValues, "Z frequencies");
  ExpectPadded(SampleTimes, "SampleTimes");
}

// A file of a table of malformed inputs, and how its load ends.
struct MalformedFile {
  const char* name;
  DataKind kind;
  std::vector<std::string> header;  // empty: the builder's default header
  std::vector<std::string> rows;
  bool loads;
  int samples;
  const char* outcome;  // the conversion error raised, else the box shown, else ""
  friend void PrintTo(const MalformedFile& file, std::ostream* os) { *os << file.name; }
};

inline std::string MalformedFileName(const testing::TestParamInfo<MalformedFile>& info) {
  return info.param.name;
}

class TextReaderTest : public testing::Test {
 protected:
  // The program's start values, then what the load dispatcher resets before every reader.
  void SetUp() override {
    ResetCurrentMeasurement();
    NumberOfChannels = 3;
  }

  std::string Write(const std::string& name, const std::string& text) {
    return scratch_.Write(name, text);
  }
  // Writes `text` to a file of its own, as the files of a multi-file load are.
  std::string WriteNew(const std::string& text) {
    return scratch_.Write("file" + std::to_string(++files_) + ".txt", text);
  }

  // Runs `load`, a reader call. Returns the conversion error it raised, else the text of the
  // first error it returned, else ""; `loaded` is the reader's result.
  template <typename Load>
  std::string Outcome(Load&& load, bool& loaded) {
    loaded = false;
    try {
      const ReadResult result = load();
      loaded = result.loaded;
      EXPECT_TRUE(messages_.Entries().empty()) << "a reader shows no box of its own";
      return result.report.Errors().empty() ? "" : result.report.Errors().front().text;
    } catch (const EConvertError& error) {
      return error.what();
    }
  }

  // Runs `load` over the record of an earlier load and checks how it ended: with the conversion
  // error or box `outcome` ("" for neither), the reader's result `loads`, `samples` rows, and a
  // consistent record either way.
  template <typename Load>
  void ExpectEnding(Load&& load, const std::string& outcome, bool loads, int samples) {
    SeedEarlierRecord();
    bool loaded = false;
    EXPECT_EQ(Outcome(load, loaded), outcome);
    EXPECT_EQ(loaded, loads);
    EXPECT_EQ(NumberOfSamples, samples);
    ExpectPaddedXyz();
  }

  // The texts of the message boxes shown so far.
  std::vector<std::string> Boxes() const { return messages_.Texts(); }
  // The texts of the errors a reader returned.
  static std::vector<std::string> ErrorTexts(const LoadReport& report) {
    std::vector<std::string> texts;
    for (const LoadError& error : report.Errors()) texts.push_back(error.text);
    return texts;
  }

  ScratchDirectory scratch_;
  MessageRecorder messages_;

 private:
  int files_ = 0;
};

}  // namespace tembrix
