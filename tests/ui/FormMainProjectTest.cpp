/*
 * Drives the main window's project commands (save, save as, open, close, exit, the recent-project
 * submenu, start-up and recovery after a kill) and checks the files they write and the messages
 * they record. Each test starts a window through the fixture and queues answers in dialogs (file
 * names, close, overwrite, yes/no and restore answers) before triggering an action. The answers
 * are pushed in the order the commands are expected to ask. Each test then compares dialogs.Shown,
 * the project's FileName and Modified flag, the caption and the files in the temporary folder.
 */
#include "ErrorDisplay.h"
#include "MainWindowTest.h"

#include <QMenu>
#include <sys/stat.h>

class ProjectCommandsTest : public MainWindowTest {
protected:
    // Open the sample and change it, as any task command would.
    std::string OpenModified() {
        const std::string path = WriteSampleProject();
        Start({path});
        // Setting Modified directly marks the project as changed without running a command, so the
        // prompts and saves that follow see unsaved changes.
        window->CurrentProject().Modified = true;
        return path;
    }
    std::vector<std::string> RecentEntries() const {
        std::vector<std::string> entries;
        // Recent() is read from index 0 up to Count(), and the vector keeps that order, the latest
        // project first, as the submenu test expects.
        for (int i = 0; i < window->Recent().Count(); ++i) entries.push_back(window->Recent()[i]);
        return entries;
    }
};

TEST_F(ProjectCommandsTest, SaveOfANewProjectAsksForANameAndShowsIt) {
    Start();
    window->CurrentProject().Modified = true;
    // A nullopt file name plays the cancelled save dialog, so the project keeps no name.
    dialogs.FileNames.push_back(std::nullopt);
    window->actProjectSave->trigger();
    EXPECT_TRUE(window->CurrentProject().FileName.empty()) << "cancelled: nothing changes";
    EXPECT_EQ(dialogs.Shown, std::vector<std::string>{"save dialog"});

    const std::string path = folder.File("new.vtm");
    dialogs.FileNames.push_back(path);
    window->actProjectSave->trigger();
    // An empty new project saves as an empty file, and the save clears Modified and puts the path
    // in the caption.
    EXPECT_EQ(TempFolder::Read(path), "");
    EXPECT_FALSE(window->CurrentProject().Modified);
    EXPECT_EQ(Caption(), "Karsby Veltrom - " + path);
    window->actProjectSave->trigger();  // the name is known now
    // Shown still holds only the cancelled and the used save dialog, so the third save asked for
    // nothing.
    EXPECT_EQ(dialogs.Shown.size(), 2u);
}

TEST_F(ProjectCommandsTest, SaveAsWritesTheNewFileInDisplayOrder) {
    const std::string old = OpenModified();
    const std::string before = TempFolder::Read(old);
    // A cancelled Save As must keep the old file name.
    dialogs.FileNames.push_back(std::nullopt);
    window->actProjectSaveAs->trigger();
    EXPECT_EQ(window->CurrentProject().FileName, old);

    const std::string copy = folder.File("copy.vtm");
    dialogs.FileNames.push_back(copy);
    window->actProjectSaveAs->trigger();
    // FileDialogStarts records the path each file dialog was started from.
    EXPECT_EQ(dialogs.FileDialogStarts.back(), "") << "the first showing starts empty";
    EXPECT_EQ(TempFolder::Read(old), before);
    const std::string written = TempFolder::Read(copy);
    // The copy's first line, up to its carriage return, must be the Base task with today's day as
    // a whole number.
    EXPECT_EQ(written.substr(0, written.find('\r')), "0|Base|5||" + std::to_string(int(kToday)) + "|0|Main|0|0");
    EXPECT_EQ(Caption(), "Karsby Veltrom - " + copy);
    dialogs.FileNames.push_back(std::nullopt);
    window->actProjectSaveAs->trigger();
    EXPECT_EQ(dialogs.FileDialogStarts.back(), copy) << "the dialog starts from the last choice";
}

// Every save first keeps what the file held as NAME.vtm.bak; a backup that cannot be written stops the save.
TEST_F(ProjectCommandsTest, SaveKeepsThePreviousVersionBesideTheFile) {
    const std::string path = OpenModified();
    const std::string original = TempFolder::Read(path);
    window->actProjectSave->trigger();
    // The .bak holds the file as it was before this save, here the sample as first written.
    EXPECT_EQ(TempFolder::Read(path + ".bak"), original);
    const std::string firstSave = TempFolder::Read(path);

    // The task is renamed directly, so Modified must be set by hand for the save to write
    // anything.
    window->CurrentProject().Tasks.Object(0)->Name = "Renamed";
    window->CurrentProject().Modified = true;
    window->actProjectSave->trigger();
    EXPECT_EQ(TempFolder::Read(path + ".bak"), firstSave) << "one generation: the version just replaced";

    // The old backup is removed first so that a directory can take its name.
    std::filesystem::remove(path + ".bak");
    std::filesystem::create_directory(path + ".bak");  // a backup that cannot be written
    const std::string before = TempFolder::Read(path);
    window->CurrentProject().Tasks.Object(0)->Name = "Again";
    window->CurrentProject().Modified = true;
    window->actProjectSave->trigger();
    // rfind with position 0 can only match at the very start, so this checks that the message
    // begins with the cannot-create text for the .bak path. The system's reason follows it.
    EXPECT_EQ(dialogs.Shown.back().rfind("error: Cannot create file \"" + path + ".bak\". ", 0), 0u) << dialogs.Shown.back();
    EXPECT_EQ(TempFolder::Read(path), before) << "the save did not go on";
    EXPECT_TRUE(window->CurrentProject().Modified);

    dialogs.FileNames.push_back(folder.File("new.vtm"));  // a file saved for the first time has nothing to keep
    window->actProjectSaveAs->trigger();
    EXPECT_TRUE(std::filesystem::exists(folder.File("new.vtm")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("new.vtm.bak")));
}

// Another program writes the open project's file: a save asks before it overwrites that change.
TEST_F(ProjectCommandsTest, SaveAsksBeforeOverwritingAChangeMadeElsewhere) {
    const std::string path = OpenModified();
    const std::string outside = "9|Written elsewhere|1||46000|0|Main|0|0\r\n";
    // sample.vtm is the file OpenModified opened. Writing it here changes the project file as
    // another program would.
    folder.Write("sample.vtm", outside);

    // Three answers are tried in turn. Cancel leaves the outside change, SaveAs writes elsewhere,
    // and Overwrite replaces it.
    dialogs.OverwriteAnswers.push_back(TDialogs::Overwrite::Cancel);
    window->actProjectSave->trigger();
    // ASSERT, because every later step relies on the question having been asked.
    ASSERT_EQ(dialogs.Shown.back().rfind("ask: The project file \"" + path + "\" has been changed by another program", 0), 0u)
        << dialogs.Shown.back();
    EXPECT_EQ(TempFolder::Read(path), outside) << "cancelled: the other program's change stays";
    EXPECT_TRUE(window->CurrentProject().Modified);

    dialogs.OverwriteAnswers.push_back(TDialogs::Overwrite::SaveAs);
    dialogs.FileNames.push_back(folder.File("mine.vtm"));
    window->actProjectSave->trigger();
    // SaveAs leaves the changed file alone and writes the project to mine.vtm, after which the
    // project counts as saved.
    EXPECT_EQ(TempFolder::Read(path), outside);
    EXPECT_EQ(TempFolder::Read(folder.File("mine.vtm")).substr(0, 6), "0|Base");
    EXPECT_FALSE(window->CurrentProject().Modified);

    window->OpenProject(path);  // the file as it now is; then changed elsewhere once more
    window->CurrentProject().Modified = true;
    folder.Write("sample.vtm", outside + outside);
    dialogs.OverwriteAnswers.push_back(TDialogs::Overwrite::Overwrite);
    window->actProjectSave->trigger();
    // Overwrite writes the project as it was loaded, the single line, not the doubled text now on
    // disk.
    EXPECT_EQ(TempFolder::Read(path), outside) << "the project as it is here";

    const size_t asked = dialogs.Shown.size();  // our own saves are no change made elsewhere
    window->CurrentProject().Modified = true;
    window->actProjectSave->trigger();
    EXPECT_EQ(dialogs.Shown.size(), asked);
}

// A change elsewhere to a project without unsaved changes here is offered for reading again.
TEST_F(ProjectCommandsTest, AChangeElsewhereIsOfferedForReloading) {
    const std::string path = WriteSampleProject();
    StartShown({path});
    // The question comes during the wait below and not from a command, so its yes answer must be
    // queued before the file changes.
    dialogs.YesNoAnswers.push_back(true);
    folder.Write("sample.vtm", "0|Reloaded|1||46000|0|Main|0|0\r\n");
    // qWaitFor processes events for up to 5000 ms until the list shows the reloaded task.
    EXPECT_TRUE(QTest::qWaitFor([&] { return RowNames() == std::vector<std::string>{"Reloaded"}; }, 5000));
    EXPECT_EQ(dialogs.Shown.back().rfind("ask: The project file \"" + path + "\" has been changed by another program", 0), 0u);

    window->CurrentProject().Modified = true;  // with unsaved changes the question waits for the save
    const size_t asked = dialogs.Shown.size();
    folder.Write("sample.vtm", "0|Later|1||46000|0|Main|0|0\r\n");
    // The wait gives any notice about the change time to arrive. Nothing may be asked, and the
    // list keeps the reloaded row.
    QTest::qWait(300);
    EXPECT_EQ(dialogs.Shown.size(), asked);
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Reloaded"});
}

TEST_F(ProjectCommandsTest, FailedSaveKeepsTheFileAndTheChanges) {
    const std::string path = OpenModified();
    const std::string before = TempFolder::Read(path);
    // The missing subfolder makes creating the file fail.
    const std::string elsewhere = folder.File("missing/p.vtm");
    dialogs.FileNames.push_back(elsewhere);
    window->actProjectSaveAs->trigger();
    EXPECT_EQ(dialogs.Shown.back(), "error: Cannot create file \"" + elsewhere + "\". No such file or directory.");
    EXPECT_TRUE(window->CurrentProject().Modified);
    // The failed Save As still leaves the new name as the project's FileName.
    EXPECT_EQ(window->CurrentProject().FileName, elsewhere);
    EXPECT_EQ(TempFolder::Read(path), before);

    // The name is set back so that the next save aims at the real file. Modified is still set from
    // the failed Save As, so Save goes ahead.
    window->CurrentProject().FileName = path;
    // The name holds a |, the character that separates the fields of a task line.
    window->CurrentProject().Tasks.Object(0)->Name = "bad|name";
    window->actProjectSave->trigger();
    EXPECT_NE(dialogs.Shown.back().find("cannot be saved"), std::string::npos);
    EXPECT_EQ(TempFolder::Read(path), before);
    EXPECT_TRUE(window->CurrentProject().Modified);
}

TEST_F(ProjectCommandsTest, ClosePromptsAndEachAnswerDoesItsPart) {
    const std::string path = OpenModified();
    // Cancel is the first answer. Each later close queues its own answer just before it is
    // triggered.
    dialogs.Answers.push_back(TDialogs::Answer::Cancel);
    window->actProjectClose->trigger();
    EXPECT_EQ(dialogs.Shown, std::vector<std::string>{"ask: Project has changed. Save project?"});
    EXPECT_EQ(window->CurrentProject().FileName, path) << "cancel keeps the project";
    EXPECT_EQ(RowNames().size(), 4u);

    // Modified is still set after the cancel, so this close asks again.
    window->CurrentProject().Tasks.Object(0)->Name = "Changed";
    dialogs.Answers.push_back(TDialogs::Answer::Yes);
    window->actProjectClose->trigger();
    EXPECT_NE(TempFolder::Read(path).find("Changed"), std::string::npos) << "yes saves";
    EXPECT_EQ(Caption(), "Karsby Veltrom");
    // After the close the window holds an empty project with a single Main tab and no rows, and
    // the closed path joins the recent list.
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"Main"});
    EXPECT_EQ(window->lvProject->model()->rowCount(), 0);
    EXPECT_EQ(RecentEntries(), std::vector<std::string>{path});

    window->OpenProject(path);
    window->CurrentProject().Tasks.Object(0)->Name = "Discarded";
    window->CurrentProject().Modified = true;
    dialogs.Answers.push_back(TDialogs::Answer::No);
    window->actProjectClose->trigger();
    EXPECT_EQ(TempFolder::Read(path).find("Discarded"), std::string::npos) << "no discards";

    window->OpenProject(path);
    window->actProjectClose->trigger();
    EXPECT_EQ(dialogs.Shown.size(), 3u) << "an unchanged project closes without a question";
}

TEST_F(ProjectCommandsTest, SaveOnCloseSavesWithoutAsking) {
    // With SaveOnClose a changed project is saved on close without the Save project question.
    AppOptions.SaveOnClose = true;
    const std::string path = OpenModified();
    window->CurrentProject().Tasks.Object(0)->Name = "Kept";
    window->actProjectClose->trigger();
    EXPECT_TRUE(dialogs.Shown.empty());
    EXPECT_NE(TempFolder::Read(path).find("Kept"), std::string::npos);

    window->CurrentProject().Modified = true;  // a new project without a file name
    // A nameless project still needs a file name, so the save dialog is shown and its nullopt
    // answer cancels it.
    dialogs.FileNames.push_back(std::nullopt);
    window->actProjectClose->trigger();
    EXPECT_EQ(dialogs.Shown, std::vector<std::string>{"save dialog"});
    EXPECT_TRUE(window->CurrentProject().Modified) << "cancelling the dialog keeps the project open";
}

TEST_F(ProjectCommandsTest, OpenAsksForTheFileFirstThenForTheSave) {
    OpenModified();
    const std::string other = WriteSampleProject("other.vtm");
    dialogs.FileNames.push_back(other);
    dialogs.Answers.push_back(TDialogs::Answer::Cancel);
    window->actProjectOpen->trigger();
    // The file is chosen before the Save project question is asked. Cancel at that question keeps
    // the modified project and its old name.
    EXPECT_EQ(dialogs.Shown, (std::vector<std::string>{"open dialog", "ask: Project has changed. Save project?"}));
    EXPECT_TRUE(window->CurrentProject().Modified);
    EXPECT_NE(window->CurrentProject().FileName, other);

    dialogs.FileNames.push_back(std::nullopt);
    window->actProjectOpen->trigger();
    EXPECT_TRUE(window->CurrentProject().Modified) << "a cancelled open dialog changes nothing";
}

TEST_F(ProjectCommandsTest, FailedOpenShowsBothMessagesAndLeavesAnEmptyProject) {
    const std::string previous = WriteSampleProject();
    Start({previous});
    const std::string missing = folder.File("missing.vtm");
    dialogs.FileNames.push_back(missing);
    window->actProjectOpen->trigger();
    // A failed open records two messages: an info line, then the error with the system's reason.
    EXPECT_EQ(dialogs.Shown, (std::vector<std::string>{"open dialog", "info: Failed to load project!",
                                                       "error: Cannot open file \"" + missing +
                                                           "\". No such file or directory."}));
    EXPECT_EQ(RecentEntries(), std::vector<std::string>{previous}) << "the failed path was never read";

    // The second line holds the text zero in its third field, where an integer is needed.
    const std::string broken = folder.Write("broken.vtm", "0|a|0||1|0|Main|0|0\r\n0|b|zero||1|0|Main|0|0\r\n");
    dialogs.FileNames.push_back(broken);
    window->actProjectOpen->trigger();
    EXPECT_EQ(dialogs.Shown.back(), "error: 'zero' is not a valid integer value.");
    // A file that was read goes to the front of the recent list even though parsing failed.
    EXPECT_EQ(RecentEntries(), (std::vector<std::string>{broken, previous}));
    EXPECT_EQ(Caption(), "Karsby Veltrom");
    // The failed parse leaves an empty, nameless project and an empty list.
    EXPECT_EQ(window->CurrentProject().Tasks.Count(), 0);
    EXPECT_EQ(window->lvProject->model()->rowCount(), 0);
}

TEST_F(ProjectCommandsTest, BadFilesOpenOrFailAndTheWindowKeepsWorking) {
    Start();
    const std::string day = std::to_string(static_cast<int>(kToday));
    struct File {
        std::string name, content;
        bool opens;
    };
    std::string million;
    // i % 3 spreads the million tasks over C0, C1 and C2 as 333334, 333333 and 333333.
    for (int i = 0; i < 1000000; ++i) million += std::to_string(i) + "|t|" + std::to_string(i % 50) + "||" + day + "|0|C" + std::to_string(i % 3) + "|0|0\r\n";
    const std::vector<File> files{
        {"junk.vtm", std::string("\x01\xff\xfe|||\x7f\r\n\x80", 10), false},
        {"empty.vtm", "", true},
        {"cycle.vtm", "1|a|0|2|" + day + "|1|Main|0|0\r\n2|b|0|1|" + day + "|1|Main|0|0\r\n3|self|0|3|" + day + "|1|Main|0|0\r\n", true},
        {"ids.vtm", "1|a|0|4294967296|" + day + "|0|Main|0|0\r\n", false},
        {"id-field.vtm", "4294967296|a|0||" + day + "|0|Main|0|0\r\n", false},
        {"huge-id.vtm", "2147483647|a|2147483647|-1|" + day + "|0|Main|0|0\r\n", true},
        {"million.vtm", million, true},
    };
    for (const auto& file : files) {
        // Shown is cleared for each file so that each file's messages are judged on their own.
        dialogs.Shown.clear();
        Guarded([&] { window->OpenProject(folder.Write(file.name, file.content)); });
        EXPECT_EQ(dialogs.Shown.empty(), file.opens) << file.name;
        EXPECT_EQ(window->CurrentProject().FileName.empty(), !file.opens) << file.name;
    }
    // million.vtm was the last file opened, so all of its lines became tasks.
    EXPECT_EQ(window->CurrentProject().Tasks.Count(), 1000000);
    window->tabCategory->setCurrentIndex(2);
    // The third tab shows 333333 rows, the count of C1 or C2 and not C0's 333334.
    EXPECT_EQ(window->lvProject->model()->rowCount(), 333333);
    Guarded([&] { window->OpenProject(folder.File("huge-id.vtm")); });
    // Reopening huge-id.vtm leaves its single task in Main, and the status reads 0% for the tab
    // and overall.
    EXPECT_EQ(Status(), "Main: 0% (0% all)");
    EXPECT_EQ(window->CurrentProject().NextId(), 0) << "the id counter is exhausted; a free id is found";
}

TEST_F(ProjectCommandsTest, StartUpOpensTheLastProjectOnlyWhenAskedTo) {
    const std::string path = WriteSampleProject();
    // The list names the sample first. LoadOnStart has not been turned off yet, so start-up opens
    // it.
    folder.Write("MRUList.cfg", path + "\r\n/elsewhere.vtm\r\n");
    Start();
    EXPECT_EQ(window->CurrentProject().FileName, path);
    EXPECT_EQ(RecentEntries(), std::vector<std::string>{"/elsewhere.vtm"}) << "the open path leaves the list";

    AppOptions.LoadOnStart = false;
    Start();
    // With LoadOnStart off and no argument, start-up opens nothing.
    EXPECT_TRUE(window->CurrentProject().FileName.empty());
    const std::string other = WriteSampleProject("other.vtm");
    Start({other});
    EXPECT_EQ(window->CurrentProject().FileName, other) << "an argument opens whatever the option says";
}

TEST_F(ProjectCommandsTest, MissingLastProjectShowsBothMessagesAndStaysFirst) {
    const std::string missing = folder.File("gone.vtm");
    folder.Write("MRUList.cfg", missing + "\r\n");
    Start();
    // Two messages, as for a failed open. Unlike a path that opens, the missing path stays in the
    // list.
    ASSERT_EQ(dialogs.Shown.size(), 2u);
    EXPECT_EQ(dialogs.Shown[0], "info: Failed to load project!");
    EXPECT_EQ(RecentEntries(), std::vector<std::string>{missing});
    EXPECT_EQ(Caption(), "Karsby Veltrom");
}

TEST_F(ProjectCommandsTest, RecentSubmenuListsAndReopensProjects) {
    // b&c.vtm contains an ampersand, which Qt menu text would otherwise take as an access-key
    // marker. Doubling it shows a literal one.
    const std::string a = WriteSampleProject("a.vtm"), b = WriteSampleProject("b&c.vtm"), c = WriteSampleProject("c.vtm");
    folder.Write("MRUList.cfg", a + "\r\n" + b + "\r\n" + c + "\r\n");
    AppOptions.LoadOnStart = false;
    Start();
    // actProjectMRUUpdate is called directly to build the submenu from the current list.
    window->actProjectMRUUpdate();
    QMenu* submenu = window->actProjectMRU->menu();
    ASSERT_NE(submenu, nullptr);
    ASSERT_EQ(submenu->actions().size(), 3);
    // Entries are numbered from 0, with a dot and a space before the path.
    EXPECT_EQ(submenu->actions()[0]->text().toStdString(), "0. " + a);
    EXPECT_EQ(submenu->actions()[1]->text().toStdString(), "1. " + folder.File("b&&c.vtm")) << "no access key";
    submenu->actions()[1]->trigger();
    EXPECT_EQ(window->CurrentProject().FileName, b);
    // Opening b takes it out of the list, leaving a and c.
    EXPECT_EQ(RecentEntries(), (std::vector<std::string>{a, c}));
    window->actProjectClose->trigger();
    // Closing b puts it back at the front.
    EXPECT_EQ(RecentEntries(), (std::vector<std::string>{b, a, c}));
    window->actProjectMRUUpdate();
    EXPECT_EQ(window->actProjectMRU->menu()->actions().size(), 3);

    // An empty list file gives an empty list on the next start.
    folder.Write("MRUList.cfg", "");
    Start();
    window->actProjectMRUUpdate();
    EXPECT_EQ(window->actProjectMRU->menu(), nullptr) << "no submenu for an empty list";
}

TEST_F(ProjectCommandsTest, ClosingTheWindowChecksTheProjectAndWritesTheRecentList) {
    const std::string path = OpenModified();
    window->show();
    dialogs.Answers.push_back(TDialogs::Answer::Cancel);
    // Cancel at the question keeps the window open, and nothing is written, so no MRUList.cfg
    // exists yet.
    window->actProjectExit->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(std::filesystem::exists(folder.File("MRUList.cfg")));

    dialogs.Answers.push_back(TDialogs::Answer::No);
    // No discards the changes, close() succeeds, and the list is written as the open path followed
    // by CRLF.
    EXPECT_TRUE(window->close());
    EXPECT_EQ(TempFolder::Read(folder.File("MRUList.cfg")), path + "\r\n");
}

TEST_F(ProjectCommandsTest, UnwritableRecentListIsReportedAndTheWindowStillCloses) {
    // A directory named MRUList.cfg can be neither read nor written as the list.
    std::filesystem::create_directory(folder.File("MRUList.cfg"));
    Start({WriteSampleProject()});
    EXPECT_EQ(dialogs.Shown.size(), 1u) << "reading a folder as the list fails at start-up";
    EXPECT_EQ(RowNames().size(), 0u) << "start-up stopped before the open";
    window->show();
    EXPECT_TRUE(window->close());
    // Closing reports the failed write, yet close() still returns true.
    EXPECT_EQ(dialogs.Shown.back().rfind("error: Cannot create file \"" + folder.File("MRUList.cfg") + "\"", 0), 0u);

    dialogs.Shown.clear();  // Exit as well: with unsaved changes the prompt comes first, Cancel still keeps it open
    window->show();
    window->CurrentProject().Modified = true;
    dialogs.Answers.push_back(TDialogs::Answer::Cancel);
    window->actProjectExit->trigger();
    EXPECT_TRUE(window->isVisible());
    dialogs.Answers.push_back(TDialogs::Answer::No);
    window->actProjectExit->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(dialogs.Shown.size(), 3u) << "two prompts and the message";
}

TEST_F(ProjectCommandsTest, ProjectShortcutsWorkAnywhereInTheWindow) {
    StartShown();
    window->CurrentProject().Modified = true;
    dialogs.FileNames.push_back(std::nullopt);
    // Ctrl+S goes to the window and Ctrl+O to the list. Both reach their commands, and each file
    // dialog is cancelled by its nullopt answer.
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    dialogs.FileNames.push_back(std::nullopt);
    QTest::keyClick(window->lvProject, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.Shown, (std::vector<std::string>{"save dialog", "open dialog"}));
}

// A window that goes away without closing, as a killed program does, leaves its unsaved changes behind;
// the next start offers them back, and they save to the bytes the first window would have saved.
TEST_F(ProjectCommandsTest, UnsavedChangesOutliveAKill) {
    const std::string path = WriteSampleProject();
    const std::string onDisk = TempFolder::Read(path);
    StartShown({path});
    SelectRow(0);
    window->actTaskDone->trigger();  // a command: its change is kept at once
    ASSERT_TRUE(window->CurrentProject().Modified);
    // ToFileText gives the text a save would write, taken before the window goes away.
    const std::string wouldHaveSaved = window->CurrentProject().ToFileText();
    window.reset();  // killed: no close, no prompt
    EXPECT_EQ(TempFolder::Read(path), onDisk) << "the project file itself is never written";

    // true accepts the restore question asked at the next start.
    dialogs.RestoreAnswers.push_back(true);
    // No argument is given: the restored project's path comes from what was kept.
    Start();
    EXPECT_EQ(dialogs.Shown.back(), "ask: Veltrom did not close properly last time. Unsaved changes to the project \"" +
                                        path + "\" were kept.\n\nRestore them?");
    EXPECT_EQ(window->CurrentProject().FileName, path);
    EXPECT_TRUE(window->CurrentProject().Modified);
    window->actProjectSave->trigger();
    EXPECT_EQ(TempFolder::Read(path), wouldHaveSaved);
    EXPECT_FALSE(RecoveryOfTests().Pending()) << "a save leaves nothing to recover";
}

TEST_F(ProjectCommandsTest, RecoveredChangesCanBeDiscardedAndACleanExitLeavesNothing) {
    const std::string path = WriteSampleProject();
    Start({path});
    SelectRow(0);
    window->actTaskDone->trigger();
    window.reset();
    // false declines the restore, so the project is read from its file.
    dialogs.RestoreAnswers.push_back(false);
    Start({path});
    EXPECT_FALSE(window->CurrentProject().Modified) << "discarded: the project opens from its file";
    EXPECT_FALSE(RecoveryOfTests().Pending());

    SelectRow(0);
    window->actTaskDone->trigger();
    // Pending turns true as soon as a command changes the project.
    EXPECT_TRUE(RecoveryOfTests().Pending());
    // No at the close question discards the change. A close that completes still clears what was
    // kept.
    dialogs.Answers.push_back(TDialogs::Answer::No);
    window->show();
    window->close();
    EXPECT_FALSE(RecoveryOfTests().Pending()) << "closed cleanly";
}
