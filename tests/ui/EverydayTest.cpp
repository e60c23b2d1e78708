// What a user meets in the first hour: selection and command states, figures and the status line,
// 8-bit project files, relative paths, the editor's size and what its OK stores.
#include "EditorTest.h"
#include "MainWindowTest.h"
#include "TaskRows.h"
#include "TextFile.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

using namespace editor;

// Adds editor scripting and a read of the four task command states to the main-window fixture.
class EverydayTest : public MainWindowTest {
protected:
    std::string Day() const { return std::to_string(static_cast<int>(kToday)); }
    // Queues one modal script: the editor is shown and activated, the optional steps run, and OK
    // is pressed through PressOK. The script reports Accepted only if accept really closed the
    // dialog, so an editor that refuses its input yields Rejected.
    void EditorAnswersOK(std::function<void(TfrmTask&)> steps = {}) {
        dialogs.ModalScripts.push_back([steps](QDialog& dialog) {
            auto& editor = static_cast<TfrmTask&>(dialog);
            editor.show();  // focus moves only in a shown window
            editor.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
            if (steps) steps(editor);
            const bool accepted = PressOK(editor);
            editor.hide();
            return accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
    std::vector<bool> TaskCommandStates() const {
        // Order: edit, remove, done, undone.
        return {window->actTaskEdit->isEnabled(), window->actTaskRemove->isEnabled(), window->actTaskDone->isEnabled(),
                window->actTaskUndone->isEnabled()};
    }
};

TEST_F(EverydayTest, CommandStatesFollowTheSelectionAcrossATabClick) {
    StartShown({WriteSampleProject()});
    SelectRow(0);
    EXPECT_EQ(TaskCommandStates(), (std::vector<bool>{true, true, true, false}));
    // Clicks the middle of the third tab, Work. The selection is gone, and all four commands turn
    // off.
    QTest::mouseClick(window->tabCategory, Qt::LeftButton, {}, window->tabCategory->tabRect(2).center());
    ASSERT_EQ(window->CurrentCategory(), "Work");
    EXPECT_EQ(window->SelectedTask(), nullptr);
    EXPECT_EQ(TaskCommandStates(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(EverydayTest, TooltipsListTwentyNamesAndSayHowManyMore) {
    std::string text = "0|Root|0||" + Day() + "|0|Main|0|0\r\n";
    // Root plus 30 dependents. The tooltip names twenty of them and sums up the rest: 30 - 20 = 10
    // more.
    for (int i = 1; i <= 30; ++i) text += std::to_string(i) + "|Dependent " + std::to_string(i) + "|0|0|" + Day() + "|0|Main|0|0\r\n";
    Start({folder.Write("star.vtm", text)});
    const auto names = RowNames();
    const int root = int(std::find(names.begin(), names.end(), "Root") - names.begin());
    const std::string tip = Cell(root, 0, Qt::ToolTipRole).toStdString();
    size_t lines = 0;
    // Each search resumes one character past the last hit, so every indented name line is counted
    // once.
    for (size_t at = tip.find("<br>    Dependent"); at != std::string::npos; at = tip.find("<br>    Dependent", at + 1)) ++lines;
    EXPECT_EQ(lines, kTooltipNames);
    EXPECT_NE(tip.find("<br>    ... and 10 more</p>"), std::string::npos) << tip;
}

TEST_F(EverydayTest, FiguresAreNeverCut) {
    const std::string longCategory(120, 'c');
    std::string text = "0|Root|-1||" + Day() + "|0|" + longCategory + "|0|0\r\n";
    // 300 tasks in the long category. Each of columns 1 to 3 must be wider than Root's text drawn
    // in bold.
    for (int i = 1; i <= 300; ++i) text += std::to_string(i) + "|d|130|0|" + Day() + "|0|" + longCategory + "|0|0\r\n";
    StartShown({folder.Write("wide.vtm", text)});
    window->tabCategory->setCurrentIndex(1);
    ASSERT_EQ(RowNames().front(), "Root");
    QFont bold = window->lvProject->font();
    bold.setBold(true);
    for (int column = 1; column < 4; ++column)
        EXPECT_GT(window->lvProject->columnWidth(column), QFontMetrics(bold).horizontalAdvance(Cell(0, column)))
            << "column " << column << ": " << Cell(0, column).toStdString();
    EXPECT_EQ(window->lvProject->header()->sectionResizeMode(1), QHeaderView::Interactive) << "the user may widen it";

    const std::string status = Status();
    // ": 0% (0% all)" is 13 characters at the end of the status. The long category in front of it
    // is shortened with an ellipsis.
    EXPECT_EQ(status.substr(status.size() - 13), ": 0% (0% all)") << status;
    EXPECT_LT(status.size(), longCategory.size()) << "the category's name is shortened instead";
    EXPECT_NE(status.find("\u2026"), std::string::npos);
}

TEST_F(EverydayTest, StatusLineIsClearedWithTheList) {
    Start({WriteSampleProject()});
    EXPECT_EQ(Status(), "Main: 50% (33% all)");
    window->actProjectClose->trigger();
    EXPECT_EQ(Status(), "");

    // Opened directly rather than through the dialog, so the file dialog is first shown by the
    // following open.
    window->OpenProject(WriteSampleProject("again.vtm"));
    EXPECT_FALSE(Status().empty());
    dialogs.FileNames.push_back(folder.File("missing.vtm"));
    window->actProjectOpen->trigger();
    EXPECT_EQ(dialogs.Shown.front(), "open dialog");
    EXPECT_EQ(Status(), "") << "after a failed open";
}

TEST_F(EverydayTest, AProjectThatIsNotUtf8KeepsItsBytes) {
    // Two categories differing in a single byte, in a file that is not UTF-8.
    const std::string text = "0|Caf\xE9|3||" + Day() + "|0|Caf\xE9|0|0\r\n" + "1|Tea|2||" + Day() + "|0|Caf\xE8|0|0\r\n";
    const std::string path = folder.Write("cp1252.vtm", text);
    StartShown({path});
    auto tabs = TabTexts();
    std::sort(tabs.begin() + 1, tabs.end());  // the locale decides which accent comes first
    EXPECT_EQ(tabs, (std::vector<std::string>{"Main", "Caf\u00E8", "Caf\u00E9"})) << "two categories, read as Windows-1252";
    window->tabCategory->setCurrentIndex(TabTexts()[1] == "Caf\u00E9" ? 1 : 2);
    ASSERT_EQ(RowNames(), std::vector<std::string>{"Caf\u00E9"});

    // F2 and Enter without typing, then OK in the editor without touching anything: the same bytes again.
    SelectRow(0);
    window->lvProject->setCurrentIndex(window->lvProject->model()->index(0, 0));
    window->lvProject->setFocus();
    // F2 starts editing in the list and Return ends it without typing. The events queued by that
    // are processed before the editor dialog opens.
    Press(Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    QApplication::processEvents();
    EditorAnswersOK();
    window->actTaskEdit->trigger();
    window->actProjectSave->trigger();
    // Saving after both untouched edits must write exactly the bytes that were read.
    EXPECT_EQ(TempFolder::Read(path), text);

    // A typed character the file's encoding holds is stored in it; one it cannot hold is refused.
    EditorAnswersOK([](TfrmTask& editor) { editor.edName->setText(QString::fromUtf8("Caf\u00E9 \u20AC")); });
    window->actTaskEdit->trigger();
    // The typed text is stored converted to the file's encoding, as these bytes.
    EXPECT_EQ(window->SelectedTask()->Name, "Caf\xE9 \x80");
    dialogs.ModalScripts.push_back([](QDialog& dialog) {
        static_cast<TfrmTask&>(dialog).edName->setText(QString::fromUtf8("\u4E2D"));
        // Validation refuses the character, so accept leaves the dialog open and the script has to
        // reject it itself.
        EXPECT_FALSE(PressOK(dialog)) << "the editor stays open";
        return int(QDialog::Rejected);
    });
    window->actTaskEdit->trigger();
    EXPECT_EQ(dialogs.Shown.back(),
              "error: This project's file is Windows-1252 text, which cannot hold the character \"\u4E2D\"");
    EXPECT_EQ(window->SelectedTask()->Name, "Caf\xE9 \x80");
    // Editing in place through the model meets the same refusal and leaves the name as it was.
    window->lvProject->model()->setData(window->lvProject->model()->index(0, 0), QString::fromUtf8("\u4E2D"));
    QApplication::processEvents();
    EXPECT_EQ(dialogs.Shown.back(),
              "error: This project's file is Windows-1252 text, which cannot hold the character \"\u4E2D\"");
    EXPECT_EQ(window->SelectedTask()->Name, "Caf\xE9 \x80");
}

TEST_F(EverydayTest, ARelativePathIsOpenedAndRememberedInFull) {
    WriteSampleProject("p2.vtm");
    const auto previous = std::filesystem::current_path();
    // With the test folder as the current directory, the bare name must be resolved to a full path
    // for the caption and the recent list.
    std::filesystem::current_path(folder.Path);
    Start({"p2.vtm"});
    EXPECT_EQ(Caption(), "Karsby Veltrom - " + folder.File("p2.vtm"));
    window->actProjectClose->trigger();
    ASSERT_EQ(window->Recent().Count(), 1);
    EXPECT_EQ(window->Recent()[0], folder.File("p2.vtm"));
    // A second Start replaces the window. The missing file's message also names the full path.
    Start({"missing.vtm"});
    // The directory is put back before checking, so a failed expectation does not leave later code
    // running in the test folder.
    std::filesystem::current_path(previous);
    EXPECT_EQ(dialogs.Shown.back(), "error: Cannot open file \"" + folder.File("missing.vtm") + "\". No such file or directory.");
}

TEST_F(EverydayTest, PriorityConfirmedWithAClickOnOkReSortsTheList) {
    StartShown({WriteSampleProject()});
    window->tabCategory->setCurrentIndex(0);
    const auto names = RowNames();
    SelectRow(int(std::find(names.begin(), names.end(), "Follow-up") - names.begin()));
    window->actTaskDone->setEnabled(true);
    // Follow-up waits for Base; a new task in Main with a priority beyond Base's total goes first.
    window->CurrentProject().FindTaskById(1)->Dependencies.clear();
    window->RefreshTaskList(window->CurrentProject().FindTaskById(1));
    ASSERT_EQ(RowNames()[1], "Follow-up");
    EditorAnswersOK([](TfrmTask& editor) {
        editor.edPriority->setFocus();
        editor.edPriority->setText("100");
        editor.btnOK->setFocus();  // the click on OK takes the focus first: the live store happens
    });
    window->actTaskEdit->trigger();
    EXPECT_EQ(RowNames()[0], "Follow-up") << "the list is rebuilt in the new order";
    EXPECT_EQ(window->SelectedTask()->Priority, 100);
}

TEST_F(EverydayTest, TheEditorKeepsItsSizeWithALongCategory) {
    Start({WriteSampleProject()});
    SelectRow(0);
    QSize plain, withLongCategory;
    EditorAnswersOK([&](TfrmTask& editor) { plain = editor.size(); });
    window->actTaskEdit->trigger();
    // The first task moves to a new category whose 161-character name is added to the project's
    // category list.
    window->CurrentProject().Tasks.Object(0)->SetCategory(std::string(161, 'x'));
    window->CurrentProject().Categories.Add(std::string(161, 'x'));
    window->RefreshTaskList(nullptr);
    window->tabCategory->setCurrentIndex(0);
    SelectRow(0);
    dialogs.ModalScripts.push_back([&](QDialog& dialog) {
        auto& editor = static_cast<TfrmTask&>(dialog);
        editor.show();
        withLongCategory = editor.size();
        // The category box keeps a width of 153 however long the name is.
        EXPECT_EQ(editor.comboCategory->width(), 153);
        editor.hide();
        return int(QDialog::Rejected);
    });
    // Finds the tab by the length of its text rather than by a fixed index.
    for (int i = 0; i < window->tabCategory->count(); ++i)
        if (window->tabCategory->tabText(i).size() == 161) window->tabCategory->setCurrentIndex(i);
    SelectRow(0);
    window->actTaskEdit->trigger();
    EXPECT_EQ(withLongCategory, plain);
}

TEST_F(EverydayTest, OkStoresOnlyWhatChanged) {
    const std::string longName(40003, 'n');
    // Values at the edges: a 40003-character name, days 3000000 and -73000, and a 2 in the last
    // two fields of the lines.
    const std::string text = "0|" + longName + "|1||3000000|1|Main|2|0\r\n" + "1|Old|1||-73000|0|Main|0|2\r\n";
    const std::string path = folder.Write("untouched.vtm", text);
    Start({path});
    for (int row = 0; row < 2; ++row) {
        SelectRow(row);
        EditorAnswersOK();
        window->actTaskEdit->trigger();
    }
    window->actProjectSave->trigger();
    auto lines = [](const std::string& content) {
        auto split = TextFile::SplitLines(content);
        // Lines are sorted before comparing, so only their content is checked, not the order the
        // save writes them in.
        std::sort(split.begin(), split.end());
        return split;
    };
    const auto saved = lines(TempFolder::Read(path)), expected = lines(text);
    ASSERT_EQ(saved.size(), expected.size());
    // Only the last 30 characters are printed, which keeps a failure on the long line readable.
    for (size_t i = 0; i < saved.size(); ++i)  // long name, far dates and flags stored as 2 are kept
        EXPECT_TRUE(saved[i] == expected[i]) << saved[i].substr(saved[i].size() - 30);
}

TEST_F(EverydayTest, EveryShowingOfTheOptionsStartsWithTheFocusWhereTheFirstDid) {
    Start();
    QWidget *first = nullptr, *second = nullptr;
    auto showing = [&](QWidget*& focus) {
        // The script writes through the captured reference while trigger is still running, before
        // showing returns.
        dialogs.ModalScripts.push_back([&](QDialog& dialog) {
            dialog.show();
            dialog.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            focus = dialog.focusWidget();
            static_cast<TfrmOptions&>(dialog).chkLoadOnStart->setFocus();  // the user moves on, then cancels
            dialog.hide();
            return int(QDialog::Rejected);
        });
        window->actMiscOptions->trigger();
    };
    showing(first);
    showing(second);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Compared by object name. Moving the focus to chkLoadOnStart before cancelling must not carry
    // over to the next showing.
    EXPECT_EQ(second->objectName().toStdString(), first->objectName().toStdString());
}
