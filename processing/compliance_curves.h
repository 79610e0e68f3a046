// Compliance curves: up to five lines of up to ten points (frequency in Hz, velocity in mm/s)
// that the compliance chart draws, the built-in "DIN 4150" curve, the text of a line as the
// report options show and edit it, and the file "compliance_curves.fil" of named curves.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tembrix {

inline constexpr int kComplianceLineCount = 5;
inline constexpr int kCompliancePointCount = 10;
inline constexpr int kBuiltInComplianceLineCount = 3;
inline constexpr const char* kBuiltInComplianceCurveName = "DIN 4150";
inline constexpr const char* kComplianceCurveFileName = "compliance_curves.fil";

struct ComplianceLine {
  int32_t Count = 0;  // points 1 to Count are the line's
  // Points after Count hold zeros, except a last frequency that a parse stored without velocity.
  std::array<float, kCompliancePointCount> Frequency{};
  std::array<float, kCompliancePointCount> Velocity{};
};
using TComplianceTable = std::array<ComplianceLine, kComplianceLineCount>;

// The curve the compliance chart draws, and how many of its lines (from the first) it draws.
extern TComplianceTable ComplianceTable;
extern int32_t NumberOfComplianceLines;

// Lines 1 to 3 of "DIN 4150", four points each; lines 4 and 5 empty.
TComplianceTable BuiltInComplianceCurve();

// "f_v|" for every point whose frequency and velocity are not both 0, the numbers as exactly as
// they are held ("2.5" stays 2.5): "0_3|10_3|50_8|100_10|".
std::string ComplianceLineText(const ComplianceLine& line);

// Frequency-velocity pairs from their tokens in order; ",", "_", "|", tab and blank separate, and
// a run of them counts as one. At most ten pairs are taken; a last frequency without a velocity is
// stored but not counted. A token that is no number, or a number no float holds, raises
// EConvertError.
ComplianceLine ParseComplianceLine(std::string_view text);
// The five line texts as one new table; nothing is returned when any token is no number.
TComplianceTable ParseComplianceLines(const std::array<std::string, kComplianceLineCount>& texts);

// The file lies in the program directory. It holds curves of 16 lines each; blank lines between
// and after them are skipped, and a last curve cut short reads its missing numbers as 0.
std::string ComplianceCurveFilePath();
// The notice that the curve file cannot be read while `chosenCurve` (its name in quotes, or its
// place in the file) is chosen: the built-in curve is drawn in its place.
std::string CurveFileAwayNotice(const std::string& path, const std::string& chosenCurve);
// The names of the file's curves in file order, duplicates included; none without the file.
std::vector<std::string> ReadComplianceCurveNames(const std::string& path);
// The last curve of `name` (exact, case-sensitive) in the file; an empty table when there is none.
// A field that holds no number reads as 0, but one that holds a value no float holds (beyond its
// range, "INF", "NAN") raises EConvertError with the file and its line: that curve is not taken.
TComplianceTable ReadComplianceCurve(const std::string& path, const std::string& name);
// Adds the curve's 16 lines (name, then per line its count and its ten frequencies and ten
// velocities in fixed-width fields) after the file's curves, creating the file when needed. The
// whole file is written anew in the program's encoding, each old curve with its 16 lines (a short
// one filled as it reads) and without the blank lines around them; false, with the file as it
// was, when it could not be read or written.
bool AppendComplianceCurve(const std::string& path, const std::string& name,
                           const TComplianceTable& table);

}  // namespace tembrix
