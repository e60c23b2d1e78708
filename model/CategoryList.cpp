/*
 * Finds, adds, inserts and deletes category names in one vector. In sorted mode, lookups and
 * insertions use binary search with a case-insensitive comparison in the list's encoding. In
 * unsorted mode, lookups scan linearly and insertions go where they are asked to.
 */
#include "CategoryList.h"

#include "TextCompare.h"

#include <algorithm>
#include <stdexcept>

namespace {
// This comparator must order names the same way Items is kept sorted, or lower_bound lands in the
// wrong place.
auto LowerBound(const std::vector<std::string>& items, const std::string& name, TTextEncoding encoding) {
    return std::lower_bound(items.begin(), items.end(), name, [encoding](const std::string& a, const std::string& b) {
        return TextCompare::CompareText(a, b, encoding) < 0;
    });
}
}  // namespace

int TCategoryList::IndexOf(const std::string& name) const {
    if (Sorted) {
        const auto it = LowerBound(Items, name, TextEncoding);
        // lower_bound gives the first name not less than `name`; it is a hit only if SameText also
        // matches it.
        return it != Items.end() && TextCompare::SameText(*it, name, TextEncoding) ? static_cast<int>(it - Items.begin())
                                                                                   : -1;
    }
    for (size_t i = 0; i < Items.size(); ++i)
        if (TextCompare::SameText(Items[i], name, TextEncoding)) return static_cast<int>(i);
    return -1;
}

void TCategoryList::Add(const std::string& name) {
    if (!Sorted) {
        Items.push_back(name);
        return;
    }
    const auto it = LowerBound(Items, name, TextEncoding);
    // A name already present under any letter case is ignored in sorted mode; unsorted Add appends
    // even a duplicate.
    if (it != Items.end() && TextCompare::SameText(*it, name, TextEncoding)) return;
    Items.insert(it, name);
}

void TCategoryList::Insert(int index, const std::string& name) {
    // An insertion at a chosen index could break the order, so it is refused in sorted mode.
    if (Sorted) throw std::logic_error("Cannot insert into a sorted category list");
    Items.insert(Items.begin() + index, name);
}

void TCategoryList::Delete(int index) { Items.erase(Items.begin() + index); }
