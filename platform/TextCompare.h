#pragma once

#include "TextEncoding.h"

#include <string>

// Comparisons of 8-bit texts under the user's locale rules. Texts are read in the encoding given, so
// two different byte strings are the same text only when they are letter-case variants of each other.
namespace TextCompare {

// Equal when letter case is ignored.
bool SameText(const std::string& a, const std::string& b, TTextEncoding encoding = TTextEncoding::Utf8);

// Case-insensitive locale order; 0 exactly when SameText holds.
int CompareText(const std::string& a, const std::string& b, TTextEncoding encoding = TTextEncoding::Utf8);

}  // namespace TextCompare
