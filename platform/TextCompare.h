#pragma once

#include <string>

// Comparisons of 8-bit texts in the system code page under the user's locale rules.
namespace TextCompare {

// Equal when letter case is ignored.
bool SameText(const std::string& a, const std::string& b);

// Case-insensitive locale order; 0 exactly when SameText holds.
int CompareText(const std::string& a, const std::string& b);

}  // namespace TextCompare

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
