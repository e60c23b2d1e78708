#include "AppFolder.h"
#include "ClassOptions.h"
#include "CommandLine.h"
#include "Dialogs.h"
#include "FormMain.h"
#include "FormOptions.h"
#include "FormTask.h"
#include "ScriptCommands.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QStandardPaths>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Beside the executable when that folder may be written (a portable copy); otherwise, as for an installed
// program, in the user's configuration folder.
void ChooseSettingsFolder() {
    if (FolderIsWritable(AppFolder())) return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(folder);
    SetSettingsFolder(QFile::encodeName(folder).toStdString());
}

}  // namespace

int main(int argc, char* argv[]) {
    // Taken before Qt sees the command line, so that a project's path reaches us as it was given.
    const TCommandLine commandLine = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (commandLine.What) {
        case TCommandLine::Action::Help:
        case TCommandLine::Action::Version: std::fputs(commandLine.Text.c_str(), stdout); return 0;
        case TCommandLine::Action::Error: std::fputs(commandLine.Text.c_str(), stderr); return 2;
        default: break;
    }
    QApplication::setApplicationName(QStringLiteral("veltrom"));  // names the user's configuration folder
    ChooseSettingsFolder();
    // The options are in force before any window exists, and the order of tasks for scripts follows them.
    InitializeOptions();
    if (commandLine.What != TCommandLine::Action::Run) return RunScriptCommand(commandLine, std::cout, std::cerr);

    QApplication application(argc, argv);
    Q_INIT_RESOURCE(resources);  // the icon, kept in the window library
    QIcon icon;  // the theme's (an installed program's) first, else the program's own
    icon.addFile(QStringLiteral(":/veltrom-32.png"));
    icon.addFile(QStringLiteral(":/veltrom-256.png"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("veltrom"), icon));

    std::vector<std::string> project;
    if (commandLine.Project) project.push_back(*commandLine.Project);
    TfrmMain frmMain(project);
    TfrmTask frmTask(&frmMain);
    TfrmOptions frmOptions(&frmMain);
    frmMain.UseEditors(&frmTask, &frmOptions);
    frmMain.show();
    return QApplication::exec();
}
