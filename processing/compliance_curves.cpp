#include "processing/compliance_curves.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

#include "data/file_helpers.h"
#include "data/vibration_funct.h"
#include "vcl/core/ascii.h"
#include "vcl/core/conversions.h"
#include "vcl/core/number_format.h"
#include "vcl/core/text_file.h"

namespace tembrix {

TComplianceTable ComplianceTable;
int32_t NumberOfComplianceLines = 0;

namespace {

constexpr int kLinesPerCurve = 1 + 3 * kComplianceLineCount;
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

// The file's lines, each its own string: the lines outlive the text they were read from.
std::optional<std::vector<std::string>> ReadCurveFile(const std::string& path) {
  const std::optional<std::string> text = ReadTextFile(path);
  if (!text) return std::nullopt;
  std::vector<std::string> lines;
  LineReader reader(*text);
  std::string_view line;
  while (reader.ReadLine(line)) lines.emplace_back(line);
  return lines;
}

// Line `first` (from 0) holds the count; a value that no float holds raises the conversion error
// with the file and its line.
ComplianceLine ReadLine(const std::vector<std::string>& lines, size_t first,
                        const std::string& path) {
  auto lineAt = [&lines](size_t index) {
    return index < lines.size() ? std::string_view(lines[index]) : std::string_view();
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
    error.SetLine(static_cast<int64_t>(index) + 1);
    throw;
  }
  return line;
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

std::vector<std::string> ReadComplianceCurveNames(const std::string& path) {
  std::vector<std::string> names;
  const std::optional<std::vector<std::string>> lines = ReadCurveFile(path);
  if (!lines) return names;
  for (size_t first = 0; first < lines->size(); first += kLinesPerCurve) {
    names.push_back((*lines)[first]);
  }
  return names;
}

TComplianceTable ReadComplianceCurve(const std::string& path, const std::string& name) {
  TComplianceTable table;
  const std::optional<std::vector<std::string>> lines = ReadCurveFile(path);
  if (!lines) return table;
  // Of several curves of the name the last one counts.
  std::optional<size_t> last;
  for (size_t first = 0; first < lines->size(); first += kLinesPerCurve) {
    if ((*lines)[first] == name) last = first;
  }
  if (!last) return table;
  for (size_t i = 0; i < table.size(); ++i) table[i] = ReadLine(*lines, *last + 1 + 3 * i, path);
  return table;
}

bool AppendComplianceCurve(const std::string& path, const std::string& name,
                           const TComplianceTable& table) {
  // The file is written whole in the program's encoding, whatever encoding an editor gave it, so
  // that new lines never follow old ones in another encoding.
  std::vector<std::string> lines;
  std::error_code error;
  if (std::filesystem::exists(path, error) || error) {
    std::optional<std::vector<std::string>> old = ReadCurveFile(path);
    if (!old) return false;
    lines = std::move(*old);
  }
  TextFileWriter writer;
  if (!writer.Open(path)) return false;
  for (const std::string& line : lines) writer.WriteLine(line);
  writer.WriteLine(name);
  for (const ComplianceLine& line : table) {
    writer.WriteLine(FormatFixedWidth(line.Count, kCountWidth, 0));
    writer.WriteLine(ValuesLine(line.Frequency));
    writer.WriteLine(ValuesLine(line.Velocity));
  }
  return writer.Close();
}

}  // namespace tembrix
