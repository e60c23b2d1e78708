#include "PathCompare.h"

#include <filesystem>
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
    if (!text.empty())
        LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, reinterpret_cast<LPCWSTR>(text.data()),
                      static_cast<int>(text.size()), reinterpret_cast<LPWSTR>(text.data()),
                      static_cast<int>(text.size()), nullptr, nullptr, 0);
    return *Encode(text, TTextEncoding::Utf8);
#elif defined(__APPLE__)
    std::string key = path;
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
#else
    return path;
#endif
}

}  // namespace PathCompare

std::string FullPath(const std::string& path) {
    if (path.empty()) return path;
    std::error_code error;
#ifdef _WIN32
    // The path's bytes are UTF-8; the library would read them in the ANSI code page.
    const std::u8string bytes(path.begin(), path.end());
    const std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(bytes), error);
    if (error) return path;
    const std::u8string normal = full.lexically_normal().u8string();
    return std::string(normal.begin(), normal.end());
#else
    const std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(path), error);
    return error ? path : full.lexically_normal().string();
#endif
}
