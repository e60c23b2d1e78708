#include "AppFolder.h"

#include <climits>
#include <unistd.h>

namespace {
std::string& Folder() {
    static std::string folder = [] {
        char path[PATH_MAX];
        const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
        if (length <= 0) return std::string("./");
        const std::string executable(path, static_cast<size_t>(length));
        return executable.substr(0, executable.find_last_of('/') + 1);
    }();
    return folder;
}
}  // namespace

std::string AppFolder() { return Folder(); }

void SetAppFolder(const std::string& folder) {
    Folder() = folder.empty() || folder.back() == '/' ? folder : folder + '/';
}
