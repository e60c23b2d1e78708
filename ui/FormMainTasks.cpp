// The task commands and the options command.
#include "FormMain.h"

#include "ClassOptions.h"
#include "Dialogs.h"
#include "FormOptions.h"
#include "FormTask.h"
#include "QtText.h"
#include "TaskListModel.h"

// Every command below reaches the editors only through frmTask and frmOptions, so this has to run
// before any of them.
void TfrmMain::UseEditors(TfrmTask* taskEditor, TfrmOptions* optionsDialog) {
    frmTask = taskEditor;
    frmOptions = optionsDialog;
}

void TfrmMain::actTaskAddExecute() {
    auto task = std::make_unique<TTask>();
    task->SetCategory(CurrentCategory());
    // On Cancel the unique_ptr still owns the new task and deletes it here, so nothing reaches the
    // project.
    if (frmTask->Edit(*Project, *task) != QDialog::Accepted) return;
    // The raw pointer stays valid after the move below, because only ownership of the heap object
    // passes to the project.
    TTask* added = task.get();
    std::string name = added->Name;
    Project->Tasks.Append(std::move(name), std::move(task));
    // Marked at once: the task now belongs to the project, whatever happens below.
    Project->Modified = true;
    EnsureCategoryTab(*added);
    RefreshTaskList(added);
}

void TfrmMain::actTaskEditExecute() {
    TTask* task = SelectedTask();
    if (frmTask->Edit(*Project, *task) != QDialog::Accepted) return;
    Project->Modified = true;
    EnsureCategoryTab(*task);
    const int row = Rows->RowOf(task);
    // Changed means a field or relation differs, which can move the row, so the whole list is
    // rebuilt. A row below 0 means the task is not shown and cannot be redrawn alone. Otherwise
    // only its own row is redrawn.
    if (frmTask->Changed || row < 0) RefreshTaskList(task);
    else UpdateTaskItem(row);
}

std::string RemovalQuestion(const TProject& project, const TTask& task) {
    const int dependents = project.CountDirectDependents(task);
    // With 3 direct dependents this gives " and all its relations (3) "; with none it is empty.
    const std::string relations = dependents > 0 ? " and all its relations (" + std::to_string(dependents) + ") " : "";
    const QString fullName = ToQt(task.Name, project.Encoding());
    // The name is decoded first, so the cut counts QString units. A name of 12 or more units shows
    // its first 12 followed by "... ".
    const std::string name = FromQt(fullName.size() < 12 ? fullName : fullName.left(12) + QStringLiteral("... "));
    return "Are you sure you want to completely remove task " + relations + "- " + std::to_string(task.Id) + ": " +
           name + "?";
}

void TfrmMain::actTaskRemoveExecute() {
    TTask* task = SelectedTask();
    if (!Dialogs().AskYesNo(RemovalQuestion(*Project, *task))) return;
    Rows->SetRows({});  // no row may outlive its task
    // The task leaves the project but stays alive in JustRemoved, after the rows that pointed to
    // it were cleared above.
    JustRemoved.push_back(Project->TakeTask(task));  // kept for Undo
    Project->Modified = true;
    RefreshTaskList(nullptr);
}

void TfrmMain::SetSelectedDone(bool done) {
    TTask* task = SelectedTask();
    // Marking done goes through the project's MarkDone. Clearing resets the field here and marks
    // the project modified itself.
    if (done) {
        Project->MarkDone(task);
    } else {
        task->Done = 0;
        Project->Modified = true;
    }
    RefreshTaskList(task);
}

void TfrmMain::actTaskDoneExecute() { SetSelectedDone(true); }

void TfrmMain::actTaskUndoneExecute() { SetSelectedDone(false); }

void TfrmMain::actMiscOptionsExecute() { EditOptions(*frmOptions, AppOptions); }
