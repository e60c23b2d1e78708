// Any text through the text-to-integer rule: no undefined behaviour, and whatever it accepts written
// back in decimal reads as the same number; plain decimal text agrees with the library's reading.
#include "FuzzFile.h"
#include "IntegerText.h"

#include <charconv>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = TryStrToInt(text);
    if (value) FUZZ_CHECK(TryStrToInt(std::to_string(*value)) == value);

    // Blanks, a sign and decimal digits only: compare with std::from_chars on a wider type.
    size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return 0;
    std::string_view number = text.substr(start);
    const bool plus = !number.empty() && number[0] == '+';
    if (plus) number.remove_prefix(1);
    if (number.empty() || number.size() > 60 || number.find_first_not_of("-0123456789") != std::string_view::npos ||
        number.find('-', 1) != std::string_view::npos || (plus && number[0] == '-'))
        return 0;
    __int128 wide = 0;
    bool negative = number[0] == '-';
    std::string_view digits = negative ? number.substr(1) : number;
    if (digits.empty()) {
        FUZZ_CHECK(!value);
        return 0;
    }
    for (char c : digits) {
        wide = wide * 10 + (c - '0');
        if (wide > (__int128(1) << 40)) break;
    }
    if (negative) wide = -wide;
    const bool fits = wide >= INT32_MIN && wide <= INT32_MAX;
    FUZZ_CHECK(fits == value.has_value());
    if (fits) FUZZ_CHECK(*value == int32_t(wide));
    return 0;
}
