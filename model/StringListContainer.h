#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

// An ordered list of texts, each with an attached object that the list owns.
// Deleting one entry hands its object to the caller; clearing the list releases all of them, front to back.
template <class T>
class TStringListContainer {
public:
    struct Entry {
        std::string Text;
        std::unique_ptr<T> Object;
    };

    TStringListContainer() = default;
    TStringListContainer(const TStringListContainer&) = delete;
    TStringListContainer& operator=(const TStringListContainer&) = delete;
    virtual ~TStringListContainer() { Clear(); }

    int Count() const { return static_cast<int>(Entries.size()); }
    const std::string& Text(int index) const { return Entries.at(static_cast<size_t>(index)).Text; }
    T* Object(int index) const { return Entries.at(static_cast<size_t>(index)).Object.get(); }

    void Append(std::string text, std::unique_ptr<T> object) {
        Entries.push_back(Entry{std::move(text), std::move(object)});
    }

    void Insert(int index, std::string text, std::unique_ptr<T> object) {
        Entries.insert(Entries.begin() + index, Entry{std::move(text), std::move(object)});
    }

    int IndexOfObject(const T* object) const {
        for (size_t i = 0; i < Entries.size(); ++i)
            if (Entries[i].Object.get() == object) return static_cast<int>(i);
        return -1;
    }

    std::unique_ptr<T> Delete(int index) {
        auto object = std::move(Entries.at(static_cast<size_t>(index)).Object);
        Entries.erase(Entries.begin() + index);
        return object;
    }

    // Puts the entries into the order given as old positions: entry k becomes the one that stood at order[k].
    void Rearrange(const std::vector<int>& order) {
        std::vector<Entry> arranged;
        arranged.reserve(Entries.size());
        for (int from : order) arranged.push_back(std::move(Entries.at(static_cast<size_t>(from))));
        Entries = std::move(arranged);
    }

    virtual void Clear() {
        for (auto& entry : Entries) entry.Object.reset();
        Entries.clear();
    }

private:
    std::vector<Entry> Entries;
};
