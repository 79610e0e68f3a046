// File-name pieces, the probe for a readable file, the guarded integer conversion, the length
// unit and the text prompt. Paths use '/'; name pieces look only at the part after the last '/'.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tembrix {

// The extension of the file-name part without its ".", letters a to z in capitals; empty when
// the name has no "." or ends with one.
std::string ExtractExtensionUpper(std::string_view name);
// Removes the extension and its "." when ExtractExtensionUpper finds one.
void StripExtension(std::string& name);
// The file-name part of `path` with letters a to z in capitals.
std::string ExtractFileNameUpper(std::string_view path);

// `name` in `folder`, with one '/' between them whether or not the folder ends with one; an empty
// folder leaves the name as it is.
std::string JoinPath(std::string_view folder, std::string_view name);

// The error of a file that could not be written whole.
std::string WriteErrorMessage(const std::string& fileName);

// True when `name` is a file that can be opened for reading; reports nothing.
bool FileCanBeOpened(const std::string& name);

// Units of LengthUnit per metre: "MM" 1000, "CM" 100, "INCH" 39.370079, "FOOT" 3.2808399, any
// other text 1 (the comparison is exact).
float LengthUnitFactor();

// `value` := `text` as a decimal integer, except for an empty text and the bare "-", "." and ","
// that an edit holds while the user types, which keep `value`. Other texts that are no integer
// raise EConvertError.
void SafeStrToInt(std::string_view text, int32_t& value);

// The modal input query with `value` as the start text. OK: `value` := the entered text, true.
// Cancel: `value` unchanged, false.
bool AskForText(const std::string& caption, const std::string& prompt, std::string& value);

}  // namespace tembrix
