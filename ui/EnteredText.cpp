/*
 * Converts typed text to the project's encoding; if that fails, it checks one character at a time
 * to find the first that cannot convert and names it in the error.
 */
#include "EnteredText.h"

#include "Errors.h"
#include "QtText.h"

std::string EncodeEntered(const QString& text, TTextEncoding encoding) {
    if (auto bytes = FromQt(text, encoding)) return std::move(*bytes);
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate pair is checked as one character, and the loop steps past both halves; a
        // high surrogate at the very end is checked alone.
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (!FromQt(character, encoding))
            throw AppError("This project's file is Windows-1252 text, which cannot hold the character \"" +
                           FromQt(character) + "\"");
        i += length - 1;
    }
    throw AppError("The text holds a character that cannot be stored");
}
