/*
 * Looks up drawn texts by exact equality, in the order they were drawn; Find fails the test when
 * nothing matches, and Has only answers.
 */
#include "recording_surface.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tembrix {

const DrawnText& RecordingSurface::Find(const std::string& text) const {
  const auto found =
      std::find_if(drawn.begin(), drawn.end(), [&](const DrawnText& d) { return d.text == text; });
  if (found == drawn.end()) {
    ADD_FAILURE() << "not drawn: \"" << text << "\"";
    // A static placeholder, so the returned reference stays valid after the call.
    static const DrawnText kNothing{-1, -1, "", false, 0};
    return kNothing;
  }
  return *found;
}

bool RecordingSurface::Has(const std::string& text) const {
  return std::any_of(drawn.begin(), drawn.end(),
                     [&](const DrawnText& d) { return d.text == text; });
}

}  // namespace tembrix
