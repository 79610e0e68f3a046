// The order of a sorted list box: case-insensitive, the exact text breaking ties.
#pragma once

#include <string>
#include <vector>

namespace tembrix {

bool ListTextLess(const std::string& a, const std::string& b);
// Puts `texts` into ListTextLess's order, folding each text's case once instead of at every
// comparison.
void SortListTexts(std::vector<std::string>& texts);

}  // namespace tembrix
