#pragma once

#include <string>
#include <string_view>
#include <vector>

// Pieces of `text` between the separators, empty pieces included; an empty text gives one empty piece.
// The pieces are views into `text`.
void SplitString(std::string_view text, char separator, std::vector<std::string_view>& pieces);

// The text with "&", "<", ">" and '"' written as HTML entities, for web pages and Graphviz's HTML labels.
std::string HtmlEscaped(std::string_view text);
