#include "RecentList.h"

#include "TextCompare.h"
#include "TextFile.h"

#include <sys/stat.h>

int TRecentList::IndexOf(const std::string& path) const {
    for (size_t i = 0; i < Entries.size(); ++i)
        if (TextCompare::SameText(Entries[i], path)) return static_cast<int>(i);
    return -1;
}

void TRecentList::LoadFromFile(const std::string& path) {
    Entries.clear();
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return;
    for (auto& line : TextFile::SplitLines(TextFile::ReadAll(path)))
        if (IndexOf(line) < 0) Entries.push_back(std::move(line));
}

void TRecentList::SaveToFile(const std::string& path) const {
    TextFile::WriteAllSafely(path, TextFile::JoinLines(Entries));
}

void TRecentList::Add(const std::string& path) {
    if (path.empty()) return;
    const int existing = IndexOf(path);
    Entries.insert(Entries.begin(), path);
    if (existing >= 0) Entries.erase(Entries.begin() + existing + 1);
    else if (Entries.size() > kLimit) Entries.resize(kLimit);
}

void TRecentList::Remove(const std::string& path) {
    const int existing = IndexOf(path);
    if (existing >= 0) Entries.erase(Entries.begin() + existing);
}
