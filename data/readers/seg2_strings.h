// The keywords of SEG-2 descriptor strings and what their values do to the current measurement.
// A string's text is a keyword with its trailing blank, then the value; a text that begins with
// no known keyword is ignored.
#pragma once

#include <string_view>

#include "data/readers/seg2_reader.h"

namespace tembrix {

// At most this many bytes of a string's text are looked at.
constexpr int kSeg2MaxTextBytes = 1000;

// Applies a file descriptor string to the header texts, Start values, TimeIncrement, TimeUnit or
// NumberOfSamples.
void ApplyFileDescriptorString(std::string_view text);

// Applies a trace descriptor string. Returns true for "STACK_COUNT ", after which the remaining
// strings of the block are skipped.
bool ApplyTraceDescriptorString(std::string_view text, Seg2ReaderState& state, float& timeIncrement,
                                float& timeDelay);

// A trace's sample interval in seconds as TimeIncrement in the time unit in force.
float ConvertSeg2SampleInterval(double seconds);

}  // namespace tembrix
