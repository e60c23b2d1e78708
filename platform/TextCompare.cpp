#include "TextCompare.h"

#include <QCollator>
#include <QLocale>
#include <QString>

namespace {

bool IsAscii(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

unsigned char LowerAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }

QString Folded(const std::string& s, TTextEncoding encoding) {
    const std::u16string text = Decode(s, encoding);
    return QString::fromUtf16(text.data(), qsizetype(text.size())).toCaseFolded();
}

}  // namespace

namespace TextCompare {

bool SameText(const std::string& a, const std::string& b, TTextEncoding encoding) {
    if (a == b) return true;
    if (IsAscii(a) && IsAscii(b)) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (LowerAscii(static_cast<unsigned char>(a[i])) != LowerAscii(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    }
    return Folded(a, encoding) == Folded(b, encoding);
}

int CompareText(const std::string& a, const std::string& b, TTextEncoding encoding) {
    if (SameText(a, b, encoding)) return 0;
    static thread_local QCollator collator = [] {
        QCollator c(QLocale::system());
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    const QString fa = Folded(a, encoding), fb = Folded(b, encoding);
    const int byLocale = collator.compare(fa, fb);
    if (byLocale != 0) return byLocale;
    return fa < fb ? -1 : 1;  // the locale sees no difference, but the texts differ: keep a strict order
}

}  // namespace TextCompare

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
