/*
 * Builds the lines of the eigenfrequency result files and of the dialog's list, and keeps the info
 * and all-frequencies files open over a run. Every number goes through EigenNumber: fixed-point
 * with the caller's decimals, and in the CSV forms with the decimal separator that
 * ChooseCsvSeparators picked. The text form lines numbers up in right-aligned columns under a
 * component header, while the CSV forms join fields with the field separator. EigenResultFiles
 * closes a file before reopening it, and reports failed writes under the path that file was opened
 * with.
 */
#include "processing/eigen_result_files.h"

#include <algorithm>

#include "data/components.h"
#include "vcl/core/message_sink.h"
#include "vcl/core/number_format.h"

namespace tembrix {
namespace {

// Precision handed to FloatToStrF for every number; the decimals come with each call.
constexpr int kSignificantDigits = 10;
constexpr int kTextLabelWidth = 25;
constexpr int kTextRowLabelWidth = 20;
constexpr int kTextColumnWidth = 10;
constexpr const char* kTitle = "eigen frequency analysis for transfer function: ";

// Pads on the left up to `width` and never cuts: "ab" at width 5 gives "   ab", and a text of 5 or
// more characters comes back unchanged.
std::string RightAligned(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// A number right-aligned in its column, with at least one blank before it: a number as wide as
// the column or wider must not run into the one before.
std::string NumberColumn(const std::string& number) {
  // Aligned to 9 and then prefixed, so "1.5" becomes 10 characters, and a 12-character number
  // becomes 13 with its blank kept.
  return RightAligned(number, kTextColumnWidth - 1).insert(0, 1, ' ');
}

// A 20-wide label and four 10-wide columns, 60 characters when every number fits; the numbers
// always carry a decimal point.
std::string TextRow(const std::string& label, const std::array<double, 4>& values, int decimals) {
  std::string line = RightAligned(label, kTextRowLabelWidth);
  for (double value : values) line += NumberColumn(EigenNumber(value, decimals));
  return line;
}

// The fields with the separator between them, or after each of them.
std::string Joined(const std::vector<std::string>& fields, char separator, bool after) {
  // With fields "a", "b" and ';': "a;b" when `after` is false, "a;b;" when it is true; no fields
  // give "".
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0 && !after) line += separator;
    line += fields[i];
    if (after) line += separator;
  }
  return line;
}

}  // namespace

// A decimal comma forces a tab between fields. fieldSwitchedToTab is set only when both are asked
// for: (true, true) gives ',' and tab with the flag set, while (false, true) gives '.' and ','
// without it.
CsvSeparators ChooseCsvSeparators(bool decimalComma, bool fieldComma) {
  CsvSeparators separators;
  separators.decimal = decimalComma ? ',' : '.';
  separators.field = fieldComma && !decimalComma ? ',' : '\t';
  separators.fieldSwitchedToTab = fieldComma && decimalComma;
  return separators;
}

std::string EigenNumber(double value, int decimals, char decimalSeparator) {
  std::string text = FloatToStrF(value, TFloatFormat::ffFixed, kSignificantDigits, decimals);
  // Every '.' is replaced; with the default '.' the text stays as FloatToStrF wrote it.
  std::replace(text.begin(), text.end(), '.', decimalSeparator);
  return text;
}

// f0 first, then the four peaks, separated by single blanks and always with decimal points.
std::string EigenListLine(double f0, const std::array<double, 4>& peaks, int decimals) {
  std::string line = EigenNumber(f0, decimals);
  for (double peak : peaks) line += ' ' + EigenNumber(peak, decimals);
  return line;
}

std::vector<std::string> EigenTotalLines(const std::array<double, 4>& eigenfrequencies,
                                         const std::array<double, 4>& peaks, int decimals) {
  std::vector<std::string> lines = {"total max values"};
  // Index c picks the matching element of both arrays, in the order of kChannelComponents.
  for (size_t c = 0; c < kChannelComponents.size(); ++c) {
    lines.push_back(std::string(NamesOf(kChannelComponents[c]).lower) +
                    "-comp.: " + EigenNumber(eigenfrequencies[c], decimals) + ' ' +
                    EigenNumber(peaks[c], decimals));
  }
  return lines;
}

std::vector<std::string> EigenTextInfoBlock(const EigenFileResult& result, int decimals) {
  // Seventeen blanks right-aligned to 20 make 20 blanks, so each component's header sits over the
  // number columns that TextRow lays after its 20-wide label.
  std::string columns = RightAligned(std::string(17, ' '), kTextRowLabelWidth);
  for (const Component component : kChannelComponents) {
    columns += RightAligned(std::string(NamesOf(component).lower) + "-comp.", kTextColumnWidth);
  }
  return {"eigen frequency analysis",
          RightAligned("original filename:", kTextLabelWidth) + result.dataFileName,
          RightAligned("prediction filename:", kTextLabelWidth) + result.predictionFileName,
          RightAligned("transfer function: ", kTextLabelWidth) + result.transferFunctionName,
          RightAligned("date: ", kTextLabelWidth) + result.date,
          RightAligned("time: ", kTextLabelWidth) + result.time,
          columns,
          TextRow("eigen frequency: ", result.eigenfrequencies, decimals),
          TextRow("max. value:      ", result.peaks, decimals),
          TextRow("KBFmax:          ", result.kbfMaxima, decimals),
          TextRow("RMSmax:          ", result.rmsMaxima, decimals),
          ""};
}

std::vector<std::string> EigenCsvInfoHead(const std::string& transferFunctionName,
                                          const CsvSeparators& separators) {
  // The 16 header names match the 4 text fields and the 12 numbers of EigenCsvInfoRow, in the same
  // order.
  return {kTitle + transferFunctionName,
          Joined({"original filename:", "prediction filename:", "date:", "time:",
                  "eigen frequency_x:", "eigen frequency_y:", "eigen frequency_z:", "max. value_x:",
                  "max. value_y:", "max. value_z:", "KBFmax_x:", "KBFmax_y:", "KBFmax_z:",
                  "RMSmax_x:", "RMSmax_y:", "RMSmax_z:"},
                 separators.field, false)};
}

std::string EigenCsvInfoRow(const EigenFileResult& result, int decimals,
                            const CsvSeparators& separators) {
  std::vector<std::string> fields = {result.dataFileName, result.predictionFileName, result.date,
                                     result.time};
  // The arrays go in the header's order: all eigenfrequencies, then peaks, KBF and RMS maxima.
  for (const std::array<double, 4>* values :
       {&result.eigenfrequencies, &result.peaks, &result.kbfMaxima, &result.rmsMaxima}) {
    // Only X, Y and Z (indices 0 to 2) are written; the fourth element is left out of the CSV row.
    for (int c = 0; c < 3; ++c) {
      fields.push_back(EigenNumber((*values)[c], decimals, separators.decimal));
    }
  }
  // No separator follows the last field, unlike the all-frequencies rows.
  return Joined(fields, separators.field, false);
}

std::vector<std::string> EigenAllFrequenciesHead(const std::string& transferFunctionFileName,
                                                 const CsvSeparators& separators) {
  // The 11 names, each followed by the separator, match the 4 text fields, the frequency, and
  // three peaks and three KBF maxima of EigenAllFrequenciesRow.
  return {kTitle + transferFunctionFileName,
          Joined({"original filename:", "prediction filename:", "date:", "time:",
                  "eigen frequency_x:", "max. value_x:", "max. value_y:", "max. value_z:",
                  "KBFmax_x:", "KBFmax_y:", "KBFmax_z:"},
                 separators.field, true)};
}

std::string EigenAllFrequenciesRow(const EigenFileResult& file, const EigenFrequencyRow& row,
                                   int decimals, const CsvSeparators& separators) {
  std::vector<std::string> fields = {file.dataFileName, file.predictionFileName, file.date,
                                     file.time,
                                     EigenNumber(row.frequency, decimals, separators.decimal)};
  for (const std::array<double, 3>* values : {&row.peaks, &row.kbfMaxima}) {
    for (double value : *values) fields.push_back(EigenNumber(value, decimals, separators.decimal));
  }
  return Joined(fields, separators.field, true);
}

// The file held before is closed first, so its write errors are reported under the old path before
// `kept` takes the new one. The path is kept even when opening fails.
void EigenResultFiles::Open(TextFileWriter& file, std::string& kept, const std::string& path) {
  Close(file, kept);
  kept = path;
  if (!file.Open(path)) ShowErrorBox("info file could not be created");
}

void EigenResultFiles::Close(TextFileWriter& file, const std::string& path) {
  // A file that is not open is skipped, so a second Close (the destructor's) shows no box.
  if (file.IsOpen() && !file.Close()) ShowErrorBox("error during writing file " + path);
}

void EigenResultFiles::Close() {
  // The info file is closed and reported before the all-frequencies file.
  Close(info_, infoPath_);
  Close(all_, allPath_);
}

void WriteLines(TextFileWriter& file, const std::vector<std::string>& lines) {
  // No per-line result is checked here.
  for (const std::string& line : lines) file.WriteLine(line);
}

}  // namespace tembrix
