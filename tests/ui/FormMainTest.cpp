/*
 * Tests the main window's appearance and behaviour outside the task commands. Covered are the
 * empty first start, each action's caption and shortcut, the menu layout, and the task list's
 * rows, figures, fonts and tooltips. Also covered are tab switching, categories that differ only
 * in case, in-place renaming, the About command, and which task actions are enabled for each kind
 * of selected task. Most tests open the sample project through MainWindowTest and read the window
 * back through its helpers (Caption, TabTexts, RowNames, Cell, Status) and the dialogs.Shown log.
 */
#include "MainWindowTest.h"
#include "Version.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

// Only names the MainWindowTest fixture for these tests and their derived fixtures.
class FormMainTest : public MainWindowTest {};

// A start with no arguments shows the window without any dialog and writes no Options.ini.
TEST_F(FormMainTest, FirstStartShowsAnEmptyWindow) {
    Start();
    EXPECT_EQ(Caption(), "Veltrom");
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"Main"});
    EXPECT_EQ(window->lvProject->model()->rowCount(), 0);
    EXPECT_EQ(Status(), "");
    EXPECT_TRUE(dialogs.Shown.empty());
    EXPECT_FALSE(std::filesystem::exists(folder.File("Options.ini")));
}

// One row of the action table: object name, caption with its & mnemonic, and shortcut text, which
// is empty when the action has none.
struct CommandCase {
    const char* name;
    const char* caption;
    const char* shortcut;
};
inline std::ostream& operator<<(std::ostream& out, const CommandCase& c) { return out << c.name; }

// Runs one window test per row of the action table.
class Commands : public FormMainTest, public ::testing::WithParamInterface<CommandCase> {};

// Looks up the action by object name and compares its text and its shortcut's string form exactly.
TEST_P(Commands, ExistWithCaptionAndShortcut) {
    Start();
    const auto* action = window->findChild<QAction*>(GetParam().name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text().toStdString(), GetParam().caption);
    EXPECT_EQ(action->shortcut().toString().toStdString(), GetParam().shortcut);
}

// Ins and Del appear in Qt's abbreviated shortcut spelling.
INSTANTIATE_TEST_SUITE_P(
    Table, Commands,
    ::testing::Values(CommandCase{"actProjectOpen", "&Open", "Ctrl+O"}, CommandCase{"actProjectSave", "&Save", "Ctrl+S"},
                      CommandCase{"actProjectSaveAs", "S&ave As...", ""}, CommandCase{"actProjectClose", "&Close", ""},
                      CommandCase{"actProjectMRU", "Recently opened files", ""},
                      CommandCase{"actProjectExit", "&Exit", ""}, CommandCase{"actTaskAdd", "&Add", "Ctrl+Ins"},
                      CommandCase{"actTaskRemove", "&Remove", "Ctrl+Del"}, CommandCase{"actTaskEdit", "&Edit", ""},
                      CommandCase{"actTaskDone", "Mar&k as done", "Ctrl+D"},
                      CommandCase{"actTaskUndone", "&Mark as undone", "Ctrl+U"},
                      CommandCase{"actMiscOptions", "&Options", ""}, CommandCase{"actMiscAboutHelp", "About/Help", ""},
                      CommandCase{"actNextTab", "Next Tab", "Ctrl+Tab"},
                      CommandCase{"actPreviousTab", "Previous Tab", "Ctrl+Shift+Tab"}));

// Flattens the menu bar into one list: each menu's text, then its entries indented by two spaces,
// with "-" for each separator.
TEST_F(FormMainTest, MenusHoldTheCommandsInOrder) {
    Start();
    std::vector<std::string> entries;
    for (QAction* menu : window->menuBar()->actions()) {
        entries.push_back(menu->text().toStdString());
        for (QAction* entry : menu->menu()->actions())
            entries.push_back("  " + (entry->isSeparator() ? std::string("-") : entry->objectName().toStdString()));
    }
    // What came later follows a menu's first items, or sits in Edit.
    EXPECT_EQ(entries, (std::vector<std::string>{"&Project", "  actProjectOpen", "  actProjectSave", "  actProjectSaveAs",
                                                 "  actProjectClose", "  -", "  actProjectMRU", "  -", "  actProjectExit",
                                                 "  -", "  actProjectExport", "  actProjectPrint",
                                                 "&Edit", "  actEditUndo", "  actEditRedo", "  -", "  actEditFind",
                                                 "&Task", "  actTaskAdd", "  actTaskRemove", "  actTaskEdit", "  -",
                                                 "  actTaskDone", "  actTaskUndone", "  -", "  actTaskShowDependencies",
                                                 "&Misc", "  actMiscOptions", "  -", "  actMiscAboutHelp"}));
}

// Only the first argument is opened; the second, "ignored", changes neither the caption nor the
// tasks.
TEST_F(FormMainTest, ListShowsTheTabsTasksInDisplayOrderWithFiguresAndStyles) {
    const std::string path = WriteSampleProject();
    Start({path, "ignored"});
    EXPECT_EQ(Caption(), "Karsby Veltrom - " + path);
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"Main", "garden", "Work"}));
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Base", "Follow-up", "Gate", "Finished"}));
    // The second column holds three figures joined by slashes; the message names the tasks counted
    // in that row.
    EXPECT_EQ(Cell(0, 1).toStdString(), "5/5/9") << "Base plus Follow-up (3) and Report (1) in another tab";
    EXPECT_EQ(Cell(0, 2).toStdString(), "2");
    EXPECT_EQ(Cell(1, 2).toStdString(), "1");
    EXPECT_FALSE(Cell(0, 3).isEmpty());

    // Fonts are read from column 0 and greying from column 2, where any valid ForegroundRole value
    // counts as greyed.
    const auto font = [&](int row) { return window->lvProject->model()->index(row, 0).data(Qt::FontRole).value<QFont>(); };
    const auto greyed = [&](int row) { return window->lvProject->model()->index(row, 2).data(Qt::ForegroundRole).isValid(); };
    // An open, ready task is plain; a blocked one is greyed without strike-out; done tasks are
    // struck and greyed. A finished milestone is also bold.
    EXPECT_FALSE(font(0).bold() || font(0).strikeOut() || greyed(0));
    EXPECT_TRUE(greyed(1)) << "blocked by Base";
    EXPECT_FALSE(font(1).strikeOut());
    EXPECT_TRUE(font(2).bold() && font(2).strikeOut() && greyed(2)) << "a finished milestone";
    EXPECT_TRUE(font(3).strikeOut() && greyed(3) && !font(3).bold());
    EXPECT_EQ(Status(), "Main: 50% (33% all)");
    // Opening a project selects no row.
    EXPECT_TRUE(window->lvProject->selectionModel()->selectedRows().isEmpty());
}

// Tooltips are HTML with <br> line breaks. Follow-up lists both sections, while Finished has no
// dependencies and so shows only "Dependency for:" before the closing </p>.
TEST_F(FormMainTest, TooltipListsDependenciesAndDependents) {
    Start({WriteSampleProject()});
    const std::string tip = Cell(1, 0, Qt::ToolTipRole).toStdString();
    EXPECT_NE(tip.find("Follow-up<br>Depends on:<br>    Base<br>Dependency for:<br>    Report"), std::string::npos) << tip;
    const std::string lone = Cell(3, 0, Qt::ToolTipRole).toStdString();
    EXPECT_NE(lone.find("Finished<br>Dependency for:<br>    Gate</p>"), std::string::npos) << lone;
}

// Switching tabs clears the selection. Ctrl+Tab after the last tab wraps to the first, and
// Ctrl+Shift+Tab steps back, wrapping the other way as well.
TEST_F(FormMainTest, TabsSwitchByClickAndByShortcutsBothWays) {
    StartShown({WriteSampleProject()});
    SelectRow(0);
    window->tabCategory->setCurrentIndex(2);
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Report"});
    EXPECT_EQ(Status(), "Work: 0% (33% all)");
    EXPECT_EQ(window->SelectedTask(), nullptr);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(window->CurrentCategory(), "Main") << "past the last tab comes the first";
    // Qt delivers Shift+Tab as Key_Backtab, so the key is sent in that form.
    Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->CurrentCategory(), "Work");
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Report"});
    Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->CurrentCategory(), "garden");
}

TEST_F(FormMainTest, CategoriesThatDifferInCaseShareOneTab) {
    // Every task line in the file uses today's whole day number as its date field.
    const std::string day = std::to_string(static_cast<int>(kToday));
    Start({folder.Write("case.vtm", "0|a|0||" + day + "|0|Work|0|0\r\n1|b|0||" + day + "|1|WORK|0|0\r\n2|c|0||" + day +
                                        "|0|main|0|0\r\n")});
    // "Work" and "WORK" share one tab, and "main" joins the built-in "Main" tab. The tab texts
    // keep the spellings "Main" and "Work".
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"Main", "Work"}));
    EXPECT_EQ(RowNames(), std::vector<std::string>{"c"});
    window->tabCategory->setCurrentIndex(1);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Status(), "Work: 50% (33% all)");
}

// F2, typing and Enter, as the user renames a row in place.
class RenameInPlace : public FormMainTest {
protected:
    // F2 edits the view's current index, so the current index is set as well as the selection, and
    // the view needs the focus to receive the key.
    void Rename(int row, const QString& text) {
        SelectRow(row);
        window->lvProject->setCurrentIndex(window->lvProject->model()->index(row, 0));
        window->lvProject->setFocus();
        Press(Qt::Key_F2);
        auto* editor = window->lvProject->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << "F2 opens the in-place editor";
        // A null QString skips typing. QStringLiteral("") is empty but not null, so it clears the
        // box before Enter.
        if (!text.isNull()) {  // a null text: Enter without typing
            editor->selectAll();
            QTest::keyClick(editor, Qt::Key_Backspace);
            QTest::keyClicks(editor, text);
        }
        QTest::keyClick(editor, Qt::Key_Return);
        // Several event-loop turns are needed because the in-place editor closes first and the
        // rename runs on a later turn.
        for (int turn = 0; turn < 3; ++turn) QApplication::processEvents();  // the editor closes, then the rename runs
    }
    // A message box takes the focus from the in-place editor, as a real one does.
    void MessagesTakeTheFocus() {
        // The tab bar gets a focus policy first, because setFocus cannot move the focus to it
        // otherwise. The in-place editor then loses focus while the message is up, which is why
        // the refusal test checks that the message appears only once.
        dialogs.WhileShown = [this] { window->tabCategory->setFocusPolicy(Qt::StrongFocus), window->tabCategory->setFocus(); };
    }
};

// The rename changes only the task's name and sets Modified, without rebuilding the list. The
// Enter that confirms it opens no editor and ends renaming.
TEST_F(RenameInPlace, RenamesTheTaskAndNothingElse) {
    StartShown({WriteSampleProject()});
    Rename(0, "Renamed base");
    EXPECT_EQ(RowNames()[0], "Renamed base");
    EXPECT_EQ(window->CurrentProject().Tasks.Object(0)->Name, "Renamed base");
    EXPECT_TRUE(window->CurrentProject().Modified);
    EXPECT_EQ(RowNames().size(), 4u) << "no rebuild";
    EXPECT_TRUE(dialogs.Shown.empty()) << "the Enter that confirmed the rename opened no editor";
    EXPECT_FALSE(window->lvProject->IsRenaming());

    Rename(0, QStringLiteral(""));  // an empty name is accepted
    EXPECT_EQ(RowNames()[0], "");
}

// The typed '|' is refused with one info message, and the old name stays. A NUL set straight
// through the model gets an error instead, and the stored name is still Base.
TEST_F(RenameInPlace, RefusedNameIsSaidOnceAndTheOldNameStays) {
    StartShown({WriteSampleProject()});
    MessagesTakeTheFocus();
    Rename(0, "a|b");
    EXPECT_EQ(dialogs.Shown, std::vector<std::string>{"info: You cannot use character '|' in task names."});
    EXPECT_EQ(RowNames()[0], "Base");
    EXPECT_FALSE(window->lvProject->IsRenaming());
    EXPECT_FALSE(window->CurrentProject().Modified);

    dialogs.Shown.clear();
    window->lvProject->model()->setData(window->lvProject->model()->index(0, 0), QString("a") + QChar(0) + "b");
    QApplication::processEvents();
    EXPECT_EQ(dialogs.Shown,
              std::vector<std::string>{"error: Task names cannot hold line breaks or other control characters."});
    EXPECT_EQ(window->CurrentProject().Tasks.Object(0)->Name, "Base");
}

// The first click selects Base, so the double-click that follows lands on an already selected row.
TEST_F(FormMainTest, DoubleClickOnTheSelectedRowOpensTheEditorAndNoRename) {
    StartShown({WriteSampleProject()});
    const QRect cell = window->lvProject->visualRect(window->lvProject->model()->index(0, 0));
    QTest::mouseClick(window->lvProject->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(window->SelectedTask()->Name, "Base");
    bool renamingBehind = true;
    // Waiting inside the open editor for longer than the double-click interval gives any delayed
    // rename time to start. The editor is open, so a rename starting then would be hidden behind
    // it.
    dialogs.ModalScripts.push_back([&](QDialog&) {
        QTest::qWait(QApplication::doubleClickInterval() + 100);  // long enough for a slow click to start a rename
        renamingBehind = window->lvProject->IsRenaming();
        return int(QDialog::Rejected);
    });
    QTest::mouseDClick(window->lvProject->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(dialogs.Shown, std::vector<std::string>{"modal: frmTask"});
    EXPECT_FALSE(renamingBehind);
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    EXPECT_FALSE(window->lvProject->IsRenaming());

    // A single click on the selected row, long after the double-click, starts renaming within two
    // seconds.
    QTest::mouseClick(window->lvProject->viewport(), Qt::LeftButton, {}, cell.center());  // a slow click renames
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->lvProject->IsRenaming(); }, 2000));
}

// When Readme.txt opens, the only trace is in dialogs.OpenedDocuments. With DocumentsOpen false
// the open fails, and an info box shows the version and the file's path instead.
TEST_F(FormMainTest, AboutOpensTheReadMeOrSaysWhereItIs) {
    folder.Write("Readme.txt", "help");
    Start();
    window->actMiscAboutHelp->trigger();
    EXPECT_EQ(dialogs.OpenedDocuments, std::vector<std::string>{folder.File("Readme.txt")});
    EXPECT_TRUE(dialogs.Shown.empty());

    dialogs.DocumentsOpen = false;  // missing, or nothing on the desktop opens it
    window->actMiscAboutHelp->trigger();
    EXPECT_EQ(dialogs.Shown, std::vector<std::string>{"info: Karsby Veltrom " + std::string(kVersion) +
                                                      "\n\nThe help is the file " + folder.File("Readme.txt") + "."});
}

// Checks the Edit, Remove, Done and Undone enabling for each kind of row: none selected, open and
// ready, blocked, finished milestone, and done. Add stays enabled even with no selection.
TEST_F(FormMainTest, EnablingRulesFollowTheSelectedTask) {
    Start({WriteSampleProject()});
    auto enabled = [&] {
        return std::vector<bool>{window->actTaskEdit->isEnabled(), window->actTaskRemove->isEnabled(),
                                 window->actTaskDone->isEnabled(), window->actTaskUndone->isEnabled()};
    };
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false})) << "nothing selected";
    EXPECT_TRUE(window->actTaskAdd->isEnabled());
    SelectRow(0);  // Base: open, ready
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, false}));
    SelectRow(1);  // Follow-up: blocked
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false, false}));
    SelectRow(2);  // Gate: finished milestone
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false}));
    SelectRow(3);  // Finished
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, true}));
}
