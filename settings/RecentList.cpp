/*
 * Keeps the recent-project list in memory and moves it to and from a text file with one path per
 * line. Loading keeps only the first line for each path key. Add and Remove find entries through
 * the path comparison, so a path already listed is moved rather than added twice.
 */
#include "RecentList.h"

#include "PathCompare.h"
#include "TextFile.h"

#include <unordered_set>

int TRecentList::IndexOf(const std::string& path) const {
    for (size_t i = 0; i < Entries.size(); ++i)
        if (PathCompare::SamePath(Entries[i], path)) return static_cast<int>(i);
    return -1;
}

void TRecentList::LoadFromFile(const std::string& path) {
    Entries.clear();
    if (!TextFile::Exists(path)) return;
    std::unordered_set<std::string> seen;
    for (auto& line : TextFile::SplitLines(TextFile::ReadAll(path)))
        if (seen.insert(PathCompare::Key(line)).second) Entries.push_back(std::move(line));
}

void TRecentList::SaveToFile(const std::string& path) const {
    TextFile::WriteAllSafely(path, TextFile::JoinLines(Entries));
}

void TRecentList::Add(const std::string& path) {
    // A line break would make the path two entries of the file.
    if (path.empty() || path.find_first_of("\r\n") != std::string::npos) return;
    const int existing = IndexOf(path);
    Entries.insert(Entries.begin(), path);
    // The insert pushed the old entry one place back, hence the +1. Moving an entry leaves the
    // count unchanged, so only a new path can pass the limit. For example, a ninth new path makes
    // 9 entries, and resize drops the oldest.
    if (existing >= 0) Entries.erase(Entries.begin() + existing + 1);
    else if (Entries.size() > kLimit) Entries.resize(kLimit);
}

void TRecentList::Remove(const std::string& path) {
    const int existing = IndexOf(path);
    if (existing >= 0) Entries.erase(Entries.begin() + existing);
}
