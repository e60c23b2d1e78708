/*
 * Keeps the application folder and an optional settings folder in function-local statics, each
 * made to end in a separator. The application folder starts as the executable's folder. Setting it
 * clears any chosen settings folder, so SettingsFolder falls back to it until SetSettingsFolder is
 * called again.
 */
#include "AppFolder.h"

#include "AppFolderSystem.h"

namespace {

bool EndsInSeparator(const std::string& folder) {
    return !folder.empty() && (folder.back() == '/' || folder.back() == kPathSeparator);
}

std::string WithSeparator(const std::string& folder) {
    // An empty folder stays empty rather than becoming a root separator.
    return folder.empty() || EndsInSeparator(folder) ? folder : folder + kPathSeparator;
}

std::string& Folder() {
    static std::string folder = WithSeparator(ExecutableFolder());
    return folder;
}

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

// An empty chosen folder means none was chosen, so SetSettingsFolder("") also restores the
// fallback.
std::string SettingsFolder() { return ChosenSettingsFolder().empty() ? Folder() : ChosenSettingsFolder(); }

void SetSettingsFolder(const std::string& folder) { ChosenSettingsFolder() = WithSeparator(folder); }
