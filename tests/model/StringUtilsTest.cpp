/*
 * Tests integer parsing and string splitting. Each IntegerCase pairs a text with the value
 * TryStrToInt must return, or none when the text is rejected. StrToInt must then return the same
 * value, or throw an AppError whose message quotes the text.
 */
#include "Errors.h"
#include "IntegerText.h"
#include "StringUtils.h"

#include <gtest/gtest.h>

#include <optional>

// An empty value means the text must be rejected.
struct IntegerCase {
    std::string text;
    std::optional<int32_t> value;
};
// Prints the quoted text so a failing parameter can be identified in the test output.
inline std::ostream& operator<<(std::ostream& out, const IntegerCase& c) { return out << "'" << c.text << "'"; }

class TextToInteger : public ::testing::TestWithParam<IntegerCase> {};

// The throwing and non-throwing parsers must agree on every case, and the rejection message has to
// match exactly.
TEST_P(TextToInteger, FollowsTheIntegerRule) {
    const auto& c = GetParam();
    EXPECT_EQ(TryStrToInt(c.text), c.value) << "text: '" << c.text << "'";
    if (c.value) {
        EXPECT_EQ(StrToInt(c.text), *c.value);
    } else {
        try {
            StrToInt(c.text);
            FAIL() << "accepted '" << c.text << "'";
        } catch (const AppError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + c.text + "' is not a valid integer value");
        }
    }
}

// Leading spaces are allowed, but tabs, trailing spaces and signs that are doubled or misplaced
// are not. A leading $, x, X, 0x or 0X marks hex, and hex takes any 32-bit pattern: $FFFFFFFF
// gives -1, while 0x80000000 and its negation both give INT32_MIN. Decimal 2147483648 is out of
// range, and $100000000 needs 33 bits, yet leading zeros as in $000000001 are fine.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextToInteger,
    ::testing::Values(IntegerCase{"0", 0}, IntegerCase{"42", 42}, IntegerCase{"-7", -7}, IntegerCase{"+7", 7},
                      IntegerCase{"   12", 12}, IntegerCase{"  -3", -3}, IntegerCase{"007", 7},
                      IntegerCase{"2147483647", 2147483647}, IntegerCase{"-2147483648", INT32_MIN},
                      IntegerCase{"2147483648", std::nullopt}, IntegerCase{"-2147483649", std::nullopt},
                      IntegerCase{"99999999999999999999999", std::nullopt}, IntegerCase{"$10", 16},
                      IntegerCase{"x1f", 31}, IntegerCase{"X1F", 31}, IntegerCase{"0x10", 16},
                      IntegerCase{"0XfF", 255}, IntegerCase{"-$10", -16}, IntegerCase{"$FFFFFFFF", -1},
                      IntegerCase{"0x80000000", INT32_MIN}, IntegerCase{"-0x80000000", INT32_MIN},
                      IntegerCase{"$100000000", std::nullopt}, IntegerCase{"$000000001", 1},
                      IntegerCase{"", std::nullopt}, IntegerCase{" ", std::nullopt}, IntegerCase{"-", std::nullopt},
                      IntegerCase{"+", std::nullopt}, IntegerCase{"$", std::nullopt}, IntegerCase{"0x", std::nullopt},
                      IntegerCase{"12 ", std::nullopt}, IntegerCase{"1-", std::nullopt},
                      IntegerCase{"--1", std::nullopt}, IntegerCase{"- 1", std::nullopt},
                      IntegerCase{"\t1", std::nullopt}, IntegerCase{"1.0", std::nullopt},
                      IntegerCase{"abc", std::nullopt}, IntegerCase{"$G", std::nullopt},
                      IntegerCase{"1e3", std::nullopt}));

// SplitString replaces whatever pieces held before. Empty text gives one empty piece, and "a||b|"
// gives four pieces, including an empty one at the end.
TEST(SplitString, KeepsEmptyPiecesAndGivesOnePieceForEmptyText) {
    std::vector<std::string_view> pieces{"left over"};
    SplitString("", '|', pieces);
    EXPECT_EQ(pieces, std::vector<std::string_view>{""});
    SplitString("a||b|", '|', pieces);
    EXPECT_EQ(pieces, (std::vector<std::string_view>{"a", "", "b", ""}));
    SplitString("1,2", ',', pieces);
    EXPECT_EQ(pieces, (std::vector<std::string_view>{"1", "2"}));
}
