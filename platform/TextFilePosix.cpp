/*
 * Reads and writes files through POSIX calls. WriteAllSafely follows a link to its target and
 * refuses folders and files the user may not write. It then writes into an mkstemp file in the
 * same folder, fsyncs and closes it, gives it the target's mode, and renames it over the target.
 * Only after that does it sweep out old leftover temporaries. When the folder forbids new files,
 * an existing target is rewritten in place instead. Each step asks StepAllowed first, so a test
 * can fail any step with a chosen errno.
 */
#include "TextFile.h"

#include "Errors.h"
#include "TextFileFault.h"
#include "PathCompare.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the step may run; when a test fails it, errno holds its error.
bool StepAllowed(TextFile::WriteStep step) {
    const int error = TextFile::InjectedFault(step);
    // Callers read errno for the reason, so an injected fault must look like a real one.
    if (error != 0) errno = error;
    return error == 0;
}

std::string SystemReason(int error) { return std::strerror(error); }

AppError CannotCreate(const std::string& path, int error) {
    return AppError("Cannot create file \"" + FullPath(path) + "\". " + SystemReason(error));
}

// Where the bytes really go: a link is followed so that it stays a link.
std::string ResolvedTarget(const std::string& path) {
    struct stat info {};
    // realpath resolves the whole chain of links. When it fails, the link's own path is used.
    if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (realpath(path.c_str(), resolved) != nullptr) return resolved;
    }
    return path;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // "a/b" gives "a", "/x" gives "/", and a bare "x" gives ".". NameOf gets the bare name because
    // npos + 1 wraps to 0.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// Removes temporary files an interrupted save of the same target left behind. Only those older than an
// hour: a younger one may belong to a save still running in another instance.
void RemoveLeftovers(const std::string& target) {
    const std::string folder = FolderOf(target), prefix = TextFile::TemporaryPrefix(NameOf(target));
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    const time_t anHourAgo = time(nullptr) - 3600;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        // Exactly six characters must follow the prefix, the length mkstemp fills in.
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string path = folder + "/" + name;
        struct stat info {};
        // lstat keeps links from being followed; only regular files are removed.
        if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_mtime < anHourAgo) unlink(path.c_str());
    }
    closedir(dir);
}

mode_t NewFileMode(const std::string& target) {
    struct stat info {};
    // The target keeps all of its permission bits, special bits included.
    if (stat(target.c_str(), &info) == 0) return info.st_mode & 07777;
    // umask can only be read by setting it, so it is set to 0 and restored at once.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteFully(int fd, std::string_view content) {
    if (!StepAllowed(TextFile::WriteStep::Write)) return false;
    while (!content.empty()) {
        const ssize_t written = write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        // A write that returns 0 would loop forever, so it counts as a failure; the errno of a
        // failed write stays for the caller.
        if (written <= 0) return false;
        content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

void WriteInPlace(const std::string& path, const std::string& target, std::string_view content) {
    // There is no O_CREAT, so only an existing file is opened.
    const int fd = open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) throw CannotCreate(path, errno);
    const bool written = WriteFully(fd, content) && StepAllowed(TextFile::WriteStep::Sync) && fsync(fd) == 0;
    if (close(fd) != 0 || !written) throw AppError("Stream write error");
}

}  // namespace

namespace TextFile {

bool Exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

std::string ReadAll(const std::string& path) {
    auto failure = [&](int error) {
        return AppError("Cannot open file \"" + FullPath(path) + "\". " + SystemReason(error));
    };
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw failure(errno);
    struct stat info {};
    if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        // If fstat failed, info stays zeroed, S_ISDIR is false, and errno carries the reason.
        const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        close(fd);
        throw failure(error);
    }
    std::string content;
    size_t filled = 0;
    // One byte more than the size means a file that did not grow ends with a read of 0 and no
    // resize. A 100-byte file gets 101 bytes: the first read returns 100 and the second returns 0.
    // Files without a size (pipes) start at 64 KiB and double.
    content.resize(S_ISREG(info.st_mode) ? static_cast<size_t>(info.st_size) + 1 : 65536);
    while (true) {
        if (filled == content.size()) content.resize(content.size() * 2);
        const ssize_t got = read(fd, content.data() + filled, content.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            close(fd);
            throw failure(error);
        }
        if (got == 0) break;
        filled += static_cast<size_t>(got);
    }
    close(fd);
    content.resize(filled);
    return content;
}

void WriteAllSafely(const std::string& path, std::string_view content) {
    const std::string target = ResolvedTarget(path);
    struct stat info {};
    const bool exists = stat(target.c_str(), &info) == 0;
    // Checked before anything is created, so a folder name fails with EISDIR.
    if (exists && S_ISDIR(info.st_mode)) throw CannotCreate(path, EISDIR);
    // Replacing a file through a new one would get round its own write protection.
    if (exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) throw CannotCreate(path, errno);

    // The temporary sits in the target's folder because rename replaces a file only within one
    // file system. mkstemp rewrites the trailing XXXXXX in place, hence the mutable buffer.
    std::string tempName = FolderOf(target) + "/" + TemporaryPrefix(NameOf(target)) + "XXXXXX";
    // An injected fault skips mkstemp; StepAllowed has already set errno.
    const int fd = StepAllowed(WriteStep::CreateTemporary) ? mkstemp(tempName.data()) : -1;
    if (fd < 0) {
        const int error = errno;
        // A folder where no new file may be made can still hold a file the user may write: write it in place.
        if (exists && (error == EACCES || error == EPERM)) return WriteInPlace(path, target, content);
        throw CannotCreate(path, error);
    }

    const mode_t mode = NewFileMode(target);
    const bool written = WriteFully(fd, content) && StepAllowed(WriteStep::Sync) && fsync(fd) == 0;
    // Close runs even after a failed write, and its own failure also counts, since some errors
    // surface only on close.
    const int closeResult = close(fd);
    if (!written || closeResult != 0) {
        unlink(tempName.c_str());
        throw AppError("Stream write error");
    }
    // mkstemp creates the file as 0600, so without this a new or replaced file would lose its
    // usual permissions.
    chmod(tempName.c_str(), mode);
    // Rename swaps the target for the complete temporary in one step, so readers see either the
    // old file or the new one.
    if (!StepAllowed(WriteStep::Replace) || rename(tempName.c_str(), target.c_str()) != 0) {
        const int error = errno;
        unlink(tempName.c_str());
        throw CannotCreate(path, error);
    }
    // Runs only after a successful save; this save's temporary is already gone by then.
    RemoveLeftovers(target);
}

}  // namespace TextFile
