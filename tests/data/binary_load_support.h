// What the binary reader tests share: a fresh measurement, a scratch folder, a recorder of the
// message boxes, loading written bytes through the dispatcher and the boxes its outcome tells of,
// and the check that a finished load left a consistent record.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/fft.h"
#include "data/load_dispatcher.h"
#include "data/vibration_funct.h"
#include "tests/data/scratch_directory.h"
#include "vcl/core/message_sink.h"

namespace tembrix {

inline LoadOptions OptionsForFormat(int dataFormat) {
  LoadOptions options;
  options.dataFormat = dataFormat;
  return options;
}

// Samples 1..count of a trace.
inline std::vector<float> SamplesOf(const MeasureSingle& trace, int count) {
  const auto& data = trace.TraceDataSingle;
  const auto end = data.begin() + std::min<size_t>(static_cast<size_t>(count) + 1, data.size());
  return data.size() < 2 ? std::vector<float>{} : std::vector<float>(data.begin() + 1, end);
}

// Every load ends with PaddedLength = NextPowerOfTwo(NumberOfSamples), X, Y and Z (and the other
// traces the record holds) sized PaddedLength + 1, and zeros past NumberOfSamples.
inline void ExpectConsistentRecord(const std::vector<const MeasureSingle*>& more = {}) {
  ASSERT_GE(NumberOfSamples, 0);
  EXPECT_EQ(PaddedLength, NextPowerOfTwo(NumberOfSamples));
  std::vector<const MeasureSingle*> traces = {&XTrace, &YTrace, &ZTrace};
  traces.insert(traces.end(), more.begin(), more.end());
  for (const MeasureSingle* trace : traces) {
    const auto& data = trace->TraceDataSingle;
    ASSERT_EQ(data.size(), static_cast<size_t>(PaddedLength) + 1);
    EXPECT_TRUE(std::all_of(data.begin() + NumberOfSamples + 1, data.end(),
                            [](float v) { return v == 0.0f; }));
  }
}

class BinaryLoadTest : public testing::Test {
 protected:
  void SetUp() override { ResetCurrentMeasurement(); }

  std::string Write(const std::string& bytes, const std::string& name = "record.bin") {
    return scratch_.Write(name, bytes);
  }

  LoadOutcome Load(const std::string& bytes, const LoadOptions& options) {
    return Told(LoadMeasurementFile(Write(bytes), true, options, FileChoice::kGivenFile));
  }
  // Keeps what `outcome` tells the user, for MessageTexts.
  LoadOutcome Told(LoadOutcome outcome) {
    told_.clear();
    for (const LoadError& error : outcome.errors) told_.push_back(LoadErrorBoxText(error));
    return outcome;
  }

  // The boxes the last load tells of; the load itself shows none.
  std::vector<std::string> MessageTexts() const {
    EXPECT_TRUE(messages_.Entries().empty()) << "a load shows no box of its own";
    return told_;
  }
  // The boxes a load of the file `name` shows for `texts`: each text, then the file's path.
  std::vector<std::string> BoxesNaming(const std::vector<std::string>& texts,
                                       const std::string& name = "record.bin") const {
    std::vector<std::string> boxes;
    for (const std::string& text : texts) boxes.push_back(text + "\n" + scratch_.File(name));
    return boxes;
  }

  ScratchDirectory scratch_;
  MessageRecorder messages_;
  std::vector<std::string> told_;
};

// The real recordings kept with the tests (see the README there).
inline std::filesystem::path RecordingsFolder() { return TEMBRIX_TEST_RECORDINGS; }

}  // namespace tembrix
