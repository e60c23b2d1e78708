#pragma once

#include <QCollator>
#include <QString>

// The word order of lists shown to the user: locale-aware and case-sensitive, with punctuation such as
// ":" before digits and digits before letters.
class TWordOrder {
public:
    TWordOrder();
    int Compare(const QString& a, const QString& b) const;
    QCollatorSortKey Key(const QString& text) const { return Collator.sortKey(text); }

private:
    QCollator Collator;
};
