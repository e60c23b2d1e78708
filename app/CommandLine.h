#pragma once

#include <optional>
#include <string>
#include <vector>

// What the command line asks for: the window with an optional project, the help, the version, one of
// the commands for scripts, or nothing at all because it is wrong.
struct TCommandLine {
    enum class Action { Run, Help, Version, Error, Print, Export, Graph };
    Action What = Action::Run;
    // The first project named, its bytes as given; further ones are ignored. The project a script
    // command reads.
    std::optional<std::string> Project;
    // The help or version text for standard output, or the error for standard error.
    std::string Text;
    // Print: the category whose tab to print, as given.
    std::optional<std::string> Category;
    // Export and Graph: the file to write, its bytes as given, and what it holds, by its extension.
    std::string Output;
    enum class Format { Csv, Html, Svg, Dot };
    Format OutputFormat = Format::Csv;
    // Graph: the id of the task to draw.
    int32_t TaskId = 0;
};

// `arguments` are the command line's arguments after the program's name. "--" ends the options.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);
