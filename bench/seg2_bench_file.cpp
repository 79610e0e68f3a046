/*
 * Writes the benchmark's SEG-2 record into the given folder, or the temporary folder, under a name
 * holding the process id, and deletes it on destruction; each trace is streamed after the
 * descriptor.
 */
#include "bench/seg2_bench_file.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "tests/fixtures/seg2_builder.h"

namespace tembrix {

Seg2BenchFile::Seg2BenchFile(const std::string& folder) {
  const std::filesystem::path directory =
      folder.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(folder);
  path_ = (directory / ("tembrix_bench_" + std::to_string(::getpid()) + ".seg2")).string();
  Seg2FileSpec file;
  file.strings = {"ACQUISITION_DATE 07/JAN/2013", "ACQUISITION_TIME 10:30:41"};
  std::ofstream out(path_, std::ios::binary | std::ios::trunc);
  out << Seg2FileDescriptorBytes(file, kSeg2BenchTraces);
  Seg2TraceSpec trace;
  trace.strings = {"SAMPLE_INTERVAL 0.00100000", "DESCALING_FACTOR 2.17378e-05"};
  trace.samples.resize(kSeg2BenchSamplesPerTrace);
  for (int t = 1; t <= kSeg2BenchTraces; ++t) {
    for (int i = 0; i < kSeg2BenchSamplesPerTrace; ++i) {
      // Trace t rises t/1000 radians per sample at amplitude 40000; t=2, i=500 gives round(40000
      // sin 1) = 33659.
      trace.samples[i] = std::round(40000.0 * std::sin(0.001 * i * t));
    }
    out << Seg2TraceBytes(file, trace);
  }
}

Seg2BenchFile::~Seg2BenchFile() { std::filesystem::remove(path_); }

}  // namespace tembrix
