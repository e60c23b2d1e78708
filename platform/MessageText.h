#pragma once

#include <string>
#include <string_view>

// A file's text as a message shows it: at most a few hundred bytes, the rest elided with "...", cut
// between whole UTF-8 characters.
std::string ShortenedForMessage(std::string_view text, size_t limit = 200);

// The message as the program shows it: a full stop is added when the last character sorts after ".".
std::string WithFullStop(const std::string& message);
