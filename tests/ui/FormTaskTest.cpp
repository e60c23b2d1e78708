/*
 * Tests the task editor, TfrmTask, on a project built in memory without the main window. SetUp
 * creates a chain in which Gamma depends on Beta and Beta on Alpha, plus Report in Work, a done
 * task Finished, and a milestone Launch that depends on Finished. Edit queues a modal script and
 * then calls dialog.Edit, which runs the script and returns the dialog's result. The tests check
 * how the dialog is filled, which tasks it offers, the dependency moves that guard against
 * circles, OK validation, the priority and date that are stored at once, the Changed flag, and
 * category handling.
 */
#include "EditorTest.h"

#include <QApplication>
#include <QTest>

using namespace editor;

class FormTaskTest : public ModelTest {
protected:
    // The third argument to AddTask is the priority, as the editor shows it for Alpha. The
    // dependency list and the category follow. Adding Work to Categories gives the category box
    // its second entry.
    void SetUp() override {
        ModelTest::SetUp();
        a = AddTask(project, "Alpha", 1);
        b = AddTask(project, "Beta", 2, {a});
        c = AddTask(project, "Gamma", 3, {b});
        work = AddTask(project, "Report", 4, {}, "Work");
        done = AddTask(project, "Finished", 0);
        done->Done = 1;
        milestone = AddTask(project, "Launch", 0, {done});
        milestone->Milestone = 1;
        project.Categories.Add("Work");
    }

    // Opens the editor on `task`; `script` plays the user and gives the dialog's result.
    int Edit(TTask& task, std::function<int(TfrmTask&)> script) {
        // The script works on the fixture's `dialog` member, not on its QDialog& argument, and
        // keeps its own copy of `script`.
        dialogs.ModalScripts.push_back([&, script](QDialog&) {
            dialog.show();  // focus moves only in a shown, active window
            dialog.activateWindow();
            // The window must be active before the scenario runs, because focus changes only take
            // effect in an active window.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            const int result = script(dialog);
            dialog.hide();
            return result;
        });
        // Returns whatever the script returned; dialog.Edit does not decide the result.
        return dialog.Edit(project, task);
    }
    // Accepted when PressOK succeeds, Rejected when it refuses an entry; `steps` runs first, if
    // given.
    int EditAndPressOK(TTask& task, std::function<void(TfrmTask&)> steps = {}) {
        return Edit(task, [&, steps](TfrmTask& d) {
            if (steps) steps(d);
            return PressOK(d) ? QDialog::Accepted : QDialog::Rejected;
        });
    }

    TProject project;
    // Point at tasks held by `project` and are valid for the whole test.
    TTask *a, *b, *c, *work, *done, *milestone;
    // Records shown dialogs and holds the queued modal scripts the editor consumes.
    TScriptedDialogs dialogs;
    TfrmTask dialog;
};

// A task that is not yet in the project gets an empty title and empty relation lists. Every open
// task is offered, and the done task Finished is not. After OK the task gets id 6, the next after
// the six in SetUp.
TEST_F(FormTaskTest, AddOffersEveryOpenTaskAndDoneMilestonesAndGivesTheNextId) {
    TTask fresh;
    fresh.CreationDate = kToday;
    EditAndPressOK(fresh, [&](TfrmTask& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "");
        EXPECT_TRUE(Items(d.listDependentOn).empty());
        EXPECT_TRUE(Items(d.listDependencyFor).empty());
        EXPECT_EQ(Items(d.listAvailableTasks),
                  (std::vector<std::string>{":Alpha", ":Beta", ":Gamma", ":Launch", "Work:Report"}));
        d.edName->setText("New");
    });
    EXPECT_EQ(fresh.Id, 6);
    EXPECT_EQ(fresh.Name, "New");
}

// Tasks in the edited task's own category are listed with an empty prefix, and others carry their
// category. With Alpha in "Work", Report shows as ":Report", while Beta in "work" keeps the prefix
// "work:" because the comparison is case-sensitive.
TEST_F(FormTaskTest, FillingShowsTheTaskAndOnlyDirectRelations) {
    a->Category = "Work";  // a category differing in case is another category
    b->Category = "work";
    Edit(*a, [&](TfrmTask& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Alpha");
        EXPECT_EQ(d.edName->text().toStdString(), "Alpha");
        EXPECT_EQ(d.edPriority->text().toStdString(), "1");
        EXPECT_EQ(d.edEffective->text().toStdString(), "1");
        EXPECT_EQ(d.comboCategory->currentText().toStdString(), "Work");
        EXPECT_EQ(Items(d.listDependencyFor), std::vector<std::string>{"work:Beta"});
        EXPECT_EQ(Items(d.listAvailableTasks), (std::vector<std::string>{":Report", "Main:Launch"}))
            << "Gamma depends on Alpha only indirectly; the done task is not offered";
        // With no list item selected, all four move actions are disabled.
        for (QAction* action : {d.actAddDependentTask, d.actRemoveDependentTask, d.actAddDependencyForTask,
                                d.actRemoveDependencyForTask})
            EXPECT_FALSE(action->isEnabled());
        return QDialog::Rejected;
    });
}

// OK with no moves leaves the stored dependencies as they were but can still set Changed, as with
// Alpha and its indirect dependent Gamma.
TEST_F(FormTaskTest, OkWithoutMovesKeepsRelationsButFlagsIndirectDependents) {
    a->CreationDate = kToday;
    ASSERT_EQ(EditAndPressOK(*a), QDialog::Accepted);
    EXPECT_TRUE(dialog.Changed) << "Gamma depends on Alpha only indirectly";
    EXPECT_EQ(b->Dependencies, std::vector<TTask*>{a});
    EXPECT_EQ(c->Dependencies, std::vector<TTask*>{b});

    ASSERT_EQ(EditAndPressOK(*c), QDialog::Accepted);
    EXPECT_TRUE(dialog.Changed) << "a non-empty Depends on list always counts";
    EXPECT_EQ(c->Dependencies, std::vector<TTask*>{b});
}

// Report has no relations at all, so OK with nothing touched leaves Changed false.
TEST_F(FormTaskTest, UnchangedTaskFromAFileIsNotChanged) {
    ASSERT_EQ(EditAndPressOK(*work), QDialog::Accepted);
    EXPECT_FALSE(dialog.Changed);
}

// Removing Gamma from "Dependency for" puts it back among the available tasks and selects it
// there. It still cannot be added as a dependency of Beta, because the stored link from Gamma to
// Beta would close a circle.
TEST_F(FormTaskTest, MovesSelectTheMovedItemAndFollowTheEnablingRules) {
    Edit(*b, [&](TfrmTask& d) {
        EXPECT_EQ(Items(d.listDependentOn), std::vector<std::string>{":Alpha"});
        EXPECT_EQ(Items(d.listDependencyFor), std::vector<std::string>{":Gamma"});
        Select(d.listDependencyFor, ":Gamma");
        EXPECT_TRUE(d.actRemoveDependencyForTask->isEnabled());
        d.actRemoveDependencyForTask->trigger();
        EXPECT_EQ(Items(d.listAvailableTasks), (std::vector<std::string>{":Gamma", ":Launch", "Work:Report"}));
        EXPECT_EQ(Selected(d.listAvailableTasks), ":Gamma");
        EXPECT_EQ(Selected(d.listDependencyFor), "");
        EXPECT_FALSE(d.actAddDependentTask->isEnabled()) << "Gamma still depends on Beta until OK";
        EXPECT_TRUE(d.actAddDependencyForTask->isEnabled());
        d.actAddDependentTask->trigger();  // disabled: does nothing
        EXPECT_TRUE(Items(d.listDependentOn) == std::vector<std::string>{":Alpha"});

        // Replaces Alpha with Report in "Depends on". OK then stores exactly {Report} for Beta and
        // clears Gamma's dependency on Beta.
        Select(d.listAvailableTasks, "Work:Report");
        d.actAddDependentTask->trigger();
        EXPECT_EQ(Items(d.listDependentOn), (std::vector<std::string>{":Alpha", "Work:Report"}));
        Select(d.listDependentOn, ":Alpha");
        d.actRemoveDependentTask->trigger();
        return PressOK(d) ? QDialog::Accepted : QDialog::Rejected;
    });
    EXPECT_TRUE(dialog.Changed);
    EXPECT_EQ(b->Dependencies, std::vector<TTask*>{work});
    EXPECT_TRUE(c->Dependencies.empty()) << "Gamma was moved out";
}

TEST_F(FormTaskTest, NoMoveCanCloseACircle) {
    // Beta depends on Alpha; editing Gamma (depends on Beta): Alpha stands in Available as an
    // indirect dependency and must not become a dependent of Gamma.
    Edit(*c, [&](TfrmTask& d) {
        // Alpha already reaches Gamma through Beta, so it may become a dependency of Gamma but not
        // a task that depends on Gamma.
        Select(d.listAvailableTasks, ":Alpha");
        EXPECT_FALSE(d.actAddDependencyForTask->isEnabled());
        EXPECT_TRUE(d.actAddDependentTask->isEnabled());
        Select(d.listAvailableTasks, "Work:Report");
        d.actAddDependencyForTask->trigger();  // Report will depend on Gamma
        Select(d.listAvailableTasks, ":Launch");
        EXPECT_TRUE(d.actAddDependentTask->isEnabled());
        return QDialog::Rejected;
    });
    // The reverse: Report pending in "Is dependency for:" of Alpha; Launch depends on Report... made so
    milestone->Dependencies = {work};
    // Pending as a dependent of Alpha, Report would close the circle Alpha → Launch → Report →
    // Alpha. Launch therefore cannot be added to Alpha's "Depends on".
    Edit(*a, [&](TfrmTask& d) {
        Select(d.listAvailableTasks, "Work:Report");
        d.actAddDependencyForTask->trigger();
        Select(d.listAvailableTasks, ":Launch");
        EXPECT_FALSE(d.actAddDependentTask->isEnabled()) << "Launch reaches Report, which would depend on Alpha";
        return QDialog::Rejected;
    });
}

// The link from Beta to Report is added outside the dialog, after the move was allowed. At OK,
// Report depending on Gamma, Gamma on Beta and Beta on Report form a circle. OK is refused with a
// message mentioning "circle", and Report's dependencies are left empty.
TEST_F(FormTaskTest, OkRefusesACircleThatAroseAnyway) {
    const int result = Edit(*c, [&](TfrmTask& d) {
        Select(d.listAvailableTasks, "Work:Report");
        d.actAddDependencyForTask->trigger();
        b->Dependencies.push_back(work);  // behind the dialog's back: Beta now waits for Report
        EXPECT_FALSE(PressOK(d));
        EXPECT_NE(dialogs.Shown.back().find("circle"), std::string::npos);
        return d.result();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(work->Dependencies.empty());
}

// A done dependency is not listed in the dialog, so OK drops it. A done dependent of the edited
// task is dropped the same way and counts as a change.
TEST_F(FormTaskTest, DoneDependenciesAreDroppedAtOk) {
    b->Dependencies = {a, done};
    ASSERT_EQ(EditAndPressOK(*b), QDialog::Accepted);
    EXPECT_EQ(b->Dependencies, std::vector<TTask*>{a}) << "a done task is not listed, so it is dropped";

    TTask* after = AddTask(project, "After", 0, {done});  // done itself, and depending on the edited task
    after->Done = 1;
    ASSERT_EQ(EditAndPressOK(*done), QDialog::Accepted);
    EXPECT_TRUE(dialog.Changed);
    EXPECT_TRUE(after->Dependencies.empty());
}

// Dependencies are stored in the order of their list captions, ":Alpha", ":Beta", "Work:Report",
// whatever order they had before.
TEST_F(FormTaskTest, DependsOnIsStoredInCaptionOrder) {
    c->Dependencies = {work, b, a};
    ASSERT_EQ(EditAndPressOK(*c), QDialog::Accepted);
    EXPECT_EQ(c->Dependencies, (std::vector<TTask*>{a, b, work}));
}

// Leaving the priority box and picking a date both store into the task at once and update the
// effective figure. Ticking Milestone changes nothing until OK, and Cancel puts all three values
// back.
TEST_F(FormTaskTest, LiveStoresShowAtOnceAndCancelTakesThemBack) {
    a->CreationDate = kToday - 0.25;
    const double created = a->CreationDate;
    Edit(*a, [&](TfrmTask& d) {
        d.edPriority->setText("10");
        d.edPriority->setFocus();
        d.edName->setFocus();  // leaving the box stores
        EXPECT_EQ(a->Priority, 10);
        EXPECT_EQ(d.edEffective->text().toStdString(), "10");
        d.dateCreation->setDate(d.dateCreation->date().addDays(-14));
        EXPECT_DOUBLE_EQ(a->CreationDate, std::floor(created) - 14 + (21 * 3600 + 50 * 60 + 1) / 86400.0);
        EXPECT_EQ(d.edEffective->text().toStdString(), "12");
        d.chkMilestone->setChecked(true);
        EXPECT_EQ(d.edEffective->text().toStdString(), "12") << "ticking boxes shows nothing before OK";
        d.reject();
        return d.result();
    });
    EXPECT_EQ(a->Priority, 1);
    EXPECT_EQ(a->CreationDate, created);
    EXPECT_EQ(a->Milestone, 0);
}

// A lone minus left in the priority box shows an error and stores nothing, so the effective figure
// stays 1.
TEST_F(FormTaskTest, PriorityLeftWithBadTextReportsAndStoresNothing) {
    Edit(*a, [&](TfrmTask& d) {
        d.edPriority->setText("-");
        d.edPriority->setFocus();
        d.edName->setFocus();
        EXPECT_EQ(dialogs.Shown.back(), "error: '-' is not a valid integer value.");
        EXPECT_EQ(a->Priority, 1);
        EXPECT_EQ(d.edEffective->text().toStdString(), "1");
        return QDialog::Rejected;
    });
}

// One Changed-flag case: a label, the edit to perform on Report, and the expected flag.
struct ChangeCase {
    std::string what;
    std::function<void(TfrmTask&)> change;
    bool changed;
};
inline std::ostream& operator<<(std::ostream& out, const ChangeCase& c) { return out << c.what; }

class ChangeDetection : public FormTaskTest, public ::testing::WithParamInterface<ChangeCase> {};

// Every case edits Report, the task that UnchangedTaskFromAFileIsNotChanged shows OK can leave
// unchanged.
TEST_P(ChangeDetection, SetsChangedExactlyWhenItShould) {
    ASSERT_EQ(EditAndPressOK(*work, GetParam().change), QDialog::Accepted);
    EXPECT_EQ(dialog.Changed, GetParam().changed);
}

// Changed compares against the values the editor opened with. A priority moved away and back to 4
// leaves it false, while a name of blanks and a category that differs only in case set it.
INSTANTIATE_TEST_SUITE_P(
    Branches, ChangeDetection,
    ::testing::Values(
        ChangeCase{"nothing", [](TfrmTask&) {}, false},
        ChangeCase{"name", [](TfrmTask& d) { d.edName->setText("Other"); }, true},
        ChangeCase{"name of blanks", [](TfrmTask& d) { d.edName->setText("  "); }, true},
        ChangeCase{"priority confirmed in the box", [](TfrmTask& d) { d.edPriority->setText("9"); }, true},
        ChangeCase{"priority stored by leaving the box (compared with what the editor opened with)",
                   [](TfrmTask& d) {
                       d.edPriority->setText("9");
                       d.edPriority->setFocus();
                       d.edName->setFocus();
                   },
                   true},
        ChangeCase{"priority changed and changed back", [](TfrmTask& d) {
                       d.edPriority->setText("9");
                       d.edPriority->setFocus();
                       d.edName->setFocus();
                       d.edPriority->setText("4");  // what Report had
                   },
                   false},
        ChangeCase{"date", [](TfrmTask& d) { d.dateCreation->setDate(d.dateCreation->date().addDays(1)); }, true},
        ChangeCase{"category in another case", [](TfrmTask& d) { d.comboCategory->setEditText("WORK"); }, true},
        ChangeCase{"milestone", [](TfrmTask& d) { d.chkMilestone->setChecked(true); }, true},
        ChangeCase{"ignore time progress", [](TfrmTask& d) { d.chkIgnoreTimeProgress->setChecked(true); }, true},
        ChangeCase{"a dependency", [](TfrmTask& d) {
                       Select(d.listAvailableTasks, "Main:Alpha");
                       d.actAddDependentTask->trigger();
                   },
                   true}));

// A picked date is stored as a whole day, exactly kToday - 3, with no time of day.
TEST_F(FormTaskTest, DatePickedIsStoredAtMidnight) {
    ASSERT_EQ(EditAndPressOK(*work, [](TfrmTask& d) { d.dateCreation->setDate(d.dateCreation->date().addDays(-3)); }),
              QDialog::Accepted);
    EXPECT_EQ(work->CreationDate, kToday - 3);
}

// An emptied category is stored as "Main" and counts as a change. A typed "MAIN" is kept as typed
// rather than respelled to match the list.
TEST_F(FormTaskTest, EmptiedCategoryBecomesMainAndCaseChangesAreStoredAsTyped) {
    EditAndPressOK(*work, [](TfrmTask& d) { d.comboCategory->setEditText(""); });
    EXPECT_EQ(work->Category, "Main");
    EXPECT_TRUE(dialog.Changed);
    EditAndPressOK(*a, [](TfrmTask& d) { d.comboCategory->setEditText("MAIN"); });
    EXPECT_EQ(a->Category, "MAIN");
}

// One refused-entry case: a label, the bad entry to type, and the exact error text.
struct RefusedCase {
    std::string what;
    std::function<void(TfrmTask&)> entry;
    std::string message;
};
inline std::ostream& operator<<(std::ostream& out, const RefusedCase& c) { return out << c.what; }

class RefusedEntries : public FormTaskTest, public ::testing::WithParamInterface<RefusedCase> {};

// Before each bad entry, the name and the dependencies are also changed. After the refused OK and
// a cancel, Beta's name, priority, dependencies and category must all be as before, so no part of
// a refused OK is stored.
TEST_P(RefusedEntries, KeepTheDialogOpenAndStoreNothing) {
    const std::vector<TTask*> dependencies = b->Dependencies;
    Edit(*b, [&](TfrmTask& d) {
        d.edName->setText("Renamed");
        Select(d.listDependentOn, ":Alpha");
        d.actRemoveDependentTask->trigger();
        GetParam().entry(d);
        EXPECT_FALSE(PressOK(d));
        EXPECT_EQ(dialogs.Shown.back(), "error: " + GetParam().message);
        return QDialog::Rejected;
    });
    EXPECT_EQ(b->Name, "Beta");
    EXPECT_EQ(b->Priority, 2);
    EXPECT_EQ(b->Dependencies, dependencies);
    EXPECT_EQ(b->Category, "Main");
}

// 2147483648 is one past the largest 32-bit int, so it fails the integer check like the lone
// minus. '|', a NUL and a tab are all refused with the same message, in the name and in the
// category.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedEntries,
    ::testing::Values(
        RefusedCase{"empty name", [](TfrmTask& d) { d.edName->clear(); }, "Task name must not be empty."},
        RefusedCase{"lone minus", [](TfrmTask& d) { d.edPriority->setText("-"); }, "'-' is not a valid integer value."},
        RefusedCase{"too large", [](TfrmTask& d) { d.edPriority->setText("2147483648"); },
                    "'2147483648' is not a valid integer value."},
        RefusedCase{"pasted separator", [](TfrmTask& d) { d.edName->setText("a|b"); },
                    "A task name cannot hold the character '|', a line break or another control character."},
        RefusedCase{"pasted NUL", [](TfrmTask& d) { d.edName->setText(QString("a") + QChar(0) + "b"); },
                    "A task name cannot hold the character '|', a line break or another control character."},
        RefusedCase{"pasted tab", [](TfrmTask& d) { d.edName->setText("a\tb"); },
                    "A task name cannot hold the character '|', a line break or another control character."},
        RefusedCase{"separator in the category", [](TfrmTask& d) { d.comboCategory->setEditText("x|y"); },
                    "A category cannot hold the character '|', a line break or another control character."}));

// Typing drops characters the boxes do not accept: the 'a' in the priority, and the '|' in the
// name, which also shows an info message.
TEST_F(FormTaskTest, TypedCharactersAreFiltered) {
    Edit(*a, [&](TfrmTask& d) {
        d.edPriority->clear();
        QTest::keyClicks(d.edPriority, "-1a2");
        EXPECT_EQ(d.edPriority->text().toStdString(), "-12");
        d.edName->clear();
        QTest::keyClicks(d.edName, "x|y");
        EXPECT_EQ(d.edName->text().toStdString(), "xy");
        EXPECT_EQ(dialogs.Shown.back(), "info: You cannot use character '|' in task names.");
        return QDialog::Rejected;
    });
}

// Ticking Milestone disables the box for ignoring time progress but leaves it ticked, and OK
// stores both values as 1. Reopening a milestone shows the box disabled from the start.
TEST_F(FormTaskTest, MilestoneDisablesIgnoreTimeProgressWithoutClearingIt) {
    work->IgnoreTimeProgress = 1;
    EditAndPressOK(*work, [](TfrmTask& d) {
        EXPECT_TRUE(d.chkIgnoreTimeProgress->isEnabled());
        d.chkMilestone->setChecked(true);
        EXPECT_FALSE(d.chkIgnoreTimeProgress->isEnabled());
        EXPECT_TRUE(d.chkIgnoreTimeProgress->isChecked());
    });
    EXPECT_EQ(work->Milestone, 1);
    EXPECT_EQ(work->IgnoreTimeProgress, 1);
    Edit(*work, [](TfrmTask& d) {
        EXPECT_FALSE(d.chkIgnoreTimeProgress->isEnabled()) << "a milestone shows it disabled from the start";
        return QDialog::Rejected;
    });
}

// A category stored as "WORK" is shown in the list's spelling, "Work", and adds no third entry to
// the box.
TEST_F(FormTaskTest, CategoryBoxTakesTheListsSpelling) {
    work->Category = "WORK";
    Edit(*work, [](TfrmTask& d) {
        EXPECT_EQ(d.comboCategory->currentText().toStdString(), "Work");
        EXPECT_EQ(d.comboCategory->count(), 2);
        return QDialog::Rejected;
    });
}
