// The picture of a task's dependencies, beside the main window.
#include "FormMain.h"

#include "ErrorDisplay.h"
#include "FormDependencies.h"

void TfrmMain::actTaskShowDependenciesExecute() {
    // The picture is created on first use, owned by the window, and reused by every later call.
    if (!frmDependencies) {
        frmDependencies = new TfrmDependencies(this);
        connect(frmDependencies, &TfrmDependencies::TaskClicked, this,
                [this](TTask* task) { Guarded([&] { SelectFromPicture(task); }); });
        connect(frmDependencies, &TfrmDependencies::TaskDoubleClicked, this, [this](TTask* task) {
            // The task is opened for editing only when Guarded reports that selecting it went
            // through.
            if (!Guarded([&] { SelectFromPicture(task); })) return;
            RunCommand(actTaskEdit, &TfrmMain::actTaskEditExecute);
        });
    }
    frmDependencies->ShowTask(*Project, SelectedTask());
}

void TfrmMain::SelectFromPicture(TTask* task) {
    // A task removed since the picture was drawn is not in the project, so it is ignored.
    if (Project->Tasks.IndexOfObject(task) >= 0) ShowInItsTab(task);
}

void TfrmMain::PictureFollows() {
    if (frmDependencies) frmDependencies->ProjectChanged();
}
