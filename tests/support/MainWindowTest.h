/*
 * Fixture for tests that drive the real main window. ModelTest pins the clock and resets options;
 * then the app folder moves to the test's TempFolder, options are initialized from it, and
 * recovery data left by an earlier test is dropped. Dialogs are answered by the TScriptedDialogs
 * member. The fixture also owns the task editor and options dialog that Start hands to each new
 * window. Helpers read the list view's rows and cells, the category tabs, caption and status text,
 * and drive selection and keys.
 */
#pragma once

#include "AppFolder.h"
#include "ClassOptions.h"
#include "FormMain.h"
#include "FormOptions.h"
#include "FormTask.h"
#include "ScriptedDialogs.h"
#include "Recovery.h"
#include "StatusLine.h"
#include "TestProject.h"

#include <QAction>
#include <QLabel>
#include <QStandardPaths>
#include "CategoryTabs.h"
#include <QTest>
#include <QTreeView>
#include "TaskListView.h"

// The real main window over a folder of its own (Options.ini, MRUList.cfg, projects), with every
// dialog answered by the script.
class MainWindowTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        SetAppFolder(folder.Path.string());
        InitializeOptions();
        RecoveryOfTests().Drop();  // what an earlier test's window left behind, as a crash would
    }
    // Built over the writable application data location, which is the same for every test in the
    // program, hence the Drop in SetUp.
    static TRecovery RecoveryOfTests() {
        return TRecovery(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    }
    void TearDown() override {
        // The window goes first, while the clock is still pinned and the options are still those
        // the test set. ModelTest::TearDown then resets both.
        window.reset();
        ModelTest::TearDown();
    }

    TfrmMain& Start(std::vector<std::string> arguments = {}) {
        // Assigning destroys any window an earlier Start made, so a test can start again with
        // other arguments.
        window = std::make_unique<TfrmMain>(std::move(arguments));
        window->UseEditors(&taskEditor, &optionsDialog);
        return *window;
    }
    TfrmMain& StartShown(std::vector<std::string> arguments = {}) {
        Start(std::move(arguments));
        window->show();
        window->activateWindow();
        // ASSERT cannot return from a function that returns a value, so a window that never became
        // active is only reported here.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    // A small project: Main holds a chain and a finished milestone; Work and garden hold more.
    std::string WriteSampleProject(const std::string& name = "sample.vtm") {
        const int today = static_cast<int>(kToday);
        auto line = [&](const std::string& fields) { return fields + "\r\n"; };
        const std::string day = std::to_string(today);
        return folder.Write(name, line("0|Base|5||" + day + "|0|Main|0|0") +
                                      line("1|Follow-up|3|0|" + day + "|0|Main|0|0") +
                                      line("2|Report|1|1|" + day + "|0|Work|0|0") +
                                      line("3|Finished|0||" + day + "|1|Main|0|0") +
                                      line("4|Gate|0|3|" + day + "|0|Main|1|0") +
                                      line("5|Weeds|2||" + day + "|0|garden|0|0"));
    }

    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        const auto* model = window->lvProject->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names.push_back(model->index(row, 0).data().toString().toStdString());
        return names;
    }
    std::vector<std::string> TabTexts() const {
        std::vector<std::string> texts;
        for (int i = 0; i < window->tabCategory->count(); ++i) texts.push_back(window->tabCategory->tabText(i).toStdString());
        return texts;
    }
    QString Cell(int row, int column, int role = Qt::DisplayRole) const {
        return window->lvProject->model()->index(row, column).data(role).toString();
    }
    void SelectRow(int row) {
        // Selects the whole row through the selection model, replacing any selection, without
        // moving the current index.
        window->lvProject->selectionModel()->select(window->lvProject->model()->index(row, 0),
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    std::string Caption() const { return window->windowTitle().toStdString(); }
    std::string Status() const { return window->StatusBar1->text().toStdString(); }
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window->lvProject, static_cast<Qt::Key>(key), modifiers);
    }

    TempFolder folder;
    // Declared before the editors and the window, so it is constructed before them and destroyed
    // after them.
    TScriptedDialogs dialogs;
    TfrmTask taskEditor;
    TfrmOptions optionsDialog;
    std::unique_ptr<TfrmMain> window;
};
