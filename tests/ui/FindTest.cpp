// Finding tasks by name: the find bar, its filter, its status and the list of every tab's matches.
#include "FindBar.h"
#include "MainWindowTest.h"
#include "TaskListModel.h"

#include <QCheckBox>
#include <QLineEdit>

#include <set>

// Fixture helpers that drive the find bar's edit with real key events and reach the list's model
// to map rows to tasks.
class FindTest : public MainWindowTest {
protected:
    // keyClicks sends one key press per character, so the filter sees the text grow a letter at a
    // time.
    void Type(const QString& text) { QTest::keyClicks(window->FindBar->edFind, text); }
    void KeyInFindBar(Qt::Key key) { QTest::keyClick(window->FindBar->edFind, key); }
    // The cast takes the list view's model to be a TTaskListModel. The tests rely on its RowOf and
    // TaskAt.
    TTaskListModel& Model() const { return *static_cast<TTaskListModel*>(window->lvProject->model()); }
    std::string Day() const { return std::to_string(static_cast<int>(kToday)); }
};

TEST_F(FindTest, TypingFiltersTheTabAndEscGivesEveryRowBack) {
    StartShown({WriteSampleProject()});
    const auto allRows = RowNames();
    // The unfiltered status is kept so that the filtered status can be checked as this text plus a
    // suffix.
    const std::string statusBefore = Status();
    EXPECT_TRUE(window->FindBar->isHidden());

    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_FALSE(window->FindBar->isHidden());
    EXPECT_TRUE(window->FindBar->edFind->hasFocus());
    // Matching ignores letter case, so FOLLOW finds Follow-up. The suffix reads 1 of 4 because the
    // tab holds four tasks.
    Type("FOLLOW");
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Follow-up"}));
    EXPECT_EQ(Status(), statusBefore + "   1 of 4 shown");
    // Typed keys add to the text, so the filter becomes FOLLOWx and matches nothing, while the
    // tab's total stays 4.
    Type("x");
    EXPECT_EQ(RowNames(), std::vector<std::string>{});
    EXPECT_EQ(Status(), statusBefore + "   0 of 4 shown");

    KeyInFindBar(Qt::Key_Escape);
    EXPECT_TRUE(window->FindBar->isHidden());
    EXPECT_EQ(window->FindBar->edFind->text(), "");
    EXPECT_EQ(RowNames(), allRows);
    EXPECT_EQ(Status(), statusBefore);
    EXPECT_TRUE(window->lvProject->hasFocus());
}

TEST_F(FindTest, LetterCaseDoesNotCountAndAccentsDo) {
    const std::string day = Day();
    StartShown({folder.Write("cafe.vtm", "0|Caf\xC3\xA9 order|0||" + day + "|0|Main|0|0\r\n"
                                         "1|cafe sign|0||" + day + "|0|Main|0|0\r\n"
                                         "2|\xC3\x84RGER|0||" + day + "|0|Main|0|0\r\n")});
    window->actEditFind->trigger();
    struct Case {
        QString typed;
        std::vector<std::string> shown;
    };
    // Each case sets the whole text at once. The unaccented cafe finds only the unaccented name,
    // and arg finds nothing. The accented searches match their names whatever their case.
    for (const Case& c : {Case{"caf\u00e9", {"Caf\xC3\xA9 order"}}, Case{"CAF\u00c9", {"Caf\xC3\xA9 order"}},
                          Case{"cafe", {"cafe sign"}}, Case{"\u00e4rg", {"\xC3\x84RGER"}}, Case{"arg", {}}}) {
        window->FindBar->edFind->setText(c.typed);
        EXPECT_EQ(RowNames(), c.shown) << c.typed.toStdString();
    }
}

TEST_F(FindTest, TheFilterHoldsAcrossCommandsAndFollowsRenames) {
    StartShown({WriteSampleProject()});
    window->actEditFind->trigger();
    Type("e");
    const auto filtered = RowNames();
    // Every kept name must contain a lower-case e. The set comparison lets the rows come in any
    // order.
    for (const auto& name : filtered) EXPECT_NE(name.find('e'), std::string::npos);
    const std::vector<std::string> byName = {"Base", "Finished", "Gate"};
    EXPECT_EQ(std::set<std::string>(filtered.begin(), filtered.end()), std::set<std::string>(byName.begin(), byName.end()));

    // Base's row is looked up among the filtered rows, because row numbers now count only what the
    // filter shows.
    SelectRow(int(std::find(filtered.begin(), filtered.end(), "Base") - filtered.begin()));
    TTask* base = window->SelectedTask();
    ASSERT_EQ(base->Name, "Base");
    window->actTaskDone->trigger();  // the list is made again, still filtered, the task still selected
    EXPECT_EQ(RowNames().size(), 3u);
    // Comparing pointers shows that the same task object stays selected through the rebuild.
    EXPECT_EQ(window->SelectedTask(), base);

    // The rename goes through the model's setData, as an in-place edit would. qWaitFor keeps
    // processing events until the name has changed.
    window->lvProject->model()->setData(window->lvProject->model()->index(Model().RowOf(base), 0), "Bottom", Qt::EditRole);
    ASSERT_TRUE(QTest::qWaitFor([&] { return base->Name == "Bottom"; }));
    // The filter now finds the task by its new name.
    window->FindBar->edFind->setText("bott");
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Bottom"}));
}

TEST_F(FindTest, AllCategoriesListsEveryTabsMatchesAndEnterGoesToOne) {
    StartShown({WriteSampleProject()});
    window->actEditFind->trigger();
    Type("rep");
    // When every tab is searched, a row shows the name, three spaces, a dash and the tab. The
    // status counts against all six tasks of the project.
    window->FindBar->cbAllCategories->setChecked(true);
    const auto names = RowNames();
    ASSERT_EQ(names, (std::vector<std::string>{"Report   \u2014 Work"}));
    EXPECT_NE(Status().find("   1 of 6 shown"), std::string::npos) << Status();

    // Return in the bar jumps to the only match. The list then shows the Work tab's rows, and the
    // status loses its shown count.
    KeyInFindBar(Qt::Key_Return);
    EXPECT_TRUE(window->FindBar->isHidden());
    EXPECT_EQ(window->CurrentCategory(), "Work");
    ASSERT_NE(window->SelectedTask(), nullptr);
    EXPECT_EQ(window->SelectedTask()->Name, "Report");
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Report"}));
    EXPECT_TRUE(window->lvProject->hasFocus());
    EXPECT_EQ(Status().find("shown"), std::string::npos) << Status();
}

TEST_F(FindTest, EnterOnARowOfEveryTabsMatchesGoesThereInsteadOfEditing) {
    StartShown({WriteSampleProject()});
    window->actEditFind->trigger();
    window->FindBar->cbAllCategories->setChecked(true);
    // Six rows: with an empty find text, every task of every tab matches.
    EXPECT_EQ(RowNames().size(), 6u);
    KeyInFindBar(Qt::Key_Down);  // to the list, on its first row
    ASSERT_TRUE(window->lvProject->hasFocus());
    Press(Qt::Key_Down);
    const int row = window->lvProject->currentIndex().row();
    // The task is read from the model before Return, because Return changes the tab and the list.
    TTask* task = Model().TaskAt(row);
    Press(Qt::Key_Return);
    // Return on such a row goes to the task instead of opening its editor, so no dialog is
    // recorded.
    EXPECT_TRUE(dialogs.Shown.empty());  // no editor
    EXPECT_EQ(window->SelectedTask(), task);
    EXPECT_EQ(window->CurrentCategory(), task->Category);
}

TEST_F(FindTest, ATaskAddedWhileFilteringIsShownAndTheBarGivesWay) {
    StartShown({WriteSampleProject()});
    window->actEditFind->trigger();
    Type("base");
    // accept() calls done(Accepted), which replaces the Rejected result set just before. The
    // script therefore returns Accepted and the task Shelf is added.
    dialogs.ModalScripts.push_back([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("edName"))->setText(QStringLiteral("Shelf"));
        dialog.setResult(QDialog::Rejected);
        dialog.accept();
        return dialog.result();
    });
    window->actTaskAdd->trigger();
    ASSERT_NE(window->SelectedTask(), nullptr);
    EXPECT_EQ(window->SelectedTask()->Name, "Shelf");
    // Shelf does not match base, so the bar gives way: it hides, and the tab's four rows plus the
    // new one come back as 5.
    EXPECT_TRUE(window->FindBar->isHidden());
    EXPECT_EQ(RowNames().size(), 5u);
    EXPECT_EQ(Status().find("shown"), std::string::npos) << Status();
}
