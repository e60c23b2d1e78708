/*
 * Tests detection, decoding and encoding between byte strings and UTF-16 text for UTF-8 and
 * Windows-1252. Each EncodingCase must be detected as its encoding, decode to its text and encode
 * back to the same bytes. The remaining tests cover every Windows-1252 byte and characters an
 * encoding cannot hold.
 */
#include "TextEncoding.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

struct EncodingCase {
    std::string bytes;
    TTextEncoding encoding;
    std::u16string text;
};
// Prints only the byte count, since the bytes themselves may not print readably.
inline std::ostream& operator<<(std::ostream& out, const EncodingCase& c) { return out << c.bytes.size() << " bytes"; }

class TextEncodingRoundTrip : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(TextEncodingRoundTrip, DecodesAndEncodesBackToTheSameBytes) {
    const EncodingCase& c = GetParam();
    EXPECT_EQ(EncodingOf(c.bytes), c.encoding);
    EXPECT_EQ(Decode(c.bytes, c.encoding), c.text);
    EXPECT_EQ(Encode(c.text, c.encoding), c.bytes);
}

// Empty and ASCII text count as UTF-8. Overlong forms, encoded surrogates and cut-short sequences
// are not valid UTF-8, so they fall back to Windows-1252, and each byte decodes on its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextEncodingRoundTrip,
    ::testing::Values(EncodingCase{"", TTextEncoding::Utf8, u""}, EncodingCase{"plain", TTextEncoding::Utf8, u"plain"},
                      EncodingCase{"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", TTextEncoding::Utf8, u"Café € 😀"},
                      EncodingCase{"Caf\xE9", TTextEncoding::Windows1252, u"Café"},
                      EncodingCase{"\x80\x8A\x9F", TTextEncoding::Windows1252, u"\u20AC\u0160\u0178"},
                      // the five bytes the code page leaves open stay characters of their own
                      EncodingCase{"\x81\x8D\x8F\x90\x9D", TTextEncoding::Windows1252, u"\u0081\u008D\u008F\u0090\u009D"},
                      EncodingCase{"\xC0\x80", TTextEncoding::Windows1252, u"\u00C0\u20AC"},        // overlong UTF-8
                      EncodingCase{"\xED\xA0\x80", TTextEncoding::Windows1252, u"\u00ED\u00A0\u20AC"},  // a surrogate in UTF-8
                      EncodingCase{"\xE2\x82", TTextEncoding::Windows1252, u"\u00E2\u201A"}));       // cut short

// Every byte from 1 to 255 must decode and encode back unchanged; 0 is left out.
TEST(TextEncoding, EveryByteOfWindows1252RoundTrips) {
    std::string all;
    for (int byte = 1; byte < 256; ++byte) all += static_cast<char>(byte);
    EXPECT_EQ(Encode(Decode(all, TTextEncoding::Windows1252), TTextEncoding::Windows1252), all);
}

// Encode returns no value when a character does not fit. That covers a CJK character and an emoji,
// which is a surrogate pair, in Windows-1252, and a lone surrogate in UTF-8. ToUtf8 converts bytes
// straight to UTF-8.
TEST(TextEncoding, CharactersTheEncodingCannotHoldAreRefused) {
    EXPECT_EQ(Encode(u"中", TTextEncoding::Windows1252), std::nullopt);
    EXPECT_EQ(Encode(u"😀", TTextEncoding::Windows1252), std::nullopt);
    EXPECT_EQ(Encode(std::u16string(1, char16_t(0xD800)), TTextEncoding::Utf8), std::nullopt) << "a lone surrogate";
    EXPECT_EQ(Encode(u"中", TTextEncoding::Utf8), "\xE4\xB8\xAD");
    EXPECT_EQ(ToUtf8("Caf\xE9", TTextEncoding::Windows1252), "Caf\xC3\xA9");
}
