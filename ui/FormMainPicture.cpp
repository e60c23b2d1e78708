// The picture of a task's dependencies, beside the main window.
#include "FormMain.h"

#include "ErrorDisplay.h"
#include "FindBar.h"
#include "FormDependencies.h"
#include "TaskListModel.h"
#include "TaskListView.h"

void TfrmMain::actTaskShowDependenciesExecute() {
    if (!frmDependencies) {
        frmDependencies = new TfrmDependencies(this);
        connect(frmDependencies, &TfrmDependencies::TaskClicked, this,
                [this](TTask* task) { Guarded([&] { SelectFromPicture(task); }); });
        connect(frmDependencies, &TfrmDependencies::TaskDoubleClicked, this, [this](TTask* task) {
            if (!Guarded([&] { SelectFromPicture(task); })) return;
            RunCommand(actTaskEdit, &TfrmMain::actTaskEditExecute);
        });
    }
    frmDependencies->ShowTask(*Project, SelectedTask());
}

void TfrmMain::SelectFromPicture(TTask* task) {
    if (Project->Tasks.IndexOfObject(task) < 0) return;
    if (FindBar->AllCategories()) {
        const QSignalBlocker quiet(FindBar);
        FindBar->Close();
    }
    EnsureCategoryTab(*task);
    RefreshTaskList(task);
    MakeCurrent(Rows->RowOf(task));  // unless the find bar hides it
}

void TfrmMain::PictureFollows() {
    if (frmDependencies) frmDependencies->ProjectChanged();
}
