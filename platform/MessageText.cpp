/*
 * Shapes text for messages: shortening long text at a character boundary, and adding a closing
 * full stop.
 */
#include "MessageText.h"

std::string ShortenedForMessage(std::string_view text, size_t limit) {
    if (text.size() <= limit) return std::string(text);
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    return std::string(text.substr(0, cut)) + "...";
}

std::string WithFullStop(const std::string& message) {
    // "ok" gains a stop, while "done." and "done)" do not, since ')' sorts before '.'; bytes of
    // 0x80 and above count as after it.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}
