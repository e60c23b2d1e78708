// The window that draws a task's dependencies, as the user meets it from the main window.
#include "FormDependencies.h"
#include "EditorTest.h"
#include "FindBar.h"
#include "MainWindowTest.h"
#include "PictureView.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLineEdit>

namespace {

// A node as drawn: its lines, the name's font and the text colour.
struct DrawnNode {
    // The node's top item, the one carrying data(0); the tests hand it to OnScreen to click or
    // double-click the node.
    QGraphicsItem* Box = nullptr;
    QStringList Lines;
    QFont NameFont;
    QColor Colour;
};

class PictureWindowTest : public MainWindowTest {
protected:
    TfrmDependencies* Picture() const { return window->findChild<TfrmDependencies*>(); }
    // Collects each drawn node, recognised by a valid data(0) on its item, keyed by its first text
    // line. The first child text gives the name font and colour, and every child text adds a line
    // in child order. A second node with the same first line replaces the earlier one.
    std::map<std::string, DrawnNode> Drawn() const {
        std::map<std::string, DrawnNode> nodes;
        for (QGraphicsItem* item : Picture()->Scene()->items()) {
            if (!item->data(0).isValid()) continue;
            DrawnNode node{item, {}, {}, {}};
            for (QGraphicsItem* child : item->childItems()) {
                auto* text = static_cast<QGraphicsSimpleTextItem*>(child);
                if (node.Lines.isEmpty()) {
                    node.NameFont = text->font();
                    node.Colour = text->brush().color();
                }
                node.Lines << text->text();
            }
            nodes[node.Lines.value(0).toStdString()] = node;
        }
        return nodes;
    }
    // Counts the top-level items that carry no data(0), so neither nodes nor the texts inside
    // them; six such items count as three arrows.
    size_t Arrows() const {
        size_t paths = 0;
        for (QGraphicsItem* item : Picture()->Scene()->items())
            if (!item->data(0).isValid() && !item->parentItem()) ++paths;
        return paths / 2;  // a line and its head
    }
    // Finds the name in the current tab's row order and selects the row at that index.
    void SelectByName(const std::string& name) {
        const auto names = RowNames();
        SelectRow(int(std::find(names.begin(), names.end(), name) - names.begin()));
    }
    // Centres the view on the item first, so the returned point lies inside the viewport, then
    // maps the item's centre to viewport coordinates, where the mouse events below are sent.
    QPoint OnScreen(QGraphicsItem* item) const {
        Picture()->gvPicture->centerOn(item);
        return Picture()->gvPicture->mapFromScene(item->sceneBoundingRect().center());
    }
};

TEST_F(PictureWindowTest, ShowsTheTaskWithWhatItWaitsForAndWhatWaitsForItStyledAsTheirRows) {
    StartShown({WriteSampleProject()});
    // The action stays disabled until a task is selected; Ctrl+G then opens the picture just as
    // the action does.
    EXPECT_FALSE(window->actTaskShowDependencies->isEnabled());
    SelectByName("Follow-up");
    ASSERT_TRUE(window->actTaskShowDependencies->isEnabled());
    QTest::keyClick(window.get(), Qt::Key_G, Qt::ControlModifier);
    ASSERT_NE(Picture(), nullptr);
    ASSERT_TRUE(Picture()->isVisible());
    EXPECT_EQ(Picture()->windowTitle(), "Dependencies of Follow-up");

    auto nodes = Drawn();
    ASSERT_EQ(nodes.size(), 3u);
    // A node shows the name, then a second line, and a third naming the tab only for a task
    // outside the current tab, as Report in Work shows.
    EXPECT_EQ(nodes["Follow-up"].Lines, (QStringList{"Follow-up", "3/3/4, 1 dependent task"}));
    EXPECT_EQ(nodes["Base"].Lines, (QStringList{"Base", "5/5/9, 2 dependent tasks"}));
    EXPECT_EQ(nodes["Report"].Lines, (QStringList{"Report", "1/1/1, 0 dependent tasks", "Work"}));  // another tab
    EXPECT_EQ(nodes["Follow-up"].Colour, QColor("#808080"));  // waits for Base
    EXPECT_EQ(nodes["Base"].Colour, QColor("#000000"));
    EXPECT_EQ(Arrows(), 2u);
    // With only three tasks nothing is left out, so the label stays hidden.
    EXPECT_FALSE(Picture()->lblLeftOut->isVisible());

    SelectByName("Gate");  // a done milestone waiting on a done task
    // Showing another task redraws the one picture window that Picture() finds, now with two
    // nodes.
    window->actTaskShowDependencies->trigger();
    nodes = Drawn();
    ASSERT_EQ(nodes.size(), 2u);
    // Bold marks the milestone and strike-out marks each done task, so the plain done task is
    // struck through but not bold.
    EXPECT_TRUE(nodes["Gate"].NameFont.bold());
    EXPECT_TRUE(nodes["Gate"].NameFont.strikeOut());
    EXPECT_TRUE(nodes["Finished"].NameFont.strikeOut());
    EXPECT_FALSE(nodes["Finished"].NameFont.bold());
}

TEST_F(PictureWindowTest, AClickSelectsTheTaskInItsTabAndADoubleClickEditsIt) {
    StartShown({WriteSampleProject()});
    SelectByName("Follow-up");
    window->actTaskShowDependencies->trigger();
    // Waits until the picture is exposed, so the clicks below reach a shown viewport.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Picture()));
    QWidget* view = Picture()->gvPicture->viewport();

    // Clicking a node in another tab switches the main window to that tab and selects the task
    // there.
    QTest::mouseClick(view, Qt::LeftButton, {}, OnScreen(Drawn()["Report"].Box));
    EXPECT_EQ(window->CurrentCategory(), "Work");
    ASSERT_NE(window->SelectedTask(), nullptr);
    EXPECT_EQ(window->SelectedTask()->Name, "Report");

    // A task the find bar hides: the bar gives way.
    window->actEditFind->trigger();
    // The text rep leaves Follow-up hidden from the list while the bar is open.
    window->FindBar->edFind->setText(QStringLiteral("rep"));
    QTest::mouseClick(view, Qt::LeftButton, {}, OnScreen(Drawn()["Follow-up"].Box));
    EXPECT_EQ(window->CurrentCategory(), "Main");
    EXPECT_EQ(window->SelectedTask()->Name, "Follow-up");
    EXPECT_TRUE(window->FindBar->isHidden());

    // Script for the edit dialog the double click opens: it checks the dialog starts with Base,
    // renames it and presses OK, answering Accepted only when OK went through.
    dialogs.ModalScripts.push_back([](QDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("edName"));
        EXPECT_EQ(name->text(), "Base");
        name->setText(QStringLiteral("Base camp"));
        return editor::PressOK(dialog) ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    QTest::mouseDClick(view, Qt::LeftButton, {}, OnScreen(Drawn()["Base"].Box));
    EXPECT_EQ(window->CurrentCategory(), "Main");
    EXPECT_EQ(window->SelectedTask()->Name, "Base camp");
    EXPECT_EQ(Drawn().count("Base camp"), 1u) << "the picture follows the edit";
}

TEST_F(PictureWindowTest, ThePictureFollowsTheProjectAndLetsGoOfAClosedOne) {
    StartShown({WriteSampleProject()});
    SelectByName("Follow-up");
    window->actTaskShowDependencies->trigger();
    SelectByName("Base");
    window->actTaskDone->trigger();  // a task marked done lets go of those waiting for it
    // Base leaves the picture, Follow-up turns from grey to black, and of the two arrows one
    // remains.
    EXPECT_EQ(Drawn().count("Base"), 0u);
    EXPECT_EQ(Drawn()["Follow-up"].Colour, QColor("#000000")) << "no longer waiting";
    EXPECT_EQ(Arrows(), 1u);

    SelectByName("Follow-up");
    // The queued true answers the removal's yes/no question.
    dialogs.YesNoAnswers.push_back(true);
    window->actTaskRemove->trigger();
    // After removal the picture empties and its label says why; undo then brings back both nodes.
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(Picture()->lblLeftOut->text(), "The task is no longer in the project.");
    window->actEditUndo->trigger();
    EXPECT_EQ(Drawn().size(), 2u);

    // The close question is answered No; closing then hides the picture and empties its scene.
    dialogs.Answers.push_back(TDialogs::Answer::No);
    window->actProjectClose->trigger();
    EXPECT_FALSE(Picture()->isVisible());
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(PictureWindowTest, PastFiveHundredTasksOnlyTheNearestAreDrawn) {
    const std::string day = std::to_string(static_cast<int>(kToday));
    std::string text = "0|Hub|0||" + day + "|0|Main|0|0\r\n";
    // The file holds Hub, 300 tasks Near 1 to Near 300 and 300 tasks Far 301 to Far 600, each Far
    // task giving a Near task's number in its fourth field.
    for (int i = 1; i <= 300; ++i) text += std::to_string(i) + "|Near " + std::to_string(i) + "|0|0|" + day + "|0|Main|0|0\r\n";
    for (int i = 301; i <= 600; ++i)
        text += std::to_string(i) + "|Far " + std::to_string(i) + "|0|" + std::to_string(i - 300) + "|" + day + "|0|Main|0|0\r\n";
    StartShown({folder.Write("hub.vtm", text)});
    SelectByName("Hub");
    window->actTaskShowDependencies->trigger();
    // 601 tasks with 500 drawn leaves 101 out, the number the label gives; Near 300 is among those
    // drawn.
    EXPECT_EQ(Drawn().size(), 500u);
    EXPECT_TRUE(Picture()->lblLeftOut->isVisible());
    EXPECT_EQ(Picture()->lblLeftOut->text(), "101 more tasks, farther away, are not drawn");
    EXPECT_EQ(Drawn().count("Near 300"), 1u);
}

TEST_F(PictureWindowTest, SavePictureWritesSvgOrPng) {
    StartShown({WriteSampleProject()});
    SelectByName("Follow-up");
    window->actTaskShowDependencies->trigger();
    const std::string svg = folder.File("picture.svg"), png = folder.File("picture.PNG");
    dialogs.FileNames = {svg, png, folder.File("picture.gif")};
    // Three saves take the three queued names in turn: .svg, then an upper-case .PNG, then .gif,
    // which is refused with an error and never written.
    for (int i = 0; i < 3; ++i) Picture()->actSavePicture->trigger();
    EXPECT_NE(TempFolder::Read(svg).find("<svg"), std::string::npos);
    EXPECT_NE(TempFolder::Read(svg).find("Follow-up"), std::string::npos);
    EXPECT_EQ(TempFolder::Read(png).substr(0, 4), "\x89PNG");
    EXPECT_EQ(dialogs.Shown.back(), "error: Pictures are saved as .svg or .png files.");
    // Each file dialog starts at the file chosen the time before, the first at none.
    EXPECT_EQ(dialogs.FileDialogStarts, (std::vector<std::string>{"", svg, png}));
    EXPECT_FALSE(std::filesystem::exists(folder.File("picture.gif")));
}

}  // namespace
