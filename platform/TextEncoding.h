#pragma once

#include <optional>
#include <string>
#include <string_view>

// Project files are 8-bit text: bytes that form valid UTF-8 are UTF-8, anything else is Windows-1252,
// the code page such files come from. Both decodings are lossless, so text the user did not change goes
// back to the file byte for byte.
enum class TTextEncoding { Utf8, Windows1252 };

bool IsUtf8(std::string_view bytes);
inline TTextEncoding EncodingOf(std::string_view bytes) {
    return IsUtf8(bytes) ? TTextEncoding::Utf8 : TTextEncoding::Windows1252;
}

// Windows-1252 maps every byte to a character of its own; the five bytes the code page leaves open
// stand for the control characters of the same number, as Windows itself reads them.
std::u16string Decode(std::string_view bytes, TTextEncoding encoding);
// None when the text holds a character the encoding cannot store.
std::optional<std::string> Encode(std::u16string_view text, TTextEncoding encoding);

// The same text as UTF-8, for messages.
std::string ToUtf8(std::string_view bytes, TTextEncoding encoding);
// For text whose encoding is not known (paths, messages): UTF-8 when it is, Windows-1252 otherwise.
inline std::u16string DecodeAsFound(std::string_view bytes) { return Decode(bytes, EncodingOf(bytes)); }
