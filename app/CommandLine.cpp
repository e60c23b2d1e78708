#include "CommandLine.h"

#include "Version.h"

#include <QCommandLineParser>
#include <QStringList>

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A to-do manager: tasks with priorities, categories, milestones and dependencies."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("A project file (.vtm) to open."),
                                 QStringLiteral("[project]"));
    QStringList words{QStringLiteral("veltrom")};
    for (const std::string& argument : arguments) words << QString::fromLocal8Bit(argument.data(), qsizetype(argument.size()));

    TCommandLine line;
    if (!parser.parse(words)) {
        line.What = TCommandLine::Action::Error;
        line.Text = "veltrom: " + parser.errorText().toStdString() + "\nTry 'veltrom --help' for more.\n";
        return line;
    }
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
    // The project's bytes come from the arguments themselves, not from their decoded form: the first one
    // that is not an option, or the first after "--".
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && argument.size() > 1 && argument[0] == '-') continue;
        line.Project = argument;
        break;
    }
    return line;
}
