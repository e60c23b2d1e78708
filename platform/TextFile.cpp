#include "TextFile.h"

#include "Errors.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::function<int(TextFile::WriteStep)> writeFault;

// Whether the step may run; when the hook fails it, errno holds its error.
bool StepAllowed(TextFile::WriteStep step) {
    if (!writeFault) return true;
    const int error = writeFault(step);
    if (error != 0) errno = error;
    return error == 0;
}

std::string SystemReason(int error) { return std::strerror(error); }

AppError CannotCreate(const std::string& path, int error) {
    return AppError("Cannot create file \"" + path + "\". " + SystemReason(error));
}

// Where the bytes really go: a link is followed so that it stays a link.
std::string ResolvedTarget(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (realpath(path.c_str(), resolved) != nullptr) return resolved;
    }
    return path;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t NewFileMode(const std::string& target) {
    struct stat info {};
    if (stat(target.c_str(), &info) == 0) return info.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteFully(int fd, std::string_view content) {
    if (!StepAllowed(TextFile::WriteStep::Write)) return false;
    while (!content.empty()) {
        const ssize_t written = write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

namespace TextFile {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    struct stat info {};
    const bool isFolder = stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    if (!in || isFolder) {
        const int error = isFolder ? EISDIR : errno;
        throw AppError("Cannot open file \"" + path + "\". " + SystemReason(error ? error : ENOENT));
    }
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw AppError("Cannot open file \"" + path + "\". " + SystemReason(EIO));
    return content;
}

std::vector<std::string> SplitLines(std::string_view text, Nul nul) {
    const auto end = text.find('\0');
    if (nul == Nul::EndsText && end != std::string_view::npos) text = text.substr(0, end);
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(pos));
            break;
        }
        lines.emplace_back(text.substr(pos, end - pos));
        pos = end;
        if (pos < text.size() && text[pos] == '\r') ++pos;
        if (pos < text.size() && text[pos] == '\n') ++pos;
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    size_t size = 0;
    for (const auto& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void WriteAllSafely(const std::string& path, std::string_view content) {
    const std::string target = ResolvedTarget(path);
    struct stat info {};
    if (stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) throw CannotCreate(path, EISDIR);

    const std::string folder = FolderOf(target);
    std::string tempName = folder + "/.veltrom-save-XXXXXX";
    const int fd = StepAllowed(WriteStep::CreateTemporary) ? mkstemp(tempName.data()) : -1;
    if (fd < 0) throw CannotCreate(path, errno);

    const mode_t mode = NewFileMode(target);
    const bool written = WriteFully(fd, content) && StepAllowed(WriteStep::Sync) && fsync(fd) == 0;
    const int closeResult = close(fd);
    if (!written || closeResult != 0) {
        unlink(tempName.c_str());
        throw AppError("Stream write error");
    }
    chmod(tempName.c_str(), mode);
    if (!StepAllowed(WriteStep::Replace) || rename(tempName.c_str(), target.c_str()) != 0) {
        const int error = errno;
        unlink(tempName.c_str());
        throw CannotCreate(path, error);
    }
}

void SetWriteFault(std::function<int(WriteStep)> hook) { writeFault = std::move(hook); }

}  // namespace TextFile
