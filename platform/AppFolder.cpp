#include "AppFolder.h"

#include <climits>
#include <cstdlib>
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

std::string WithSeparator(const std::string& folder) { return folder.empty() || folder.back() == '/' ? folder : folder + '/'; }

std::string& ChosenSettingsFolder() {
    static std::string folder;
    return folder;
}
}  // namespace

std::string AppFolder() { return Folder(); }

void SetAppFolder(const std::string& folder) {
    Folder() = WithSeparator(folder);
    ChosenSettingsFolder().clear();
}

std::string SettingsFolder() { return ChosenSettingsFolder().empty() ? Folder() : ChosenSettingsFolder(); }

void SetSettingsFolder(const std::string& folder) { ChosenSettingsFolder() = WithSeparator(folder); }

bool FolderIsWritable(const std::string& folder) {
    std::string probe = WithSeparator(folder) + ".veltrom-probe-XXXXXX";
    const int fd = mkstemp(probe.data());
    if (fd < 0) return false;
    close(fd);
    unlink(probe.c_str());
    return true;
}
