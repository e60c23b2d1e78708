#pragma once

#include "TextEncoding.h"

#include <QFile>
#include <QString>

#include <optional>
#include <string>

inline QString ToQt(const std::u16string& text) { return QString::fromUtf16(text.data(), qsizetype(text.size())); }
// Names and categories, read in the project's encoding.
inline QString ToQt(const std::string& text, TTextEncoding encoding) { return ToQt(Decode(text, encoding)); }
// Texts of no known encoding (messages, paths): UTF-8 when they are, Windows-1252 otherwise.
inline QString ToQt(const std::string& text) { return ToQt(DecodeAsFound(text)); }
// As a menu entry or tab shows it: "&" stands for itself, not for an access key.
inline QString ToQtLabel(const QString& text) { return QString(text).replace('&', QStringLiteral("&&")); }

// Paths keep their bytes both ways: Qt reads them as the file system names files.
inline QString PathToQt(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
inline std::string PathFromQt(const QString& path) { return QFile::encodeName(path).toStdString(); }
// The extension of a path, in lower case: what kind of file to write.
inline QString LowerSuffix(const std::string& path) { return PathToQt(path).section(QLatin1Char('.'), -1).toLower(); }

// Our own texts (numbers, messages) as UTF-8.
inline std::string FromQt(const QString& text) { return text.toStdString(); }
// Text for a project in its encoding; none when it holds a character the encoding cannot store.
inline std::optional<std::string> FromQt(const QString& text, TTextEncoding encoding) {
    return Encode(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())), encoding);
}
