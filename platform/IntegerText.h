#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A signed 32-bit integer: optional leading blanks, an optional sign, then decimal digits within range,
// or hexadecimal digits after "$", "x", "X", "0x" or "0X" taken as a 32-bit pattern; nothing may follow.
std::optional<int32_t> TryStrToInt(std::string_view text);

// As TryStrToInt; fails with "'<text>' is not a valid integer value".
int32_t StrToInt(std::string_view text);
