/*
 * Windows side of the folder helpers, with UTF-8 as the program's text and UTF-16 at system calls.
 * Wide and Narrow convert through the program's Decode and Encode. SystemMessage turns an error
 * code into readable text. ExecutableFolder and FolderIsWritable use these conversions around the
 * wide-character system calls.
 */
#include "AppFolder.h"
#include "AppFolderSystem.h"
#include "TextEncoding.h"
#include "WideText.h"

#include <windows.h>

#include <vector>

std::wstring Wide(const std::string& text) {
    const std::u16string wide = Decode(text, TTextEncoding::Utf8);
    // wchar_t is 16 bits on Windows, so code units copy one to one.
    return std::wstring(wide.begin(), wide.end());
}

std::string Narrow(const std::wstring& text) {
    // Text that cannot be encoded becomes empty rather than failing.
    return Encode(std::u16string(text.begin(), text.end()), TTextEncoding::Utf8).value_or(std::string());
}

std::string SystemMessage(unsigned long error) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // When FormatMessageW fails, length is 0 and the message stays empty.
    std::wstring message(buffer ? buffer : L"", length);
    LocalFree(buffer);
    // For example "Access is denied.\r\n" becomes "Access is denied", ready to be set into a
    // sentence.
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L'.'))
        message.pop_back();
    return message.empty() ? "Error " + std::to_string(error) : Narrow(message);
}

std::string ExecutableFolder() {
    std::vector<wchar_t> path(MAX_PATH);
    DWORD length;
    // A return equal to the buffer size means the name was cut off, so the buffer doubles (260,
    // 520, …) until it fits.
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) == path.size())
        path.resize(path.size() * 2);
    if (length == 0) return ".";
    const std::string executable = Narrow(std::wstring(path.data(), length));
    // Either separator is accepted and kept; a name without one gives an empty folder.
    return executable.substr(0, executable.find_last_of("\\/") + 1);
}

bool FolderIsWritable(const std::string& folder) {
    const std::string separator = folder.empty() || folder.back() == '\\' || folder.back() == '/' ? "" : "\\";
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The tick count plus the attempt number gives a new name on each try when a probe file
        // already exists.
        const std::string probe = folder + separator + ".veltrom-probe-" + std::to_string(GetTickCount64() + attempt);
        const HANDLE file = CreateFileW(Wide(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return true;
        }
        // Any other error, such as access denied or a missing folder, means not writable.
        if (GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    return false;
}
