/*
 * Converts 8-bit project text to and from UTF-16. Bytes that form valid UTF-8 sequences decode to
 * their code points, and every other byte decodes through Windows-1252; Encode reverses either
 * mapping. Decode never fails, while Encode fails on an unpaired surrogate or on a character the
 * target encoding lacks. IsUtf8 and Decode both rely on Utf8Sequence, so both agree on what counts
 * as valid UTF-8.
 */
#include "TextEncoding.h"

namespace {

// Characters of the bytes 0x80 to 0x9F; the rest of the upper half is Latin-1.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Only bytes 0x80 to 0x9F go through the table; for example, byte 0x85 reads entry 5. Every other
// byte is the code point of the same number.
char16_t FromWindows1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : char16_t(byte);
}

// Tries the identity ranges first, then searches the 32 table entries; the index of a matching
// entry plus 0x80 is the byte.
std::optional<unsigned char> ToWindows1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (int i = 0; i < 32; ++i)
        if (kWindows1252High[i] == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// Length of the UTF-8 sequence at `i` and its code point; 0 when the bytes there are not valid UTF-8.
size_t Utf8Sequence(std::string_view s, size_t i, char32_t& codePoint) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    size_t length;
    char32_t minimum;
    // C0 and C1 could only start overlong two-byte forms, and F5 to FF would go past U+10FFFF, so
    // they fail here. The lead byte's payload bits seed the code point.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, minimum = 0x80, codePoint = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, minimum = 0x800, codePoint = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, minimum = 0x10000, codePoint = lead & 0x07;
    else return 0;
    if (i + length > s.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 starts at 0x03, then (0x03 << 6) | 0x29 =
        // 0xE9, 'é'.
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 decodes to 0, below the minimum of 0x800), values past
    // U+10FFFF, and surrogate code points.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
    return length;
}

void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        // U+1F600 minus 0x10000 is 0xF600, which gives the high unit 0xD800 + 0x3D = 0xD83D and
        // the low unit 0xDC00 + 0x200 = 0xDE00.
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
    char32_t ignored;
    for (size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t length = Utf8Sequence(bytes, i, ignored);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::u16string Decode(std::string_view bytes, TTextEncoding encoding) {
    std::u16string text;
    // Each byte yields at most one UTF-16 unit (a four-byte sequence yields two), so the byte
    // count is enough room.
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        char32_t c;
        const size_t length = encoding == TTextEncoding::Utf8 ? Utf8Sequence(bytes, i, c) : 0;
        if (length == 0) {
            // Windows-1252, or a stray byte in text said to be UTF-8: either way each byte stays a character.
            text += FromWindows1252(static_cast<unsigned char>(bytes[i++]));
            continue;
        }
        AppendUtf16(text, c);
        i += length;
    }
    return text;
}

std::optional<std::string> Encode(std::u16string_view text, TTextEncoding encoding) {
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDFFF) {
            // A high surrogate must be followed directly by a low one. A lone low surrogate, or a
            // high one at the end, makes the text unencodable.
            const bool pair = c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
            if (!pair) return std::nullopt;
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (encoding == TTextEncoding::Windows1252) {
            const auto byte = c < 0x10000 ? ToWindows1252(static_cast<char16_t>(c)) : std::nullopt;
            if (!byte) return std::nullopt;
            bytes += static_cast<char>(*byte);
        } else if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += static_cast<char>(0xE0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (c >> 18));
            bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

std::string ToUtf8(std::string_view bytes, TTextEncoding encoding) {
    // The dereference holds because Decode emits only paired surrogates, and UTF-8 encoding fails
    // on nothing else.
    if (encoding == TTextEncoding::Utf8 && IsUtf8(bytes)) return std::string(bytes);
    return *Encode(Decode(bytes, encoding), TTextEncoding::Utf8);
}
