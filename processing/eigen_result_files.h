// The result files of the eigenfrequency analysis: an info file with one text block or one CSV
// row per analysed data file, and on request an all-frequencies file with one CSV row per assumed
// eigenfrequency. The lines are built here; EigenResultFiles keeps the files open over a run.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "vcl/core/text_file.h"

namespace tembrix {

inline constexpr const char* kEigenTextInfoFileName = "eigen_frequency_analysis.asc";
inline constexpr const char* kEigenCsvInfoFileName = "eigen_frequency_analysis.csv.asc";
inline constexpr const char* kEigenAllFrequenciesFileName = "eigen_frequency_analysis_all.csv.asc";

// The separators of the CSV forms. A decimal comma cannot share the comma as field separator:
// the field separator is then a tab, and the dialog shows that choice.
struct CsvSeparators {
  char decimal = '.';
  char field = '\t';
  bool fieldSwitchedToTab = false;
};
CsvSeparators ChooseCsvSeparators(bool decimalComma, bool fieldComma);

// Fixed-point with `decimals` decimals (at most 10 significant digits before the exponent form),
// with `decimalSeparator` in place of the point.
std::string EigenNumber(double value, int decimals, char decimalSeparator = '.');

// What the info files say about one analysed data file. In the order X, Y, Z, auxiliary channel; a
// component not analysed holds 0.
struct EigenFileResult {
  std::string dataFileName;          // upper-cased, without directory
  std::string predictionFileName;    // as named on disk, without directory
  std::string transferFunctionName;  // without its extension
  std::string date;
  std::string time;
  std::array<double, 4> eigenfrequencies{};
  std::array<double, 4> peaks{};
  std::array<double, 4> kbfMaxima{};
  std::array<double, 4> rmsMaxima{};
};

// The dialog's list: one line per eigenfrequency (f0 and the four peaks), and at the end the kept
// eigenfrequency and peak of each component.
std::string EigenListLine(double f0, const std::array<double, 4>& peaks, int decimals);
std::vector<std::string> EigenTotalLines(const std::array<double, 4>& eigenfrequencies,
                                         const std::array<double, 4>& peaks, int decimals);

// The twelve lines of the text form's block (the last one empty).
std::vector<std::string> EigenTextInfoBlock(const EigenFileResult& result, int decimals);
// The CSV form's title and header lines, written once per run, and a data file's row.
std::vector<std::string> EigenCsvInfoHead(const std::string& transferFunctionName,
                                          const CsvSeparators& separators);
std::string EigenCsvInfoRow(const EigenFileResult& result, int decimals,
                            const CsvSeparators& separators);

// One row of the all-frequencies file: the responses for one eigenfrequency.
struct EigenFrequencyRow {
  double frequency = 0.0;
  std::array<double, 3> peaks{};      // X, Y, Z
  std::array<double, 3> kbfMaxima{};  // X, Y, Z
};
// Title and header; the title names the transfer function with its extension.
std::vector<std::string> EigenAllFrequenciesHead(const std::string& transferFunctionFileName,
                                                 const CsvSeparators& separators);
std::string EigenAllFrequenciesRow(const EigenFileResult& file, const EigenFrequencyRow& row,
                                   int decimals, const CsvSeparators& separators);

// The info file and the all-frequencies file of a run, open from its first data file to its
// last. A file that cannot be created is reported when it is opened, and a write that fails when
// it is closed; writes to a file that is not open are dropped.
class EigenResultFiles {
 public:
  ~EigenResultFiles() { Close(); }
  void OpenInfo(const std::string& path) { Open(info_, infoPath_, path); }
  void OpenAllFrequencies(const std::string& path) { Open(all_, allPath_, path); }
  TextFileWriter& Info() { return info_; }
  TextFileWriter& AllFrequencies() { return all_; }
  bool AnyOpen() const { return info_.IsOpen() || all_.IsOpen(); }
  // Closes both; each file whose writes failed gets an error box naming it.
  void Close();

 private:
  static void Open(TextFileWriter& file, std::string& kept, const std::string& path);
  static void Close(TextFileWriter& file, const std::string& path);
  TextFileWriter info_;
  TextFileWriter all_;
  std::string infoPath_;
  std::string allPath_;
};

// Writes every line of `lines` to `file`.
void WriteLines(TextFileWriter& file, const std::vector<std::string>& lines);

}  // namespace tembrix
