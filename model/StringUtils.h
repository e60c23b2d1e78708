#pragma once

#include <string_view>
#include <vector>

// Pieces of `text` between the separators, empty pieces included; an empty text gives one empty piece.
// The pieces are views into `text`.
void SplitString(std::string_view text, char separator, std::vector<std::string_view>& pieces);
