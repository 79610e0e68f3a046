#include "processing/compliance_curves.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

#include "data/file_helpers.h"
#include "data/readers/text_scanning.h"
#include "data/vibration_funct.h"
#include "vcl/core/ascii.h"
#include "vcl/core/conversions.h"
#include "vcl/core/number_format.h"
#include "vcl/core/text_file.h"

namespace tembrix {

TComplianceTable ComplianceTable;
int32_t NumberOfComplianceLines = 0;

namespace {

constexpr size_t kLinesPerCurve = 1 + 3 * kComplianceLineCount;
constexpr int kCountWidth = 3;
constexpr int kValueWidth = 8;
constexpr int kValueDecimals = 2;

struct BuiltInPoint {
  float frequency;
  float velocity;
};
constexpr std::array<std::array<BuiltInPoint, 4>, kBuiltInComplianceLineCount> kBuiltInCurve{{
    {{{0, 3}, {10, 3}, {50, 8}, {100, 10}}},
    {{{0, 5}, {10, 5}, {50, 15}, {100, 20}}},
    {{{0, 20}, {10, 20}, {50, 40}, {100, 50}}},
}};

// A float holds the value: a number beyond its range would be stored as infinity, written as
// "INF" and read back as no number.
bool FitsAFloat(double value) { return std::abs(value) <= std::numeric_limits<float>::max(); }

[[noreturn]] void RefuseNumber(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

float FloatFromToken(std::string_view token) {
  const double value = StrToFloat(token);
  if (!FitsAFloat(value)) RefuseNumber(token);
  return static_cast<float>(value);
}

// What an infinite or undefined value looks like when written.
bool NamesNoFiniteNumber(std::string_view field) {
  if (!field.empty() && (field.front() == '+' || field.front() == '-')) field.remove_prefix(1);
  for (const std::string_view name : {"inf", "infinity", "nan"}) {
    if (EqualsIgnoringAsciiCase(field, name)) return true;
  }
  return false;
}

bool IsSeparator(char c) { return c == ',' || c == '_' || c == '|' || c == '\t' || c == ' '; }

// The next token from `position` on; empty at the end of the text.
std::string_view NextComplianceToken(std::string_view text, size_t& position) {
  while (position < text.size() && IsSeparator(text[position])) ++position;
  const size_t start = position;
  while (position < text.size() && !IsSeparator(text[position])) ++position;
  return text.substr(start, position - start);
}

// Blank-separated numbers of a file line; a missing field or one that holds no number is 0. A
// value no float holds (beyond its range, infinite, undefined) raises the conversion error.
std::array<float, kCompliancePointCount> ReadValues(std::string_view line) {
  std::array<float, kCompliancePointCount> values{};
  size_t position = 0;
  for (float& value : values) {
    while (position < line.size() && (line[position] == ' ' || line[position] == '\t')) ++position;
    const size_t start = position;
    while (position < line.size() && line[position] != ' ' && line[position] != '\t') ++position;
    const std::string_view field = line.substr(start, position - start);
    double number = 0.0;
    if (TryStrToFloat(field, number)) {
      if (!FitsAFloat(number)) RefuseNumber(field);
      value = static_cast<float>(number);
    } else if (NamesNoFiniteNumber(field)) {
      RefuseNumber(field);
    }
  }
  return values;
}

// The value with two decimals right-aligned in its field, and at least one blank before it, so
// that a value too wide for the field does not run into its neighbour.
std::string ValueField(float value) {
  std::string text = FormatFixedWidth(value, kValueWidth, kValueDecimals);
  if (text.front() != ' ') text.insert(text.begin(), ' ');
  return text;
}

std::string ValuesLine(const std::array<float, kCompliancePointCount>& values) {
  std::string line;
  for (float value : values) line += ValueField(value);
  return line;
}

// A line of the file with its number (from 1), for messages.
struct FileLine {
  std::string text;
  int64_t number = 0;
};
// A curve as the file holds it: its name line, then its count and value lines; the last curve of
// a file cut short holds fewer.
using CurveLines = std::vector<FileLine>;

// The file's curves, each of the 16 lines that are not blank from its name on: blank lines that an
// editor leaves between or after the curves belong to none. The lines outlive the text they were
// read from.
std::optional<std::vector<CurveLines>> ReadCurveFile(const std::string& path) {
  const std::optional<std::string> text = ReadTextFile(path);
  if (!text) return std::nullopt;
  std::vector<CurveLines> curves;
  LineReader reader(*text);
  std::string_view line;
  while (reader.ReadLine(line)) {
    if (IsBlankLine(line)) continue;
    if (curves.empty() || curves.back().size() == kLinesPerCurve) curves.emplace_back();
    curves.back().push_back({std::string(line), static_cast<int64_t>(reader.LineNumber())});
  }
  return curves;
}

// Line `first` (from 0) of the curve holds the count; a line the curve lacks reads as zeros. A
// value that no float holds raises the conversion error with the file and its line.
ComplianceLine ReadLine(const CurveLines& curve, size_t first, const std::string& path) {
  auto lineAt = [&curve](size_t index) {
    return index < curve.size() ? std::string_view(curve[index].text) : std::string_view();
  };
  ComplianceLine line;
  double count = 0.0;
  if (TryStrToFloat(lineAt(first), count)) {
    line.Count = static_cast<int32_t>(std::clamp(count, 0.0, double{kCompliancePointCount}));
  }
  size_t index = first + 1;
  try {
    line.Frequency = ReadValues(lineAt(index));
    index = first + 2;
    line.Velocity = ReadValues(lineAt(index));
  } catch (EConvertError& error) {
    error.SetFile(path);
    if (index < curve.size()) error.SetLine(curve[index].number);
    throw;
  }
  return line;
}

// Line `index` (from 1, after the name) of a curve: a count line or a line of ten values.
bool IsCountLine(size_t index) { return (index - 1) % 3 == 0; }

void WriteCurveLine(TextFileWriter& writer, size_t index, const ComplianceLine& line) {
  if (IsCountLine(index)) {
    writer.WriteLine(FormatFixedWidth(line.Count, kCountWidth, 0));
  } else {
    writer.WriteLine(ValuesLine(IsCountLine(index - 1) ? line.Frequency : line.Velocity));
  }
}

}  // namespace

TComplianceTable BuiltInComplianceCurve() {
  TComplianceTable table;
  for (size_t i = 0; i < kBuiltInCurve.size(); ++i) {
    ComplianceLine& line = table[i];
    line.Count = static_cast<int32_t>(kBuiltInCurve[i].size());
    for (size_t j = 0; j < kBuiltInCurve[i].size(); ++j) {
      line.Frequency[j] = kBuiltInCurve[i][j].frequency;
      line.Velocity[j] = kBuiltInCurve[i][j].velocity;
    }
  }
  return table;
}

std::string ComplianceLineText(const ComplianceLine& line) {
  std::string text;
  for (int j = 0; j < kCompliancePointCount; ++j) {
    if (line.Frequency[j] == 0 && line.Velocity[j] == 0) continue;
    // Seven significant digits are what a float holds, so the text reads back as the same value.
    text += FormatGeneral(line.Frequency[j], 7) + "_" + FormatGeneral(line.Velocity[j], 7) + "|";
  }
  return text;
}

ComplianceLine ParseComplianceLine(std::string_view text) {
  ComplianceLine line;
  size_t position = 0;
  for (int n = 0; n < kCompliancePointCount; ++n) {
    const std::string_view frequency = NextComplianceToken(text, position);
    if (frequency.empty()) break;
    line.Frequency[n] = FloatFromToken(frequency);
    const std::string_view velocity = NextComplianceToken(text, position);
    if (velocity.empty()) break;
    line.Velocity[n] = FloatFromToken(velocity);
    line.Count = n + 1;
  }
  return line;
}

TComplianceTable ParseComplianceLines(const std::array<std::string, kComplianceLineCount>& texts) {
  TComplianceTable table;
  for (size_t i = 0; i < texts.size(); ++i) table[i] = ParseComplianceLine(texts[i]);
  return table;
}

std::string ComplianceCurveFilePath() {
  return JoinPath(ProgramDirectory, kComplianceCurveFileName);
}

std::string CurveFileAwayNotice(const std::string& path, const std::string& chosenCurve) {
  return "the compliance curve file cannot be read:\n" + path + "\nthe chosen curve " +
         chosenCurve + " is not drawn - " + kBuiltInComplianceCurveName + " is drawn in its place";
}

std::vector<std::string> ReadComplianceCurveNames(const std::string& path) {
  std::vector<std::string> names;
  const std::optional<std::vector<CurveLines>> curves = ReadCurveFile(path);
  if (!curves) return names;
  for (const CurveLines& curve : *curves) names.push_back(curve.front().text);
  return names;
}

TComplianceTable ReadComplianceCurve(const std::string& path, const std::string& name) {
  TComplianceTable table;
  const std::optional<std::vector<CurveLines>> curves = ReadCurveFile(path);
  if (!curves) return table;
  // Of several curves of the name the last one counts.
  const auto last =
      std::find_if(curves->rbegin(), curves->rend(),
                   [&name](const CurveLines& curve) { return curve[0].text == name; });
  if (last == curves->rend()) return table;
  for (size_t i = 0; i < table.size(); ++i) table[i] = ReadLine(*last, 1 + 3 * i, path);
  return table;
}

bool AppendComplianceCurve(const std::string& path, const std::string& name,
                           const TComplianceTable& table) {
  // The file is written whole in the program's encoding, whatever encoding an editor gave it, so
  // that new lines never follow old ones in another encoding. Every curve is written with its 16
  // lines, a short one filled with the zeros it read as, so that each curve starts where a reader
  // of 16-line curves looks for it.
  std::vector<CurveLines> curves;
  std::error_code error;
  if (std::filesystem::exists(path, error) || error) {
    std::optional<std::vector<CurveLines>> old = ReadCurveFile(path);
    if (!old) return false;
    curves = std::move(*old);
  }
  TextFileWriter writer;
  if (!writer.Open(path)) return false;
  const ComplianceLine noLine;
  for (const CurveLines& curve : curves) {
    for (const FileLine& line : curve) writer.WriteLine(line.text);
    for (size_t index = curve.size(); index < kLinesPerCurve; ++index) {
      WriteCurveLine(writer, index, noLine);
    }
  }
  writer.WriteLine(name);
  for (size_t index = 1; index < kLinesPerCurve; ++index) {
    WriteCurveLine(writer, index, table[(index - 1) / 3]);
  }
  return writer.Close();
}

}  // namespace tembrix
