#include "data/readers/number_scan.h"

#include <fast_float/fast_float.h>

#include <cmath>
#include <system_error>

namespace tembrix::number_scan_detail {
namespace {

// fast_float reads the syntax of std::from_chars, as correctly rounded and faster, and takes a
// decimal comma.
template <typename T>
bool Convert(const char* first, const char* last, char point, T& value) {
  const auto [end, error] = fast_float::from_chars_advanced(
      first, last, value, fast_float::parse_options(fast_float::chars_format::general, point));
  return error == std::errc() && end == last && std::isfinite(value);
}

}  // namespace

bool ConvertInFull(const char* first, const char* last, char point, float& value) {
  return Convert(first, last, point, value);
}

bool ConvertInFull(const char* first, const char* last, char point, double& value) {
  return Convert(first, last, point, value);
}

}  // namespace tembrix::number_scan_detail
