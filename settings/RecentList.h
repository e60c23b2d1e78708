#pragma once

#include <string>
#include <vector>

// Paths of the projects closed most recently, newest first. Paths compare as the file system compares them.
class TRecentList {
public:
    static constexpr int kLimit = 8;

    int Count() const { return static_cast<int>(Entries.size()); }
    const std::string& operator[](int index) const { return Entries.at(static_cast<size_t>(index)); }

    // A missing file gives an empty list; an unreadable one fails with "Cannot open file ...".
    void LoadFromFile(const std::string& path);
    // Fails with "Cannot create file ..." or "Stream write error"; the old file then stays.
    void SaveToFile(const std::string& path) const;
    // Puts the path at the front; a new path trims the list to the limit. An empty path, or one holding a
    // line break, adds nothing.
    void Add(const std::string& path);
    // Drops the first entry equal to the path, if any.
    void Remove(const std::string& path);

private:
    int IndexOf(const std::string& path) const;

    std::vector<std::string> Entries;
};
