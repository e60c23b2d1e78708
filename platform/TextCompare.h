#pragma once

#include <string>

// Comparisons of 8-bit texts in the system code page under the user's locale rules.
namespace TextCompare {

// Equal when letter case is ignored.
bool SameText(const std::string& a, const std::string& b);

// Case-insensitive locale order; 0 exactly when SameText holds.
int CompareText(const std::string& a, const std::string& b);

}  // namespace TextCompare
