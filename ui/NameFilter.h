#pragma once

#include "TextEncoding.h"

#include <QLocale>
#include <QString>

struct TTaskRow;

// Finds tasks by a part of their name. Letter case does not count, by the user's locale rules (a
// Turkish "I" is the capital of a dotless "ı"); accents do, as typed. A row keeps its name in one letter
// case once it has been made, so that every further keystroke only searches.
class TNameFilter {
public:
    void SetText(const QString& text) { Needle = Fold(text); }
    bool IsActive() const { return !Needle.isEmpty(); }
    bool Matches(const TTaskRow& row, TTextEncoding encoding) const;

private:
    QString Fold(const QString& text) const { return OwnCaseRules ? Locale.toLower(text) : text.toLower(); }

    QLocale Locale = QLocale::system();
    // Turkish, Azeri and Lithuanian change letter case by rules of their own; every other language
    // follows Unicode's, which QString applies several times faster than the locale does.
    bool OwnCaseRules = Locale.language() == QLocale::Turkish || Locale.language() == QLocale::Azerbaijani ||
                        Locale.language() == QLocale::Lithuanian;
    QString Needle;
};
