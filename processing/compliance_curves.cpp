#include "processing/compliance_curves.h"

#include <algorithm>
#include <optional>

#include "data/file_helpers.h"
#include "data/vibration_funct.h"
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

bool IsSeparator(char c) { return c == ',' || c == '_' || c == '|' || c == '\t' || c == ' '; }

// The next token from `position` on; empty at the end of the text.
std::string_view NextComplianceToken(std::string_view text, size_t& position) {
  while (position < text.size() && IsSeparator(text[position])) ++position;
  const size_t start = position;
  while (position < text.size() && !IsSeparator(text[position])) ++position;
  return text.substr(start, position - start);
}

// Blank-separated numbers of a file line; a missing field or one that holds no number is 0.
std::array<float, kCompliancePointCount> ReadValues(std::string_view line) {
  std::array<float, kCompliancePointCount> values{};
  size_t position = 0;
  for (float& value : values) {
    while (position < line.size() && (line[position] == ' ' || line[position] == '\t')) ++position;
    const size_t start = position;
    while (position < line.size() && line[position] != ' ' && line[position] != '\t') ++position;
    double number = 0.0;
    if (TryStrToFloat(line.substr(start, position - start), number)) {
      value = static_cast<float>(number);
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

ComplianceLine ReadLine(const std::vector<std::string>& lines, size_t first) {
  auto lineAt = [&lines](size_t index) {
    return index < lines.size() ? std::string_view(lines[index]) : std::string_view();
  };
  ComplianceLine line;
  double count = 0.0;
  if (TryStrToFloat(lineAt(first), count)) {
    line.Count = static_cast<int32_t>(std::clamp(count, 0.0, double{kCompliancePointCount}));
  }
  line.Frequency = ReadValues(lineAt(first + 1));
  line.Velocity = ReadValues(lineAt(first + 2));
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
    line.Frequency[n] = static_cast<float>(StrToFloat(frequency));
    const std::string_view velocity = NextComplianceToken(text, position);
    if (velocity.empty()) break;
    line.Velocity[n] = static_cast<float>(StrToFloat(velocity));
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
  // Every curve of the name is read, so that of several the last one counts.
  for (size_t first = 0; first < lines->size(); first += kLinesPerCurve) {
    if ((*lines)[first] != name) continue;
    for (size_t i = 0; i < table.size(); ++i) table[i] = ReadLine(*lines, first + 1 + 3 * i);
  }
  return table;
}

bool AppendComplianceCurve(const std::string& path, const std::string& name,
                           const TComplianceTable& table) {
  TextFileWriter writer;
  if (!writer.OpenAppend(path)) return false;
  // An editor may leave the last line without its end; the name must not be glued to it.
  if (!writer.AtLineStart()) writer.WriteLine("");
  writer.WriteLine(name);
  for (const ComplianceLine& line : table) {
    writer.WriteLine(FormatFixedWidth(line.Count, kCountWidth, 0));
    writer.WriteLine(ValuesLine(line.Frequency));
    writer.WriteLine(ValuesLine(line.Velocity));
  }
  return writer.Close();
}

}  // namespace tembrix
