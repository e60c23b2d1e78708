#include "ClassOptions.h"
#include "Dialogs.h"
#include "FormMain.h"
#include "FormOptions.h"
#include "FormTask.h"

#include <QApplication>

#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    // The options are in force before any window exists.
    InitializeOptions();
    // Taken before Qt sees the command line, so that a project's path reaches us as it was given.
    const std::vector<std::string> arguments(argv + 1, argv + argc);

    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kAppTitle));

    TfrmMain frmMain(arguments);
    TfrmTask frmTask(&frmMain);
    TfrmOptions frmOptions(&frmMain);
    frmMain.UseEditors(&frmTask, &frmOptions);
    frmMain.show();
    return QApplication::exec();
}
