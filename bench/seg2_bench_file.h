// A full-size SEG-2 record (24 traces of 530000 32-bit integers) written once per run into the
// temporary folder and removed when the run ends, for the benchmarks that load it.
#pragma once

#include <string>

namespace tembrix {

inline constexpr int kSeg2BenchTraces = 24;
inline constexpr int kSeg2BenchSamplesPerTrace = 530000;

class Seg2BenchFile {
 public:
  // Into `folder` (the temporary folder when empty).
  explicit Seg2BenchFile(const std::string& folder = "");
  ~Seg2BenchFile();
  Seg2BenchFile(const Seg2BenchFile&) = delete;
  Seg2BenchFile& operator=(const Seg2BenchFile&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace tembrix
