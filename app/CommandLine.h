#pragma once

#include <optional>
#include <string>
#include <vector>

// What the command line asks for: the window with an optional project, the help, the version, or nothing
// at all because it holds an option the program does not know.
struct TCommandLine {
    enum class Action { Run, Help, Version, Error };
    Action What = Action::Run;
    // The first project named, its bytes as given; further ones are ignored.
    std::optional<std::string> Project;
    // The help or version text for standard output, or the error for standard error.
    std::string Text;
};

// `arguments` are the command line's arguments after the program's name. "--" ends the options.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);
