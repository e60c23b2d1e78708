#pragma once

#include "TextEncoding.h"

#include <string>
#include <vector>

// Category names, compared without regard to letter case by the user's locale, read in the project's
// text encoding.
// Sorted mode keeps the names in order and ignores a name already present; once switched to
// unsorted mode (never back) names are appended as they come.
class TCategoryList {
public:
    TCategoryList() : Items{"Main"} {}

    int Count() const { return static_cast<int>(Items.size()); }
    const std::string& operator[](int index) const { return Items.at(static_cast<size_t>(index)); }
    bool IsSorted() const { return Sorted; }

    int IndexOf(const std::string& name) const;  // -1 when absent
    void Add(const std::string& name);
    void Insert(int index, const std::string& name);  // unsorted mode only
    void Delete(int index);
    void SwitchToUnsorted() { Sorted = false; }
    TTextEncoding Encoding() const { return TextEncoding; }
    void SetEncoding(TTextEncoding encoding) { TextEncoding = encoding; }

private:
    std::vector<std::string> Items;
    bool Sorted = true;
    TTextEncoding TextEncoding = TTextEncoding::Utf8;
};
