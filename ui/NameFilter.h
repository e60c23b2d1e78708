#pragma once

#include "TextEncoding.h"

#include <QLocale>
#include <QString>

#include <string>
#include <unordered_map>

class TTask;

// Finds tasks by a part of their name. Letter case does not count, by the user's locale rules (a
// Turkish "I" is the capital of a dotless "ı"); accents do, as typed. Each name is brought to one letter
// case once and kept while the name stays, so that every keystroke only searches.
class TNameFilter {
public:
    void SetText(const QString& text);
    bool IsActive() const { return !Needle.isEmpty(); }
    bool Matches(const TTask& task, TTextEncoding encoding);
    // Drops what was kept of the names of a project that is gone.
    void Forget() { Known.clear(); }

private:
    struct TFolded {
        std::string Name;  // the name it was made from
        TTextEncoding Encoding;
        QString Text;
    };
    QString Fold(const QString& text) const { return Locale.toLower(text); }

    QLocale Locale = QLocale::system();
    QString Needle;
    std::unordered_map<const TTask*, TFolded> Known;
};
