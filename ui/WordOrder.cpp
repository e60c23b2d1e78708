#include "WordOrder.h"

#include <QLocale>

namespace {
// The C locale compares by code point, which puts ":" after the digits; the English rules keep
// punctuation first, as word order does everywhere else.
QLocale WordOrderLocale() {
    const QLocale system = QLocale::system();
    return system.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : system;
}
}  // namespace

TWordOrder::TWordOrder() : Collator(WordOrderLocale()) {
    Collator.setCaseSensitivity(Qt::CaseSensitive);
    Collator.setIgnorePunctuation(false);
}

int TWordOrder::Compare(const QString& a, const QString& b) const {
    const int byWords = Collator.compare(a, b);
    if (byWords != 0) return byWords;
    return QString::compare(a, b, Qt::CaseSensitive);  // differences the collation ignores still order
}
