/*
 * Path helpers: a comparison key for each platform, conversion between UTF-8 strings and
 * std::filesystem paths, absolute normalised paths, and a test for two names reaching the same
 * file.
 */
#include "PathCompare.h"

#include <system_error>

#ifdef _WIN32
#include "TextEncoding.h"

#include <windows.h>
#endif

namespace PathCompare {

std::string Key(const std::string& path) {
#if defined(_WIN32)
    // NTFS matches names through an upper-case table; the invariant upper case is its closest twin.
    std::u16string text = Decode(path, TTextEncoding::Utf8);
    // The text is upper-cased in place, so the output has the same length as the input.
    if (!text.empty())
        LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, reinterpret_cast<LPCWSTR>(text.data()),
                      static_cast<int>(text.size()), reinterpret_cast<LPWSTR>(text.data()),
                      static_cast<int>(text.size()), nullptr, nullptr, 0);
    return *Encode(text, TTextEncoding::Utf8);
#elif defined(__APPLE__)
    std::string key = path;
    // Only ASCII letters are folded here.
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
#else
    // Other systems compare names by case, so the key is the path unchanged.
    return path;
#endif
}

}  // namespace PathCompare

std::filesystem::path FileSystemPath(const std::string& path) {
#ifdef _WIN32
    // A narrow string would be read in the active code page; going through u8string keeps the
    // bytes as UTF-8.
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
#else
    return std::filesystem::path(path);
#endif
}

std::string FromFileSystemPath(const std::filesystem::path& path) {
#ifdef _WIN32
    const std::u8string bytes = path.u8string();
    return std::string(bytes.begin(), bytes.end());
#else
    return path.string();
#endif
}

std::string FullPath(const std::string& path) {
    if (path.empty()) return path;
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(FileSystemPath(path), error);
    // On failure the path comes back as given; lexically_normal removes "." and "dir/.." parts.
    return error ? path : FromFileSystemPath(full.lexically_normal());
}

bool IsSameFile(const std::string& a, const std::string& b) {
    std::error_code ignored;
    // The texts are compared first; equivalent then asks the file system, and any error it meets,
    // such as a missing file, counts as different.
    return PathCompare::SamePath(FullPath(a), FullPath(b)) ||
           std::filesystem::equivalent(FileSystemPath(a), FileSystemPath(b), ignored);
}
