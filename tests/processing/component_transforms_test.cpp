/*
 * Checks that spectra, KB values and DIN band maxima come out bit for bit the same whether the
 * steps read a shared ComponentTransforms or transform the samples themselves. Each case sets up a
 * record, computes once without transforms, sets the record up again and computes with transforms
 * built from it. The cases vary the selected range, the array lengths, the taper and the spectrum
 * kind. A second test checks that transforms built for one record length are not read for a record
 * of another length.
 */
#include "processing/component_transforms.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "processing/kb_rms.h"
#include "processing/peak_wave_values.h"
#include "processing/processing_steps.h"
#include "tests/processing/test_record.h"

namespace tembrix {
namespace {

using testing::Cosine;
using testing::CurrentMeasurementTest;
using testing::SetRecord;

class ComponentTransformsTest : public CurrentMeasurementTest {};

constexpr float kDt = 1.0f;

// Each term depends on the component index c, so results that mixed up two components would
// differ.
void SetTones(int count) {
  SetRecord(count, kDt, [](int c, int i) {
    return Cosine(i, kDt, 7.0 * c) + 0.5f * Cosine(i, kDt, 61.0, 1.0, 0.3 * c) + 0.01f * c;
  });
}

// Comparing bit patterns rather than floats makes equality exact: 0.0 and -0.0 differ here, and a
// NaN still equals itself.
std::vector<uint32_t> Bits(const std::vector<float>& values) {
  std::vector<uint32_t> bits;
  for (float v : values) bits.push_back(std::bit_cast<uint32_t>(v));
  return bits;
}

template <size_t N>
std::array<uint64_t, N> Bits(const std::array<double, N>& values) {
  std::array<uint64_t, N> bits{};
  for (size_t i = 0; i < N; ++i) bits[i] = std::bit_cast<uint64_t>(values[i]);
  return bits;
}

// What the spectra, KB and the DIN bands leave, in the order a run computes them.
struct SharedResults {
  std::array<std::vector<uint32_t>, 3> spectra;
  std::array<uint64_t, 5> kb;  // KBFMaxima
  std::array<uint64_t, 10> bands;
};

// The order matters: KB and the bands run after the spectra, as in a run, and the spectra are read
// from the globals ComputeAllSpectra leaves. A null transforms pointer makes each step transform
// its own samples.
SharedResults Compute(const SpectrumOptions& options, const ComponentTransforms* transforms) {
  ComputeAllSpectra(options, transforms);
  ComputeCurrentKBValues(KBOptions{}, transforms);
  SharedResults results;
  results.spectra = {Bits(XFrequencyValues), Bits(YFrequencyValues), Bits(ZFrequencyValues)};
  results.kb = Bits(KBFMaxima);
  results.bands = Bits(ComputeBandMaxima(transforms));
  return results;
}

TEST_F(ComponentTransformsTest, TakenOrNotEveryResultIsTheOwnTransformsToTheBit) {
  // Each road either reads the transforms or transforms the samples itself; both must agree to
  // the bit, also where the transforms do not cover what a step transforms.
  struct Case {
    const char* name;
    std::function<void()> setUp;
    SpectrumOptions options;
  };
  const Case cases[] = {
      {"whole record", [] { SetTones(3000); }, {}},
      {"power spectrum of a record a power of two long",
       [] { SetTones(4096); },
       {false, FrequencySpectrumArt::kPower}},
      {"cosine taper", [] { SetTones(3000); }, {true, FrequencySpectrumArt::kAmplitude}},
      {"part range inside the record",
       [] {
         SetTones(3000);
         // Samples 101 to 2100 are 2000 samples, so the three globals agree with each other.
         FirstSelectedSample = 101;
         LastSelectedSample = 2100;
         NumberOfSelectedSamples = 2000;
       },
       {}},
      {"part range in arrays longer than the transform",
       [] {
         SetTones(3000);
         for (MeasureSingle* trace : {&XTrace, &YTrace, &ZTrace}) {
           // Zeros past the record make the arrays longer than an 8192-value transform, so a step
           // must not take the array length for the record's.
           trace->TraceDataSingle.resize(8193, 0.0f);
         }
         FirstSelectedSample = 101;
         NumberOfSelectedSamples = 2900;
       },
       {}},
      {"part range from the first sample, a shorter transform",
       [] {
         SetTones(3000);
         // 2048 selected samples from the first one fit a shorter transform than the whole
         // record's.
         LastSelectedSample = 2048;
         NumberOfSelectedSamples = 2048;
       },
       {}},
      {"samples past the record's end",
       [] {
         SetTones(3000);
         // A value past the 3000-sample record must not reach either road.
         XTrace.TraceDataSingle[3005] = 1.0f;
       },
       {}},
      {"a trace that ends with the record",
       [] {
         SetTones(3000);
         // One element more than the record's 3000 samples, with nothing beyond.
         YTrace.TraceDataSingle.resize(3001);
       },
       {}},
      {"after the transforms of a longer record",
       [] {
         SetTones(5000);
         { const auto longer = ComponentTransforms::OfCurrentMeasurement(); }
         SetTones(3000);
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setUp();
    const SharedResults own = Compute(c.options, nullptr);
    // setUp runs again so the shared road starts from the same record and selection as the own
    // road, whatever the first Compute left in the globals.
    c.setUp();
    const auto transforms = ComponentTransforms::OfCurrentMeasurement();
    const SharedResults shared = Compute(c.options, &transforms);
    for (size_t s = 0; s < own.spectra.size(); ++s) EXPECT_EQ(shared.spectra[s], own.spectra[s]);
    EXPECT_EQ(shared.kb, own.kb);
    EXPECT_EQ(shared.bands, own.bands);
  }
}

TEST_F(ComponentTransformsTest, ARecordOfAnotherLengthIsNotReadFromThem) {
  SetTones(3000);
  const auto transforms = ComponentTransforms::OfCurrentMeasurement();
  // Over answers for the length the transforms were built on; after the record shrinks to 1500
  // samples it gives nullptr, even though the object still exists.
  EXPECT_NE(transforms.Over(1, 4096), nullptr);
  SetTones(1500);
  EXPECT_EQ(transforms.Over(1, 2048), nullptr);
  const SharedResults own = Compute({}, nullptr);
  const SharedResults shared = Compute({}, &transforms);
  EXPECT_EQ(shared.spectra[0], own.spectra[0]);
  EXPECT_EQ(shared.kb, own.kb);
  EXPECT_EQ(shared.bands, own.bands);
}

}  // namespace
}  // namespace tembrix
