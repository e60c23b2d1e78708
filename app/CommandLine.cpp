/*
 * Turns the arguments after the program's name into one TCommandLine. A QCommandLineParser, fed
 * the arguments decoded with the local 8-bit codec, checks the options and supplies the help and
 * version texts. TRawArguments then reads the same arguments again as bytes, so the values and
 * positional arguments that are returned keep exactly the bytes given. ScriptCommand picks
 * --print, --export or --graph, checks how many further arguments each needs and picks the output
 * format from the file's extension. Each failure becomes an Error line whose text is ready for
 * standard error.
 */
#include "CommandLine.h"

#include "IntegerText.h"
#include "Version.h"

#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>
#include <cctype>

namespace {

// The options whose value TRawArguments keeps; it accepts both "--name value" and "--name=value"
// for each of them.
const char* const kValueOptions[] = {"print", "export", "graph", "category"};

// The command line's own bytes, sorted into option values and the rest: the parser reads arguments as
// text, and paths must keep their bytes.
struct TRawArguments {
    std::vector<std::pair<std::string, std::string>> Values;  // option name, value
    std::vector<std::string> Positional;

    // An argument shorter than two characters or not starting with '-' is positional, so a lone
    // "-" is a file name; after "--" every argument is positional. Other options, such as --help,
    // are dropped here because the Qt parser has already dealt with them.
    explicit TRawArguments(const std::vector<std::string>& arguments) {
        bool optionsEnded = false;
        for (size_t i = 0; i < arguments.size(); ++i) {
            const std::string& argument = arguments[i];
            if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
                Positional.push_back(argument);
            } else if (argument == "--") {
                optionsEnded = true;
            } else {
                // Any number of leading dashes is stripped, so "-print" and "--print" both give
                // "print".
                const std::string name = argument.substr(argument.find_first_not_of('-'));
                for (const char* option : kValueOptions) {
                    // The value is taken with ++i so it is not also read as positional. For
                    // example, "--export a.vtm out.csv" gives Values {export, a.vtm} and
                    // Positional {out.csv}, and "--print=a.vtm" gives Values {print, a.vtm}.
                    if (name == option && i + 1 < arguments.size()) Values.emplace_back(option, arguments[++i]);
                    else if (name.rfind(std::string(option) + "=", 0) == 0)
                        Values.emplace_back(option, name.substr(std::string(option).size() + 1));
                }
            }
        }
    }
    // Returns the first value given for the option; a repeated option's later values are ignored.
    std::optional<std::string> Value(const char* option) const {
        for (const auto& [name, value] : Values)
            if (name == option) return value;
        return std::nullopt;
    }
};

// Only the path's characters are lowered before comparing, so "OUT.CSV" matches ".csv"; the suffix
// must already be in lower case.
bool EndsWith(const std::string& path, const std::string& suffix) {
    if (path.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), path.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// main writes this text to standard error and exits with 2.
TCommandLine Error(const std::string& message) {
    TCommandLine line;
    line.What = TCommandLine::Action::Error;
    line.Text = "veltrom: " + message + "\nTry 'veltrom --help' for more.\n";
    return line;
}

// The commands for scripts: one of them, with the arguments it needs.
TCommandLine ScriptCommand(const TRawArguments& raw, int commands) {
    // The count comes from the Qt parser's isSet, so repeating one option, such as --print twice,
    // still counts as one command.
    if (commands > 1) return Error("Give only one of --print, --export and --graph.");
    TCommandLine line;
    // --print takes its project as the option's value and allows no positional argument.
    if (const auto file = raw.Value("print")) {
        if (!raw.Positional.empty()) return Error("--print takes no further file.");
        line.What = TCommandLine::Action::Print;
        line.Project = file;
        line.Category = raw.Value("category");
        return line;
    }
    // Checked before --export and --graph, so --category with either of them is refused.
    if (raw.Value("category")) return Error("--category goes with --print.");
    if (const auto file = raw.Value("export")) {
        // With --export the project is the option's value and the single positional argument is
        // the file to write.
        if (raw.Positional.size() != 1) return Error("--export needs the project and one file to write.");
        line.Output = raw.Positional[0];
        if (EndsWith(line.Output, ".csv")) line.OutputFormat = TCommandLine::Format::Csv;
        else if (EndsWith(line.Output, ".html") || EndsWith(line.Output, ".htm")) line.OutputFormat = TCommandLine::Format::Html;
        else return Error("The file to write must end in .csv or .html.");
        line.What = TCommandLine::Action::Export;
        line.Project = file;
        return line;
    }
    // Reaching this point means --graph is the one command given.
    const auto file = raw.Value("graph");
    if (raw.Positional.size() != 2) return Error("--graph needs the project, a task's ID and one file to write.");
    // Positional arguments are read in the order ID, then output. For example, "--graph p.vtm 42
    // out.svg" gives TaskId 42, Output "out.svg" and Format Svg.
    const auto id = TryStrToInt(raw.Positional[0]);
    if (!id) return Error("'" + raw.Positional[0] + "' is not a task's ID.");
    line.Output = raw.Positional[1];
    if (EndsWith(line.Output, ".svg")) line.OutputFormat = TCommandLine::Format::Svg;
    else if (EndsWith(line.Output, ".dot") || EndsWith(line.Output, ".gv")) line.OutputFormat = TCommandLine::Format::Dot;
    else return Error("The file to write must end in .svg or .dot.");
    line.What = TCommandLine::Action::Graph;
    line.Project = file;
    line.TaskId = *id;
    return line;
}

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A to-do manager: tasks with priorities, categories, milestones and dependencies.\n\n"
        "Without an option it opens the window. The options --print, --export and --graph read a project\n"
        "for scripts and never change it; they need no display, write errors to standard error and exit\n"
        "with 1 when they fail."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption print(QStringLiteral("print"),
                                   QStringLiteral("Write the tasks of <project> in display order with their "
                                                  "figures to standard output, one tab-separated line each."),
                                   QStringLiteral("project"));
    const QCommandLineOption category(QStringLiteral("category"),
                                      QStringLiteral("With --print: only the tasks listed under this tab."),
                                      QStringLiteral("name"));
    const QCommandLineOption exportTo(QStringLiteral("export"),
                                      QStringLiteral("Write <project> to a file: CSV for OUT.csv, a web page "
                                                     "for OUT.html. Usage: --export <project> OUT"),
                                      QStringLiteral("project"));
    const QCommandLineOption graph(QStringLiteral("graph"),
                                   QStringLiteral("Draw the dependencies of the task with this ID: an image for "
                                                  "OUT.svg, a Graphviz graph for OUT.dot. Usage: --graph "
                                                  "<project> TASK-ID OUT"),
                                   QStringLiteral("project"));
    parser.addOptions({print, category, exportTo, graph});
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("A project file (.vtm) to open."),
                                 QStringLiteral("[project]"));
    QStringList words{QStringLiteral("veltrom")};
    // The program's name goes first because QCommandLineParser::parse treats the first word as the
    // executable and skips it.
    for (const std::string& argument : arguments) words << QString::fromLocal8Bit(argument.data(), qsizetype(argument.size()));

    TCommandLine line;
    // Unknown options and missing option values fail here, before any raw reading.
    if (!parser.parse(words)) return Error(parser.errorText().toStdString());
    if (parser.isSet(help)) {
        line.What = TCommandLine::Action::Help;
        // Without an application object yet, the parser cannot know the program's name.
        line.Text = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("veltrom")).toStdString();
        return line;
    }
    if (parser.isSet(version)) {
        line.What = TCommandLine::Action::Version;
        line.Text = std::string(kAppTitle) + " " + kVersion + "\n";
        return line;
    }
    // The arguments are reread as bytes only after the Qt parser has accepted them.
    const TRawArguments raw(arguments);
    // Each bool adds 0 or 1, so this counts how many different script commands were given.
    const int commands = parser.isSet(print) + parser.isSet(exportTo) + parser.isSet(graph);
    if (commands > 0) return ScriptCommand(raw, commands);
    if (parser.isSet(category)) return Error("--category goes with --print.");
    // Only the first positional argument is kept for the window; any others are ignored.
    if (!raw.Positional.empty()) line.Project = raw.Positional.front();
    return line;
}
