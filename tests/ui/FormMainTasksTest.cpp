/*
 * Tests the main window's task commands: add, edit, remove, mark done and undone, options, and
 * undo and redo. They drive the commands through shortcuts, action triggers and mouse clicks. Each
 * window test starts a window through the MainWindowTest fixture, usually on the sample project,
 * and queues the answers to any dialog before running the command that opens it: ModalScripts for
 * the editor and options dialogs, YesNoAnswers for questions. Results are read back from RowNames,
 * Status, SelectedTask, the project's Modified flag and dialogs.Shown, which records each shown
 * dialog as a "kind: text" string. The RemovalQuestions suite skips the window and calls
 * RemovalQuestion on a project built in memory.
 */
#include "EditorTest.h"
#include "Errors.h"
#include "MainWindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

using namespace editor;

// Adds helpers that script the task editor's answer before a command opens it, and one that finds
// a row by name.
class TaskCommandsTest : public MainWindowTest {
protected:
    // The editor's answer: `steps` play the user, then OK.
    void EditorAnswersOK(std::function<void(TfrmTask&)> steps = {}) {
        // The script casts to TfrmTask, so it must only be queued ahead of a command that opens
        // the task editor.
        dialogs.ModalScripts.push_back([steps](QDialog& dialog) {
            auto& editor = static_cast<TfrmTask&>(dialog);
            if (steps) steps(editor);
            // A refused entry makes PressOK fail, so the command sees Rejected even though the
            // steps ran.
            return PressOK(editor) ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
    // Cancel touches no field: the dialog is rejected exactly as it opened.
    void EditorAnswersCancel() {
        dialogs.ModalScripts.push_back([](QDialog& dialog) {
            dialog.reject();
            return int(QDialog::Rejected);
        });
    }
    // Returns the index of the first row with that name, or the row count when none matches. For
    // example, rows {"Base", "Follow-up"} and the name "Gate" give 2.
    int RowNamed(const std::string& name) {
        const auto names = RowNames();
        return int(std::find(names.begin(), names.end(), name) - names.begin());
    }
};

// The new task opens in the current tab's category and takes the next free id, 6. One more task in
// Main, and in the project, lowers both figures from the 50% and 33% the sample opens with.
TEST_F(TaskCommandsTest, AddAppendsTheTaskSelectsItAndMarksTheProject) {
    StartShown({WriteSampleProject()});
    EditorAnswersOK([](TfrmTask& editor) {
        EXPECT_EQ(editor.comboCategory->currentText().toStdString(), "Main");
        editor.edName->setText("Brand new");
        editor.edPriority->setText("100");
    });
    // Ctrl+Ins sent to the window itself is the shortcut of actTaskAdd, as the command table in
    // the main window tests requires.
    QTest::keyClick(window.get(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(RowNames()[0], "Brand new");
    EXPECT_EQ(window->SelectedTask()->Name, "Brand new");
    EXPECT_EQ(window->SelectedTask()->Id, 6);
    EXPECT_TRUE(window->CurrentProject().Modified);
    EXPECT_EQ(Status(), "Main: 40% (29% all)");
}

// A category typed into the editor that no tab holds yet gets a new tab at the end, and the window
// switches to it.
TEST_F(TaskCommandsTest, AddIntoANewCategoryAppendsItsTab) {
    Start({WriteSampleProject()});
    EditorAnswersOK([](TfrmTask& editor) {
        editor.edName->setText("Shelf");
        editor.comboCategory->setEditText("Garage");
    });
    window->actTaskAdd->trigger();
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"Main", "garden", "Work", "Garage"}));
    EXPECT_EQ(window->CurrentCategory(), "Garage");
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Shelf"});
    EXPECT_EQ(window->SelectedTask()->Name, "Shelf");

    // "GARDEN" matches the existing "garden" tab without regard to case, and the tab keeps its
    // first spelling. The new task is listed after the tab's only task, Weeds.
    EditorAnswersOK([](TfrmTask& editor) {
        editor.edName->setText("Rake");
        editor.comboCategory->setEditText("GARDEN");
    });
    window->actTaskAdd->trigger();
    EXPECT_EQ(TabTexts().size(), 4u) << "another letter case joins the existing tab";
    EXPECT_EQ(window->CurrentCategory(), "garden");
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Weeds", "Rake"}));
}

// Count and NextId both stay at 6, so a cancelled add neither inserts a task nor uses up an id.
TEST_F(TaskCommandsTest, CancelledAddChangesNothingAndUsesNoId) {
    Start({WriteSampleProject()});
    EditorAnswersCancel();
    window->actTaskAdd->trigger();
    EXPECT_FALSE(window->CurrentProject().Modified);
    EXPECT_EQ(window->CurrentProject().Tasks.Count(), 6);
    EXPECT_EQ(window->CurrentProject().NextId(), 6);
}

// Enter on the selected row and a double-click both open the editor, recorded as "modal: frmTask".
// A category change on OK moves the window to the task's new tab.
TEST_F(TaskCommandsTest, EditRunsFromDoubleClickAndEnterAndRefreshesAsNeeded) {
    StartShown({WriteSampleProject()});
    SelectRow(0);
    EditorAnswersCancel();
    Press(Qt::Key_Return);
    EXPECT_EQ(dialogs.Shown, std::vector<std::string>{"modal: frmTask"});
    EXPECT_FALSE(window->CurrentProject().Modified) << "cancel changes nothing";

    TTask* base = window->SelectedTask();
    base->CreationDate = kToday;
    // No steps: OK is pressed on the fields the editor opened with.
    EditorAnswersOK();
    // Double-clicks the centre of the first cell in row 0, the row selected above.
    const QRect cell = window->lvProject->visualRect(window->lvProject->model()->index(0, 0));
    QTest::mouseDClick(window->lvProject->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(dialogs.Shown.size(), 2u);
    EXPECT_TRUE(window->CurrentProject().Modified) << "OK always marks the project";

    // After the task moves to Work, the window follows it there, and the very same TTask object
    // stays selected.
    EditorAnswersOK([](TfrmTask& editor) { editor.comboCategory->setEditText("Work"); });
    window->actTaskEdit->trigger();
    EXPECT_EQ(window->CurrentCategory(), "Work");
    EXPECT_EQ(window->SelectedTask(), base);
}

// Enter with no selection, Enter on a done task, and a direct trigger of the disabled Edit action
// all show no dialog.
TEST_F(TaskCommandsTest, EditOfADoneTaskOrWithoutSelectionDoesNothing) {
    StartShown({WriteSampleProject()});
    Press(Qt::Key_Return);
    SelectRow(3);  // Finished
    Press(Qt::Key_Return);
    window->actTaskEdit->trigger();
    EXPECT_TRUE(dialogs.Shown.empty());
}

// One removal-question case: the task's name, how many tasks depend on it directly, and the exact
// expected question.
struct QuestionCase {
    std::string name;
    int directDependents;
    std::string question;
};
// Lets gtest print a case by its name.
inline std::ostream& operator<<(std::ostream& out, const QuestionCase& c) { return out << c.name; }

class RemovalQuestions : public ModelTest, public ::testing::WithParamInterface<QuestionCase> {};

// Builds the removed task with Id 7 and `directDependents` tasks that depend on it. When there are
// any, it adds one more task that depends on the first dependent (index 1). That indirect
// dependent must not count: one direct dependent still gives "(1)".
TEST_P(RemovalQuestions, AreWordedExactly) {
    TProject project;
    TTask* task = AddTask(project, GetParam().name);
    task->Id = 7;
    for (int i = 0; i < GetParam().directDependents; ++i) AddTask(project, "d", 0, {task});
    if (GetParam().directDependents > 0) AddTask(project, "indirect", 0, {project.Tasks.Object(1)});
    EXPECT_EQ(RemovalQuestion(project, *task), GetParam().question);
}

// An 11-character name is shown whole. At 12 characters or more the name is cut to its first 12
// and followed by "... ": "Twelve chars" stays whole but gains the ellipsis, and "A much longer
// name" becomes "A much longe". The relations part, with its double space, appears only when
// direct dependents exist.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemovalQuestions,
    ::testing::Values(
        QuestionCase{"Eleven char", 0, "Are you sure you want to completely remove task - 7: Eleven char?"},
        QuestionCase{"Twelve chars", 0, "Are you sure you want to completely remove task - 7: Twelve chars... ?"},
        QuestionCase{"A much longer name", 1,
                     "Are you sure you want to completely remove task  and all its relations (1) - 7: A much longe... ?"},
        QuestionCase{"x", 2, "Are you sure you want to completely remove task  and all its relations (2) - 7: x?"}));

// Ctrl+Del asks first, and the answer No leaves all four rows and the Modified flag untouched. The
// question names Base by id 0 and counts Follow-up as its one relation.
TEST_F(TaskCommandsTest, RemoveAsksAndOnYesCutsTheTaskOut) {
    StartShown({WriteSampleProject()});
    SelectRow(0);  // Base, on which Follow-up depends
    dialogs.YesNoAnswers.push_back(false);
    Press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(dialogs.Shown.back(),
              "ask: Are you sure you want to completely remove task  and all its relations (1) - 0: Base?");
    EXPECT_EQ(RowNames().size(), 4u);
    EXPECT_FALSE(window->CurrentProject().Modified);

    // Yes removes Base, clears the selection, and drops Base from the dependency list of the first
    // stored task.
    dialogs.YesNoAnswers.push_back(true);
    Press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Follow-up", "Gate", "Finished"}));
    EXPECT_EQ(window->SelectedTask(), nullptr);
    EXPECT_TRUE(window->CurrentProject().Modified);
    EXPECT_TRUE(window->CurrentProject().Tasks.Object(0)->Dependencies.empty());

    // Tab 1 is "garden", which holds a single task. Removing that task leaves the tab in place
    // with no rows, and the status shows 0% for it.
    window->tabCategory->setCurrentIndex(1);
    SelectRow(0);
    dialogs.YesNoAnswers.push_back(true);
    window->actTaskRemove->trigger();
    EXPECT_EQ(window->CurrentCategory(), "garden") << "an emptied tab stays";
    EXPECT_EQ(RowNames().size(), 0u);
    EXPECT_EQ(Status(), "garden: 0% (50% all)");
}

// Ctrl+D on Follow-up does nothing because a blocked task cannot be marked done. On Base it marks
// the task done, keeps it selected, and moves it among the finished rows.
TEST_F(TaskCommandsTest, MarkDoneCutsDependentsLooseAndUndoneDoesNotRestoreThem) {
    StartShown({WriteSampleProject()});
    SelectRow(1);  // Follow-up waits for Base
    Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_FALSE(window->CurrentProject().Modified) << "disabled: nothing happens";
    SelectRow(0);
    TTask* base = window->SelectedTask();
    Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(window->CurrentProject().Modified);
    EXPECT_EQ(window->SelectedTask(), base);
    EXPECT_TRUE(base->IsDone());
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Follow-up", "Gate", "Base", "Finished"}));

    // Mark as undone clears the done state only. The dependency that marking done removed from
    // Follow-up stays removed.
    Press(Qt::Key_U, Qt::ControlModifier);
    EXPECT_FALSE(base->IsDone());
    EXPECT_EQ(window->SelectedTask(), base);
    EXPECT_TRUE(window->CurrentProject().FindTaskById(1)->Dependencies.empty()) << "Follow-up stays cut loose";
}

// Cancel writes no Options.ini. OK updates AppOptions and writes all four keys under [Main] with
// CRLF line ends, not only the two that changed.
TEST_F(TaskCommandsTest, OptionsOkWritesAllFourKeysAndCancelNothing) {
    Start();
    dialogs.ModalScripts.push_back([](QDialog& dialog) {
        dialog.reject();
        return int(QDialog::Rejected);
    });
    window->actMiscOptions->trigger();
    EXPECT_FALSE(std::filesystem::exists(folder.File("Options.ini")));

    // The boxes start from the current flags; only SaveOnClose and UseTimeProgress are flipped
    // before accepting.
    dialogs.ModalScripts.push_back([](QDialog& dialog) {
        auto& options = static_cast<TfrmOptions&>(dialog);
        EXPECT_TRUE(options.chkUseTimeProgress->isChecked());
        EXPECT_TRUE(options.chkUserDependencyPriorities->isChecked());
        EXPECT_FALSE(options.chkSaveOnClose->isChecked());
        EXPECT_TRUE(options.chkLoadOnStart->isChecked());
        options.chkSaveOnClose->setChecked(true);
        options.chkUseTimeProgress->setChecked(false);
        dialog.accept();
        return dialog.result();
    });
    window->actMiscOptions->trigger();
    EXPECT_TRUE(AppOptions.SaveOnClose);
    EXPECT_FALSE(AppOptions.UseTimeProgress);
    EXPECT_EQ(TempFolder::Read(folder.File("Options.ini")),
              "[Main]\r\nUseTimeProgress=0\r\nUseDependencyPriorities=1\r\nSaveOnClose=1\r\nLoadOnStart=1\r\n");

    // This script returns Rejected without calling reject or accept. The box shows the stored
    // SaveOnClose, and unticking it has no effect, because flags apply only on accept.
    dialogs.ModalScripts.push_back([](QDialog& dialog) {
        EXPECT_TRUE(static_cast<TfrmOptions&>(dialog).chkSaveOnClose->isChecked()) << "shows the stored flags";
        static_cast<TfrmOptions&>(dialog).chkSaveOnClose->setChecked(false);
        return int(QDialog::Rejected);
    });
    window->actMiscOptions->trigger();
    EXPECT_TRUE(AppOptions.SaveOnClose);
}

TEST_F(TaskCommandsTest, OptionsThatCannotBeWrittenStillApply) {
    // The options folder is set before InitializeOptions and Start, so the window reads and writes
    // options in a folder that does not exist.
    SetAppFolder(folder.File("read-only-folder-that-is-missing"));
    InitializeOptions();
    Start();
    dialogs.ModalScripts.push_back([](QDialog& dialog) {
        static_cast<TfrmOptions&>(dialog).chkLoadOnStart->setChecked(false);
        dialog.accept();
        return dialog.result();
    });
    // Writing fails and an error names the file, yet the accepted LoadOnStart value still takes
    // effect in AppOptions.
    window->actMiscOptions->trigger();
    EXPECT_EQ(dialogs.Shown.back(),
              "error: Unable to write to " + folder.File("read-only-folder-that-is-missing/Options.ini") + ".");
    EXPECT_FALSE(AppOptions.LoadOnStart);
}

// An AppError thrown from inside the editor is shown as an error with a full stop added. The
// project keeps its six tasks and stays unmodified.
TEST_F(TaskCommandsTest, FailureWhileAddingIsShownAndChangesNothing) {
    Start({WriteSampleProject()});
    dialogs.ModalScripts.push_back([](QDialog&) -> int { throw AppError("The editor broke"); });
    window->actTaskAdd->trigger();
    EXPECT_EQ(dialogs.Shown.back(), "error: The editor broke.");
    EXPECT_EQ(window->CurrentProject().Tasks.Count(), 6);
    EXPECT_FALSE(window->CurrentProject().Modified);
}

// Every change is undone and done again with Ctrl+Z and Ctrl+Y: each time the file would be saved exactly as
// before the step, the list shows the order and the selection it had, and undoing back to what was opened
// leaves nothing to save.
TEST_F(TaskCommandsTest, EveryChangeIsUndoneAndRedone) {
    // Each step below takes a snapshot just before the step runs, then calls undoAndRedo right
    // after it, while the step's result is still the current state.
    StartShown({WriteSampleProject()});
    TProject& project = window->CurrentProject();
    // A snapshot holds the saved file text, the row order, the selected task pointer and the
    // current tab. Together they cover both the data and the view.
    auto snapshot = [&] { return std::tuple{project.ToFileText(), RowNames(), window->SelectedTask(), window->CurrentCategory()}; };
    // Checks the Undo caption for the step, undoes with Ctrl+Z and redoes with Ctrl+Y.
    // Ctrl+Shift+Z must then change nothing, because the redo history is empty again. The test
    // ends in the redone state, so the next step builds on it.
    auto undoAndRedo = [&](const std::string& caption, const auto& before) {
        const auto after = snapshot();
        EXPECT_EQ(window->actEditUndo->text().toStdString(), "Undo " + caption);
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(snapshot(), before) << "undo " << caption;
        QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(snapshot(), after) << "redo " << caption;
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(snapshot(), after) << "nothing more to redo";
    };
    // The state as opened; the final check compares the file text against it.
    const auto opened = snapshot();
    EXPECT_FALSE(window->actEditUndo->isEnabled());

    // Undoing Mark as done must also restore Follow-up's dependency on Base, which the step
    // removed.
    SelectRow(0);  // Base, which Follow-up waits for: Mark as done cuts that link, undo gives it back
    auto before = snapshot();
    Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(project.FindTaskById(1)->Dependencies.empty());
    undoAndRedo("Mark as done", before);

    before = snapshot();
    Press(Qt::Key_U, Qt::ControlModifier);
    undoAndRedo("Mark as undone", before);

    // The new task becomes a dependency of Follow-up inside the editor, so undoing the add must
    // also remove that link from Follow-up.
    EditorAnswersOK([](TfrmTask& editor) {
        editor.edName->setText("Added");
        Select(editor.listAvailableTasks, ":Follow-up");
        editor.actAddDependencyForTask->trigger();  // Follow-up now waits for the new task too
    });
    before = snapshot();
    window->actTaskAdd->trigger();
    undoAndRedo("Add", before);

    // Row 0 of the current tab is edited and moved to Work; undo must bring back both the tab and
    // the selection.
    SelectRow(0);
    EditorAnswersOK([](TfrmTask& editor) {
        editor.edName->setText("Edited");
        editor.edPriority->setText("42");
        editor.comboCategory->setEditText("Work");
    });
    before = snapshot();
    window->actTaskEdit->trigger();
    undoAndRedo("Edit", before);

    // Switches back to the first tab so that Remove acts on a Main task.
    window->tabCategory->setCurrentIndex(0);
    SelectRow(0);
    dialogs.YesNoAnswers.push_back(true);
    before = snapshot();
    window->actTaskRemove->trigger();
    undoAndRedo("Remove", before);

    // A setData on the model's name cell follows the same path as an in-place rename. The event
    // loop turn lets the rename run before the snapshot is taken.
    SelectRow(0);
    before = snapshot();
    window->lvProject->model()->setData(window->lvProject->model()->index(0, 0), QStringLiteral("Renamed"));
    QApplication::processEvents();
    undoAndRedo("Rename", before);

    while (window->actEditUndo->isEnabled()) window->actEditUndo->trigger();
    EXPECT_EQ(std::get<0>(snapshot()), std::get<0>(opened));
    EXPECT_FALSE(project.Modified) << "back where it was opened: nothing to save";
    window->actEditRedo->trigger();
    EXPECT_TRUE(project.Modified);
}

// Saving marks a clean point in the history. Undo moves away from it and sets Modified, redo
// returns to it and clears Modified, and opening a project empties the history.
TEST_F(TaskCommandsTest, SavingMarksWhereUndoLeavesNothingToSaveAndOpeningForgetsTheSteps) {
    const std::string path = WriteSampleProject();
    Start({path});
    SelectRow(0);
    window->actTaskDone->trigger();
    window->actProjectSave->trigger();
    EXPECT_FALSE(window->CurrentProject().Modified);
    window->actEditUndo->trigger();
    EXPECT_TRUE(window->CurrentProject().Modified) << "differs from the saved file";
    window->actEditRedo->trigger();
    EXPECT_FALSE(window->CurrentProject().Modified) << "the saved state again";

    window->OpenProject(path);
    EXPECT_FALSE(window->actEditUndo->isEnabled()) << "another project: no steps";
}
