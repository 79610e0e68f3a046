/*
 * Applies SEG-2 descriptor strings to the current measurement's globals or to the reader state.
 * SplitKeyword returns the index of the keyword a text begins with, and the two Apply functions
 * switch on that index, so each enum must list its keywords in the same order as its array. For
 * file strings the order matters: a Y_AXIS of DEPTH makes TimeUnit equal to LengthUnit, which
 * changes how any later SPR_SAMPLING_INTERVAL or trace SAMPLE_INTERVAL is scaled.
 */
#include "data/readers/seg2_strings.h"

#include <array>
#include <cmath>
#include <string>

#include "data/readers/binary_read_helpers.h"
#include "data/readers/seg2_values.h"
#include "data/text_helpers.h"
#include "data/vibration_funct.h"

namespace tembrix {
namespace {

// Every keyword ends with a blank, so a keyword can only be complete where a blank was just
// taken. Returns the index of the keyword the text begins with (or -1) and the value behind it,
// without the NULs and blanks that recorders pad it with at the end.
template <size_t N>
int SplitKeyword(std::string_view text, const std::array<std::string_view, N>& keywords,
                 bool dropNuls, std::string& value) {
  // Holds the characters taken so far. With dropNuls, NUL bytes are left out, so "STACK\0 " still
  // builds "STACK ".
  std::string keyword;
  for (size_t i = 0; i < text.size(); ++i) {
    if (dropNuls && text[i] == '\0') continue;
    keyword.push_back(text[i]);
    // Compares only when a blank has just been taken. For "STACK_COUNT 3" the text "STACK " is
    // never built, because index 5 holds '_'. The first blank, at index 11, completes "STACK_COUNT
    // ", which matches index 4.
    if (text[i] != ' ') continue;
    for (size_t k = 0; k < N; ++k) {
      if (keyword == keywords[k]) {
        // The value is cut from the original text, so NULs inside it remain and only the trailing
        // padding is removed.
        value.assign(text.substr(i + 1));
        while (!value.empty() && (value.back() == '\0' || value.back() == ' ')) value.pop_back();
        return static_cast<int>(k);
      }
    }
  }
  // No prefix ending in a blank equals a keyword, and with no blank at all nothing is ever
  // compared.
  return -1;
}

// Values are indices into kFileKeywords and must follow its order.
enum FileKeyword {
  kSamplesPerScan,
  kSamplingInterval,
  kYAxis,
  kAcquisitionTime,
  kAcquisitionDate,
  kClient,
  kCompany,
  kDeviceName,
  kDeviceSerialNo,
  kLocation,
  kObserver,
};

constexpr std::array<std::string_view, 11> kFileKeywords = {"SPR_SAMPLES_PER_SCAN ",
                                                            "SPR_SAMPLING_INTERVAL ",
                                                            "Y_AXIS ",
                                                            "ACQUISITION_TIME ",
                                                            "ACQUISITION_DATE ",
                                                            "CLIENT ",
                                                            "COMPANY ",
                                                            "DEVICE_NAME ",
                                                            "DEVICE_SERIAL_NO ",
                                                            "LOCATION ",
                                                            "OBSERVER "};

// Values are indices into kTraceKeywords and must follow its order.
enum TraceKeyword { kDelay, kDescalingFactor, kStack, kSampleInterval, kStackCount };

constexpr std::array<std::string_view, 5> kTraceKeywords = {"DELAY ", "DESCALING_FACTOR ", "STACK ",
                                                            "SAMPLE_INTERVAL ", "STACK_COUNT "};

// Takes the value by copy so that trimming leaves the caller's string as it was.
void SetHeaderText(std::string& target, std::string value) {
  TrimLeftBlanks(value);
  target = std::move(value);
}

}  // namespace

void ApplyFileDescriptorString(std::string_view text) {
  std::string value;
  switch (SplitKeyword(text, kFileKeywords, false, value)) {
    case kSamplesPerScan:
      NumberOfSamples = LeadingInt(value);
      break;
    case kSamplingInterval: {
      double interval = LeadingFloat(value);
      // Unless the Y axis is a length, the value is multiplied by 0.001 and the unit switches to
      // "ns". Once TimeUnit is "ns", any later sampling interval string is scaled again.
      if (TimeUnit != LengthUnit) {
        interval *= 0.001;
        TimeUnit = "ns";
      }
      TimeIncrement = NarrowToFloat(interval);
      break;
    }
    case kYAxis:
      // Compares against the value with its trailing NULs and blanks already removed, so "DEPTH  "
      // matches.
      if (value == "DEPTH") TimeUnit = LengthUnit;
      break;
    case kAcquisitionTime:
      HeaderTime = value;
      RemoveBlanks(HeaderTime);
      // Leaves HeaderTime as hh:mm:ss, or empty when it is not a time; blanks are removed first so
      // that "12: 30:05" can be read.
      ParseSeg2Time(HeaderTime, StartHour, StartMinute, StartSecond);
      break;
    case kAcquisitionDate:
      HeaderDate = value;
      RemoveBlanks(HeaderDate);
      // Passes true so that HeaderDate is rewritten as dd.mm.yyyy.
      ParseSeg2Date(HeaderDate, StartYear, StartMonth, StartDay, true);
      break;
    case kClient:
      SetHeaderText(HeaderClient, value);
      break;
    case kCompany:
      SetHeaderText(HeaderCompany, value);
      break;
    case kDeviceName:
      SetHeaderText(HeaderDeviceName, value);
      break;
    case kDeviceSerialNo:
      SetHeaderText(HeaderDeviceSerialNo, value);
      break;
    case kLocation:
      SetHeaderText(HeaderLocation, value);
      break;
    case kObserver:
      SetHeaderText(HeaderObserver, value);
      break;
    default:
      break;
  }
}

bool ApplyTraceDescriptorString(std::string_view text, Seg2ReaderState& state, float& timeIncrement,
                                float& timeDelay) {
  std::string value;
  // Trace strings are read with their NULs dropped while the keyword is matched.
  switch (SplitKeyword(text, kTraceKeywords, true, value)) {
    case kDelay:
      timeDelay = NarrowToFloat(LeadingFloat(value));
      return false;
    case kDescalingFactor:
      state.Seg2DescalingFactor = NarrowToFloat(LeadingFloat(value));
      return false;
    case kStack:
      state.Seg2StackCount = NarrowToFloat(LeadingFloat(value));
      return false;
    case kSampleInterval:
      timeIncrement = ConvertSeg2SampleInterval(LeadingFloat(value));
      return false;
    case kStackCount:
      // The value of STACK_COUNT is not read; the caller only learns to skip the block's remaining
      // strings.
      return true;
    default:
      return false;
  }
}

float ConvertSeg2SampleInterval(double seconds) {
  // On a depth axis the value is taken as it is, without scaling.
  if (TimeUnit == LengthUnit) return NarrowToFloat(seconds);
  double interval = seconds * 1000.0;
  if (TimeUnit == "ns") interval *= 1'000'000.0;
  // Recorders write the intervals of 32000 and 64000 samples per second rounded to microseconds.
  if (std::abs(interval - 0.031) <= 1e-8) interval = 0.03125;
  if (std::abs(interval - 0.016) <= 1e-8) interval = 0.015625;
  return NarrowToFloat(interval);
}

}  // namespace tembrix
