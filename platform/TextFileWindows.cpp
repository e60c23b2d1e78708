// Files on Windows: wide-character paths, a replace that keeps the target's attributes and security, and
// writes that reach the disk before the target is replaced.
#include "TextFile.h"

#include "Errors.h"
#include "PathCompare.h"
#include "TextFileFault.h"
#include "WideText.h"

#include <windows.h>

namespace {

// Whether the step may run; when a test fails it, the thread's last error holds its error.
bool StepAllowed(TextFile::WriteStep step) {
    const int error = TextFile::InjectedFault(step);
    // Callers read GetLastError for the reason, so an injected fault looks like a real one.
    if (error != 0) SetLastError(static_cast<DWORD>(error));
    return error == 0;
}

AppError CannotOpen(const std::string& path, DWORD error) {
    return AppError("Cannot open file \"" + FullPath(path) + "\". " + SystemMessage(error));
}

AppError CannotCreate(const std::string& path, DWORD error) {
    return AppError("Cannot create file \"" + FullPath(path) + "\". " + SystemMessage(error));
}

std::string FolderOf(const std::string& path) {
    // Both separators are accepted: "C:\a\b.txt" gives "C:\a", and a bare name gives ".".
    const auto slash = path.find_last_of("\\/");
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }

bool WriteFully(HANDLE file, std::string_view content) {
    if (!StepAllowed(TextFile::WriteStep::Write)) return false;
    while (!content.empty()) {
        // WriteFile takes a DWORD length, so content goes in chunks of at most 1 GiB. A write of 0
        // bytes counts as a failure so the loop cannot spin.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(content.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, content.data(), chunk, &written, nullptr) || written == 0) return false;
        content.remove_prefix(written);
    }
    return true;
}

// Writes, then makes sure the bytes are on the disk; closes the file either way.
bool WriteAndFlush(HANDLE file, std::string_view content) {
    const bool written = WriteFully(file, content) && StepAllowed(TextFile::WriteStep::Sync) && FlushFileBuffers(file);
    // The error is saved and restored because CloseHandle may overwrite the thread's last error.
    const DWORD error = GetLastError();
    CloseHandle(file);
    SetLastError(error);
    return written;
}

void WriteInPlace(const std::string& path, std::string_view content) {
    // TRUNCATE_EXISTING opens only a file that already exists, and share mode 0 keeps others from
    // opening it during the write.
    const HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw CannotCreate(path, GetLastError());
    if (!WriteAndFlush(file, content)) throw AppError("Stream write error");
}

bool OlderThanAnHour(const FILETIME& written) {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME& t) { return (uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    // FILETIME counts 100-nanosecond intervals, so an hour is 3600 × 10,000,000 ticks.
    return ticks(now) - ticks(written) > 3600ull * 10000000ull;
}

// Removes temporary files an interrupted save of the same target left behind, once they are an hour old.
void RemoveLeftovers(const std::string& target) {
    const std::string folder = FolderOf(target), prefix = TextFile::TemporaryPrefix(NameOf(target));
    WIN32_FIND_DATAW found;
    // The wildcard matches any length after the prefix, so the length check below narrows it to
    // the six characters a save appends.
    const HANDLE search = FindFirstFileW(Wide(folder + "\\" + prefix + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = Narrow(found.cFileName);
        if (name.size() == prefix.size() + 6 && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            OlderThanAnHour(found.ftLastWriteTime))
            DeleteFileW(Wide(folder + "\\" + name).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

}  // namespace

namespace TextFile {

bool Exists(const std::string& path) { return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string ReadAll(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    // Checked first so that a folder is reported as ERROR_DIRECTORY rather than by the error that
    // opening it would give.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        throw CannotOpen(path, ERROR_DIRECTORY);
    // Other programs may keep the file open for reading and writing while it is read.
    const HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw CannotOpen(path, GetLastError());
    std::string content;
    LARGE_INTEGER size{};
    // As on POSIX, one spare byte lets the final read of 0 come without a resize; when the size is
    // unknown, the buffer starts at 64 KiB.
    content.resize(GetFileSizeEx(file, &size) ? static_cast<size_t>(size.QuadPart) + 1 : 65536);
    size_t filled = 0;
    while (true) {
        if (filled == content.size()) content.resize(content.size() * 2);
        DWORD got = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<size_t>(content.size() - filled, 1u << 30));
        if (!ReadFile(file, content.data() + filled, wanted, &got, nullptr)) {
            const DWORD error = GetLastError();
            CloseHandle(file);
            throw CannotOpen(path, error);
        }
        if (got == 0) break;
        filled += got;
    }
    CloseHandle(file);
    content.resize(filled);
    return content;
}

void WriteAllSafely(const std::string& path, std::string_view content) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    // Checked before anything is created, so a folder name fails with ERROR_DIRECTORY.
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) throw CannotCreate(path, ERROR_DIRECTORY);
    // Replacing a read-only file through a new one would get round its own protection.
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) throw CannotCreate(path, ERROR_ACCESS_DENIED);

    // The temporary goes in the target's own folder, next to the file it will replace.
    const std::string prefix = FolderOf(path) + "\\" + TextFile::TemporaryPrefix(NameOf(path));
    std::string temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    DWORD error = ERROR_SUCCESS;
    if (StepAllowed(WriteStep::CreateTemporary)) {
        static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
            // Each attempt mixes the tick count with the attempt number by multiplication. Six
            // base-36 digits are then taken from the seed, its remainder by 36 picking each
            // letter.
            uint64_t seed = GetTickCount64() * 6364136223846793005ull + uint64_t(attempt) * 1442695040888963407ull;
            temporary = prefix;
            for (int k = 0; k < 6; ++k, seed /= 36) temporary += kLetters[seed % 36];
            file = CreateFileW(Wide(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
            error = GetLastError();
            // CREATE_NEW fails with ERROR_FILE_EXISTS when the name is taken, and only that error
            // tries another name. After 100 taken names, that error is thrown.
            if (file == INVALID_HANDLE_VALUE && error != ERROR_FILE_EXISTS) break;
        }
    } else {
        // StepAllowed has set the injected error as the last error.
        error = GetLastError();
    }
    if (file == INVALID_HANDLE_VALUE) {
        // A folder where no new file may be made can still hold a file the user may write: write it in place.
        if (exists && error == ERROR_ACCESS_DENIED) return WriteInPlace(path, content);
        throw CannotCreate(path, error);
    }
    // WriteAndFlush has closed the handle, so the temporary can be deleted.
    if (!WriteAndFlush(file, content)) {
        DeleteFileW(Wide(temporary).c_str());
        throw AppError("Stream write error");
    }
    // An existing target is swapped with ReplaceFileW. A new one is moved into place with
    // write-through, so the move is on disk before the call returns; MOVEFILE_REPLACE_EXISTING
    // covers a file that appeared in the meantime.
    const bool replaced =
        StepAllowed(WriteStep::Replace) &&
        (exists ? ReplaceFileW(Wide(path).c_str(), Wide(temporary).c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                               nullptr, nullptr)
                : MoveFileExW(Wide(temporary).c_str(), Wide(path).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    if (!replaced) {
        error = GetLastError();
        DeleteFileW(Wide(temporary).c_str());
        throw CannotCreate(path, error);
    }
    // Runs only after a successful replace, so this save's temporary is already gone.
    RemoveLeftovers(path);
}

}  // namespace TextFile
