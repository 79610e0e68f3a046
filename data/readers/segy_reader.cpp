#include "data/readers/segy_reader.h"

#include <algorithm>
#include <array>

#include "data/date_helpers.h"
#include "data/readers/sample_block.h"

namespace tembrix {
namespace {

constexpr int64_t kTextHeaderBytes = 3200;
constexpr int kTraceHeaderBytes = 240;
constexpr int32_t kMaxHeaderSampleCount = 160000;
constexpr int32_t kMaxFormatCode = 100;

// The binary header as three 32-bit numbers and 194 16-bit ones, numbered from 1.
constexpr int kBinaryHeaderLongs = 3;
constexpr int kBinaryHeaderShorts = 194;
constexpr int kTracesPerEnsembleNumber = 4;
constexpr int kSampleIntervalNumber = 6;
constexpr int kSampleCountNumber = 8;
constexpr int kFormatCodeNumber = 10;
constexpr int kExtendedTextHeadersNumber = 150;

// Trace header fields: byte offsets from the start of the trace header.
constexpr int kTraceSampleCountOffset = 114;
constexpr int kYearOffset = 156;
constexpr int kDayOfYearOffset = 158;
constexpr int kHourOffset = 160;
constexpr int kMinuteOffset = 162;
constexpr int kSecondOffset = 164;

int16_t WordAt(const std::array<uint8_t, kTraceHeaderBytes>& bytes, int offset, bool swap) {
  const uint8_t first = bytes[offset];
  const uint8_t second = bytes[offset + 1];
  return static_cast<int16_t>(swap ? BytesToWord(first, second) : BytesToWord(second, first));
}

// Years written with two digits mean this century.
int FullYear(int year) { return year >= 0 && year < 100 ? year + 2000 : year; }

// The start of the recording from trace 1's header. A day of year that names no day leaves a
// day of 0, which no date accepts, so the load finishes without a start date.
void TakeRecordingStart(const std::array<uint8_t, kTraceHeaderBytes>& bytes, bool swap) {
  StartYear = FullYear(WordAt(bytes, kYearOffset, swap));
  StartMonth = 0;
  StartDay = 0;
  DayOfYearToMonthDay(StartYear, WordAt(bytes, kDayOfYearOffset, swap), StartMonth, StartDay);
  StartHour = WordAt(bytes, kHourOffset, swap);
  StartMinute = WordAt(bytes, kMinuteOffset, swap);
  StartSecond = WordAt(bytes, kSecondOffset, swap);
  HeaderDate = FormatDateDMY(StartYear, StartMonth, StartDay);
  HeaderTime = FormatTimeHMS(StartHour, StartMinute, StartSecond);
}

struct SegySampleReading {
  SampleEncoding encoding;
  // Sample-by-sample reading stores values 1e20 or larger, or below 1e-20, as 0, as the
  // recorders' converters do for unreadable samples; a trace read whole keeps them.
  UnreadableSamples unreadable;
};

SegySampleReading SampleReadingOf(int32_t code, bool swap, int64_t samples) {
  SampleEncoding encoding = swap ? SampleEncoding::kIbmFloat32 : SampleEncoding::kFloat32;
  if (code == 2) encoding = SampleEncoding::kInt32;
  if (code == 3) encoding = SampleEncoding::kInt16;
  if (code == 5) encoding = SampleEncoding::kFloat32;
  if (code == 8) encoding = SampleEncoding::kInt8;
  const bool wholeTrace =
      samples <= kMaxTraceSamples && (code == 3 || ((code == 1 || code == 5) && !swap));
  return {encoding,
          wholeTrace ? UnreadableSamples::kNonFinite : UnreadableSamples::kNonFiniteOrExtreme};
}

// Traces that do not tile the file mean the headers miscount the samples (a count above the
// 16-bit field wraps): the traces are still read as the headers say, but the user is told.
void NoteSizeMismatch(int64_t tracesBytes, int64_t traceBytes, LoadReport& report) {
  if (traceBytes > 0 && tracesBytes % traceBytes != 0) {
    report.Notice(kSegySizeMismatchMessage);
  }
}

}  // namespace

void ReadSegyTextHeader(BinaryInput& file) { file.Skip(kTextHeaderBytes); }

bool ReadSegyBinaryHeader(BinaryInput& file, bool& headerSwap, bool toggleOnError,
                          SegyFileHeader& header, LoadReport& report) {
  // Index k holds number k; numbers past the end of the file are 0.
  std::array<int32_t, kBinaryHeaderLongs + kBinaryHeaderShorts + 1> numbers{};
  for (int k = 1; k <= kBinaryHeaderLongs; ++k) ReadLongIntSwapped(numbers[k], file, headerSwap);
  for (int k = kBinaryHeaderLongs + 1; k < static_cast<int>(numbers.size()); ++k) {
    int16_t value = 0;
    ReadSmallIntSwapped(value, file, headerSwap);
    numbers[k] = value;
  }
  TimeIncrement = static_cast<float>(numbers[kSampleIntervalNumber] * 0.001);
  header.sampleCount = numbers[kSampleCountNumber];
  NumberOfSamples = std::min(header.sampleCount, kMaxTraceSamples);
  header.DataFormatCode = numbers[kFormatCodeNumber];
  header.extendedTextHeaders = numbers[kExtendedTextHeadersNumber];
  header.tracesPerEnsemble = numbers[kTracesPerEnsembleNumber];

  if (header.sampleCount > 0 && header.sampleCount <= kMaxHeaderSampleCount &&
      header.DataFormatCode >= 0 && header.DataFormatCode <= kMaxFormatCode) {
    return true;
  }
  if (toggleOnError) {
    headerSwap = !headerSwap;
  } else {
    report.Add(LoadProblem::kWrongFormat, kHeaderCheckFailedMessage);
  }
  return false;
}

bool ReadSegyFileHeaders(BinaryInput& file, SegyFileHeader& header, LoadReport& report) {
  ReadSegyTextHeader(file);
  const bool triedOrder = SegyHeaderSwapBytes;
  bool accepted = ReadSegyBinaryHeader(file, SegyHeaderSwapBytes, true, header, report);
  if (!accepted) {
    file.Seek(0);
    ReadSegyTextHeader(file);
    accepted = ReadSegyBinaryHeader(file, SegyHeaderSwapBytes, false, header, report);
  }
  // Samples follow the byte order the headers were found in, also for the files after this one.
  if (SegyHeaderSwapBytes != triedOrder) SwapBytes = SegyHeaderSwapBytes;
  if (!accepted) return false;
  if (TimeIncrement <= 0.0f) {
    report.Add(LoadProblem::kWrongFormat, kHeaderCheckFailedMessage);
    return false;
  }
  file.Skip(int64_t{std::max(header.extendedTextHeaders, 0)} * kTextHeaderBytes);
  return true;
}

TraceSamples ReadSegyTrace(BinaryInput& file, MeasureSingle& trace, const SegyFileHeader& header,
                           int32_t traceNo, LoadReport& report) {
  const int64_t traceStart = file.Position();
  std::array<uint8_t, kTraceHeaderBytes> traceHeader{};
  file.Read(traceHeader.data(), kTraceHeaderBytes);
  const int16_t traceSamples = WordAt(traceHeader, kTraceSampleCountOffset, SegyHeaderSwapBytes);
  const int64_t samples = traceSamples > 0 ? traceSamples : std::max(header.sampleCount, 0);

  TSingleDynArray& data = trace.TraceDataSingle;
  const int64_t capacity = data.empty() ? 0 : static_cast<int64_t>(data.size()) - 1;
  const int64_t stored = std::clamp<int64_t>(
      std::min({samples, int64_t{kMaxTraceSamples}, int64_t{NumberOfSamples}}), 0, capacity);
  const SegySampleReading reading = SampleReadingOf(header.DataFormatCode, SwapBytes, samples);
  if (traceNo == 1) {
    TakeRecordingStart(traceHeader, SegyHeaderSwapBytes);
    NoteSizeMismatch(file.Size() - traceStart,
                     kTraceHeaderBytes + samples * SampleWidth(reading.encoding), report);
  }
  int64_t nonFinite = 0;
  if (stored > 0) {
    nonFinite = ReadSampleBlock(file, reading.encoding, SwapBytes, data.data() + 1, stored, 1.0f,
                                reading.unreadable)
                    .nonFinite;
  }
  file.Skip((samples - stored) * SampleWidth(reading.encoding));
  // A trace header cut by the end of the file counts as a trace whose samples are missing.
  const int64_t traceEnd = traceStart + kTraceHeaderBytes + samples * SampleWidth(reading.encoding);
  return {.stored = static_cast<int32_t>(stored),
          .cut = traceEnd > file.Size(),
          .nonFinite = nonFinite};
}

}  // namespace tembrix
