/*
 * Splits text on a separator into views, and escapes the characters HTML treats specially.
 */
#include "StringUtils.h"

void SplitString(std::string_view text, char separator, std::vector<std::string_view>& pieces) {
    pieces.clear();
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return;
        }
        pieces.push_back(text.substr(start, end - start));
        // Steps past the separator, so a trailing separator leaves start at the end and the last
        // piece empty: "a|" gives "a" and "".
        start = end + 1;
    }
}

std::string HtmlEscaped(std::string_view text) {
    std::string escaped;
    for (char c : text) switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    return escaped;
}
