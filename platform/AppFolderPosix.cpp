/*
 * POSIX side of the folder helpers: the executable's folder is read from /proc/self/exe, and
 * writability is tested by creating and removing a uniquely named file.
 */
#include "AppFolder.h"
#include "AppFolderSystem.h"

#include <climits>
#include <cstdlib>
#include <unistd.h>

std::string ExecutableFolder() {
    char path[PATH_MAX];
    // readlink does not terminate the text, so its length builds the string.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return ".";
    const std::string executable(path, static_cast<size_t>(length));
    // The trailing '/' is kept: "/usr/bin/app" gives "/usr/bin/"; with no '/', npos + 1 is 0 and
    // the result is empty.
    return executable.substr(0, executable.find_last_of('/') + 1);
}

bool FolderIsWritable(const std::string& folder) {
    std::string probe = folder + (folder.empty() || folder.back() == '/' ? "" : "/") + ".veltrom-probe-XXXXXX";
    // mkstemp fills in the XXXXXX and creates the file exclusively; any failure, including a
    // missing folder, counts as not writable.
    const int fd = mkstemp(probe.data());
    if (fd < 0) return false;
    close(fd);
    unlink(probe.c_str());
    return true;
}
