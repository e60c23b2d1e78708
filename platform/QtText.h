#pragma once

#include <QString>
#include <string>

// Our texts are 8-bit in the system's code page; Qt's are Unicode.
inline QString ToQt(const std::string& text) { return QString::fromLocal8Bit(text.data(), qsizetype(text.size())); }
// As a menu entry or tab shows it: "&" stands for itself, not for an access key.
inline QString ToQtLabel(const std::string& text) { return ToQt(text).replace('&', QStringLiteral("&&")); }
inline std::string FromQt(const QString& text) { return text.toLocal8Bit().toStdString(); }
