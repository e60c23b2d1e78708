#pragma once

#include <filesystem>
#include <string>

// Paths compare the way the file system compares them: byte for byte where names are case-sensitive
// (Linux), without regard to letter case on Windows and macOS.
namespace PathCompare {

// Equal keys exactly when the paths name the same entry by that rule.
std::string Key(const std::string& path);

inline bool SamePath(const std::string& a, const std::string& b) { return a == b || Key(a) == Key(b); }

}  // namespace PathCompare

// Whether two paths name one file: the same path, or two names (links) of an existing file.
bool IsSameFile(const std::string& a, const std::string& b);

// The path made absolute against the current folder, its bytes otherwise as given.
std::string FullPath(const std::string& path);

// The path as the standard library names files: on Windows the bytes are UTF-8, which the library would
// otherwise read in the ANSI code page; elsewhere they are taken as they are.
std::filesystem::path FileSystemPath(const std::string& path);
std::string FromFileSystemPath(const std::filesystem::path& path);
