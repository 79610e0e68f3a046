/*
 * Turns the free-format panel's texts into a layout, then reads three consecutive traces with it.
 * TakeFreeFormLayout returns the count and the interval, but writes the header sizes straight into
 * FreeFileHeaderBytes and FreeTraceHeaderBytes. ReadFreeFormFile reads those globals, so it must
 * run after TakeFreeFormLayout. ReadFreeFormFile sets NumberOfSamples and TimeIncrement, fills
 * XTrace, YTrace and ZTrace through ReadSampleBlock, and ends with FinishLoad. Each refusal is
 * added to the LoadReport and comes back as false.
 */
#include "data/readers/free_form_reader.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "data/file_helpers.h"
#include "data/load_finishing.h"
#include "data/readers/sample_block.h"
#include "data/vibration_funct.h"
#include "vcl/core/conversions.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

constexpr const char* kSampleCountMessage = "sample number must be between 1 and 530000";
constexpr const char* kTimeIncrementMessage = "time increment must be above 0";
constexpr const char* kHeadersPastEndMessage =
    "file header and trace header end beyond the end of the file - please check format";
constexpr const char* kShortFileMessage =
    "file shorter than the given format - please check format";

// What an edit holds while the user is still typing a number.
bool IsUnfinishedNumber(std::string_view text) {
  return text.empty() || text == "-" || text == ",";
}

// Index 0 ("16 bit") and any index not listed both read as 16-bit integers.
SampleEncoding EncodingOfType(int sampleType) {
  switch (sampleType) {
    case 1:
      return SampleEncoding::kInt32;
    case 2:
      return SampleEncoding::kFloat32;
    case 3:
      return SampleEncoding::kFloat64;
    default:
      return SampleEncoding::kInt16;
  }
}

}  // namespace

bool TakeFreeFormLayout(const FreeFormatSettings& settings, FreeFormLayout& layout,
                        LoadReport& report) {
  SafeStrToInt(settings.fileHeaderBytes, FreeFileHeaderBytes);
  SafeStrToInt(settings.traceHeaderBytes, FreeTraceHeaderBytes);

  // Starting from the values in force lets an unfinished edit keep them.
  float timeIncrement = TimeIncrement;
  if (!IsUnfinishedNumber(settings.timeIncrement)) {
    timeIncrement = static_cast<float>(StrToFloat(settings.timeIncrement));
  }
  int64_t samples = NumberOfSamples;
  if (!IsUnfinishedNumber(settings.sampleNumber)) {
    const double count = StrToFloat(settings.sampleNumber);
    // A magnitude past 530001 becomes -1 before rounding, so Round never sees a huge value and the
    // check below refuses it. For example, "1e12" gives -1, while "530000.4" rounds to 530000 and
    // passes.
    samples = std::abs(count) <= kMaxTraceSamples + 1.0 ? Round(count) : -1;
  }
  if (samples < 1 || samples > kMaxTraceSamples) {
    report.Add(LoadProblem::kRefused, kSampleCountMessage);
    return false;
  }
  // The negated test also refuses NaN, which fails every comparison. isfinite refuses infinity.
  if (!(timeIncrement > 0.0f) || !std::isfinite(timeIncrement)) {
    report.Add(LoadProblem::kRefused, kTimeIncrementMessage);
    return false;
  }
  layout = {static_cast<int32_t>(samples), timeIncrement, settings.sampleType};
  return true;
}

bool ReadFreeFormFile(BinaryInput& file, const FreeFormLayout& layout, LoadReport& report) {
  // Negative header sizes count as zero for both the check and the seeks.
  const int64_t fileHeader = std::max(FreeFileHeaderBytes, 0);
  const int64_t traceHeader = std::max(FreeTraceHeaderBytes, 0);
  if (fileHeader + traceHeader > file.Size()) {
    report.Add(LoadProblem::kDamaged, kHeadersPastEndMessage);
    return false;
  }
  NumberOfSamples = std::clamp(layout.samples, 0, kMaxTraceSamples);
  TimeIncrement = layout.timeIncrement;
  const SampleEncoding encoding = EncodingOfType(layout.sampleType);
  file.Seek(fileHeader);
  bool complete = true;
  int64_t nonFinite = 0;
  for (MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) {
    // Element 0 is left unused; samples start at index 1, hence the extra slot and data() + 1.
    trace->TraceDataSingle.assign(static_cast<size_t>(NumberOfSamples) + 1, 0.0f);
    file.Skip(traceHeader);
    const SampleBlockRead read =
        ReadSampleBlock(file, encoding, false, trace->TraceDataSingle.data() + 1, NumberOfSamples,
                        1.0f, UnreadableSamples::kNonFinite);
    // One short component makes the whole record incomplete, so all three traces are emptied
    // together.
    complete = complete && read.whole == NumberOfSamples;
    nonFinite += read.nonFinite;
  }
  // Zeros in place of what the file lacks would pass for a quiet recording.
  if (!complete) NumberOfSamples = 0;
  FinishLoad();
  if (!complete) report.Add(LoadProblem::kDamaged, kShortFileMessage);
  // Non-finite samples are only reported when every trace was read whole.
  if (complete && nonFinite > 0) report.Notice(NonFiniteSamplesNotice(nonFinite));
  return complete;
}

}  // namespace tembrix
