// Projects far larger than usual: many categories, huge lines and names, long work.
#include "BusyWork.h"
#include "Errors.h"
#include "MainWindowTest.h"
#include "TaskRows.h"

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>

#include <stdexcept>
#include <thread>

class ScaleTest : public MainWindowTest {};

TEST_F(ScaleTest, TwentyThousandCategoriesGetATabEach) {
    std::string text;
    // 20000 tasks, each alone in a category of its own, so every category tab holds one row.
    for (int i = 0; i < 20000; ++i) text += std::to_string(i) + "|task " + std::to_string(i) + "|1||46000|0|Category " + std::to_string(i) + "|0|0\r\n";
    StartShown({folder.Write("categories.vtm", text)});
    // One tab per category plus Main, 20001 in all.
    ASSERT_EQ(window->tabCategory->count(), 20001);
    // Categories sort as text, so Category 9999 comes after Category 19999 and ends the strip.
    EXPECT_EQ(window->tabCategory->tabText(20000).toStdString(), "Category 9999") << "sorted after Main";

    window->tabCategory->setCurrentIndex(15000);  // scrolled into view, and a click there selects it
    const QRect shown = window->tabCategory->tabRect(15000);
    EXPECT_GE(shown.left(), 0);
    EXPECT_LE(shown.right(), window->tabCategory->width());
    // The neighbouring tab is on screen beside the selected one, so a click at its centre must hit
    // it.
    QTest::mouseClick(window->tabCategory, Qt::LeftButton, {}, window->tabCategory->tabRect(14999).center());
    EXPECT_EQ(window->tabCategory->currentIndex(), 14999);
    EXPECT_EQ(RowNames().size(), 1u);
}

TEST_F(ScaleTest, AHugeLineFailsWithAShortMessage) {
    // A single 5 MiB line of x with no line break.
    Start({folder.Write("one-line.vtm", std::string(5 << 20, 'x'))});
    ASSERT_EQ(dialogs.Shown.size(), 2u);
    EXPECT_EQ(dialogs.Shown[0], "info: Failed to load project!");
    // The message quotes only the first 200 characters, followed by three dots.
    EXPECT_EQ(dialogs.Shown[1], "error: '" + std::string(200, 'x') + "...' is not a valid integer value.");
}

TEST_F(ScaleTest, AHugeNameKeepsItsRowOneLineHigh) {
    // A 10 MiB name in the first task, followed by a short second task.
    const std::string huge(10 << 20, 'n');
    Start({folder.Write("huge-name.vtm", "0|" + huge + "|1||46000|0|Main|0|0\r\n1|short|1|0|46000|0|Main|0|0\r\n")});
    const QModelIndex first = window->lvProject->model()->index(0, 0);
    EXPECT_EQ(first.data().toString().size(), qsizetype(kDisplayedNameBytes + 3)) << "shown cut, ending in ...";
    EXPECT_EQ(first.data(Qt::EditRole).toString().size(), qsizetype(huge.size())) << "renaming starts from the whole name";
    // Both tooltips stay under a thousand characters despite the huge name.
    EXPECT_LT(Cell(0, 0, Qt::ToolTipRole).size(), 1000);
    EXPECT_LT(Cell(1, 0, Qt::ToolTipRole).size(), 1000) << "a dependent's tooltip names it short too";
    // Both rows are equally high, so the long name is not wrapped onto more lines.
    EXPECT_EQ(window->lvProject->visualRect(first).height(),
              window->lvProject->visualRect(window->lvProject->model()->index(1, 0)).height());
}

// Long work shows a progress dialog once it has taken half a second, and the window goes on painting.
TEST_F(ScaleTest, LongWorkShowsProgressAndTheWindowPaints) {
    StartShown();
    int paints = 0;
    bool progressShown = false;
    // Counts paint events on the status bar and lets each one through.
    struct PaintCounter : QObject {
        int* Count;
        explicit PaintCounter(int* count) : Count(count) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++*Count;
            return false;
        }
    } counter(&paints);
    window->StatusBar1->installEventFilter(&counter);
    QTimer repaint;
    // Every 50 ms the timer asks the status bar to repaint and looks for a visible progress
    // dialog; it fires only while an event loop runs, here the one inside RunBusy.
    QObject::connect(&repaint, &QTimer::timeout, [&] {
        window->StatusBar1->update();
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QProgressDialog*>(widget) && widget->isVisible()) progressShown = true;
    });
    repaint.start(50);
    // 900 ms of work outlasts the dialog's 500 ms minimum duration, and more than three paints
    // show the loop kept running meanwhile.
    RunBusy(window.get(), "Working...", [] { std::this_thread::sleep_for(std::chrono::milliseconds(900)); });
    EXPECT_TRUE(progressShown);
    EXPECT_GT(paints, 3);

    progressShown = false;
    RunBusy(window.get(), "Working...", [] {});
    EXPECT_FALSE(progressShown) << "quick work shows nothing";
    // An error raised on the worker thread reaches the caller.
    EXPECT_THROW(RunBusy(window.get(), "Working...", [] { throw AppError("broke"); }), AppError);
}
