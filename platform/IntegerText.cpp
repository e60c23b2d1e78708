/*
 * Parses integer text under the rules stated with TryStrToInt, giving no value for any text that
 * breaks them. StrToInt turns that into an AppError that quotes a shortened copy of the text.
 */
#include "IntegerText.h"

#include "Errors.h"
#include "MessageText.h"

namespace {
int DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    // Digits beyond the base are refused: 'a' in base 10 gives 10, which is not below 10.
    return value < base ? value : -1;
}
}  // namespace

std::optional<int32_t> TryStrToInt(std::string_view text) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Text that ends after a sign or prefix, such as "-" or "$", is no number.
    if (i == n) return std::nullopt;
    // The decimal limit allows -2147483648 but not +2147483648; hexadecimal takes any 32-bit
    // pattern.
    const uint64_t limit = base == 16 ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
    uint64_t value = 0;
    for (; i < n; ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0) return std::nullopt;
        value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
        // Checking after every digit keeps value below 0xFFFFFFFF·16+15, far inside 64 bits.
        if (value > limit) return std::nullopt;
    }
    const uint32_t pattern = static_cast<uint32_t>(value);
    // Negation is done on the unsigned pattern: "$FFFFFFFF" gives -1, "-$1" gives -1, and
    // "-2147483648" gives 0x80000000, the smallest int32.
    return static_cast<int32_t>(negative ? 0u - pattern : pattern);
}

int32_t StrToInt(std::string_view text) {
    if (const auto value = TryStrToInt(text)) return *value;
    throw AppError("'" + ShortenedForMessage(text) + "' is not a valid integer value");
}
