/*
 * Keeps a crash copy of a project as two files in one folder: its text and its file name. It
 * offers them back only when both files exist and both can be read.
 */
#include "Recovery.h"

#include "ClassProject.h"
#include "Errors.h"
#include "TextFile.h"

#include <cstdio>

TRecovery::TRecovery(const std::string& folder)
    : TextPath(folder + "/recovery.vtm"), NamePath(folder + "/recovery-file-name.txt") {}

void TRecovery::Keep(const TProject& project) {
    try {
        // The text is made before anything is written, so if making it throws, neither file
        // changes.
        const std::string text = project.ToFileText();
        TextFile::WriteAllSafely(NamePath, project.FileName);
        TextFile::WriteAllSafely(TextPath, text);
    } catch (const AppError&) {
        // A disk that takes no recovery file must not get in the way of the work itself.
    }
}

void TRecovery::Drop() {
    std::remove(TextPath.c_str());
    std::remove(NamePath.c_str());
}

std::optional<TRecovery::TPending> TRecovery::Pending() const {
    if (!TextFile::Exists(TextPath) || !TextFile::Exists(NamePath)) return std::nullopt;
    try {
        return TPending{TextFile::ReadAll(NamePath), TextFile::ReadAll(TextPath)};
    } catch (const AppError&) {
        return std::nullopt;
    }
}
