#pragma once

#include <optional>
#include <string>

class TProject;

// Unsaved changes kept where a crash or a kill cannot take them: the project's text and the name of its
// file, in a folder of the user's own, never over the project file itself.
class TRecovery {
public:
    explicit TRecovery(const std::string& folder);

    // Writes the project as its file would hold it now. Text that no file could hold is left out.
    void Keep(const TProject& project);
    // After a save, a clean exit, or changes given up: nothing left to recover.
    void Drop();

    struct TPending {
        std::string FileName;  // empty for a project that was never saved
        std::string Text;
    };
    std::optional<TPending> Pending() const;

private:
    std::string TextPath, NamePath;
};
