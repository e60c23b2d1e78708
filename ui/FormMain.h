#pragma once

#include "ClassProject.h"
#include "NameFilter.h"
#include "RecentList.h"
#include "TextFile.h"

#include <QMainWindow>
#include <QPersistentModelIndex>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QFileSystemWatcher;
class QMenu;
class QTextDocument;
class QUndoStack;
class TTaskGraph;
class TCategoryTabs;
class TFindBar;
class TRecovery;
class TStatusLine;
class TTaskListView;
class TTaskListModel;
class TfrmDependencies;
class TfrmOptions;
class TfrmTask;

// The question Remove asks before it removes a task.
std::string RemovalQuestion(const TProject& project, const TTask& task);

// The tasks of the current tab, or of every tab, as a document to print: the tables of the exported web page.
std::unique_ptr<QTextDocument> PrintDocument(const TProject& project, std::optional<int> category);

// The main window: the current project, its category tabs, the task list and the status line.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // `arguments` are the command line's arguments after the program's name.
    explicit TfrmMain(std::vector<std::string> arguments, QWidget* parent = nullptr);
    ~TfrmMain() override;

    TProject& CurrentProject() const { return *Project; }
    const TRecentList& Recent() const { return RecentFiles; }
    TTask* SelectedTask() const;
    std::string CurrentCategory() const;

    // The commands, each a QAction named as the command.
    QAction *actProjectOpen, *actProjectSave, *actProjectSaveAs, *actProjectClose, *actProjectMRU,
        *actProjectExit, *actTaskAdd, *actTaskRemove, *actTaskEdit, *actTaskDone, *actTaskUndone,
        *actMiscOptions, *actMiscAboutHelp, *actNextTab, *actPreviousTab, *actEditUndo, *actEditRedo, *actEditFind,
        *actTaskShowDependencies, *actProjectExport, *actProjectPrint;
    TCategoryTabs* tabCategory;
    TFindBar* FindBar;
    TTaskListView* lvProject;
    TStatusLine* StatusBar1;

    // The task editor and the options dialog, created once by the program entry.
    void UseEditors(TfrmTask* taskEditor, TfrmOptions* optionsDialog);
    // Brings the enabled state of every command in line with the window's state.
    void UpdateActions();
    // Brings the recent-files submenu in line with the recent list.
    void actProjectMRUUpdate();
    // The path is taken by value: callers pass names that the close before the open may change.
    void OpenProject(std::string path);
    void RefreshTaskList(TTask* taskToSelect);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateWorkArea();
    void FormCreate();
    QAction* AddCommand(const char* name, const char* caption, QKeySequence shortcut, void (TfrmMain::*execute)());
    void RunCommand(QAction* action, void (TfrmMain::*execute)());
    // Makes a change to the project undoable: `change` runs it, the step is named after it.
    void Recorded(const QString& name, const std::function<void()>& change);
    // The list after an undo or redo: the task's tab, the task selected (or the current tab without one).
    void ShowStep(TTask* selected);

    // Project commands
    void NewProject();
    void ConfirmCloseProject();
    void SaveProject();
    void AskSaveFileName();
    void StartupOpen();
    void UpdateCaption();
    void RefillTabs();
    void LoadRecentList();
    void SaveRecentList();
    // The project's file as this window last read or wrote it, watched for changes made elsewhere.
    void KnowFile(const std::string& path);
    bool ChangedElsewhere() const;
    void FileChangedElsewhere();
    // Keeps unsaved changes where a crash cannot take them, or drops what is kept once nothing is unsaved.
    // After a command only when that is cheap: a large project waits for the timer.
    void UpdateRecovery(bool afterCommand = true);
    bool RestoreRecovered();
    void actProjectOpenExecute();
    void actProjectSaveExecute();
    void actProjectSaveAsExecute();
    void actProjectCloseExecute();
    void actProjectMRUExecute() {}
    void actProjectExitExecute();
    void RecentItemExecute(const std::string& path);

    // Task commands
    void actTaskAddExecute();
    void actTaskRemoveExecute();
    void actTaskEditExecute();
    void actTaskDoneExecute();
    void actTaskUndoneExecute();
    void SetSelectedDone(bool done);
    void actMiscOptionsExecute();
    void actMiscAboutHelpExecute();
    std::string ReadmePath() const;

    // The project for other programs and for paper
    void actProjectExportExecute();
    void actProjectPrintExecute();

    // The picture of a task's dependencies
    void actTaskShowDependenciesExecute();
    // A task chosen in the picture, unless it has left the project since it was drawn.
    void SelectFromPicture(TTask* task);
    // The picture draws the project as it now stands.
    void PictureFollows();

    // Finding tasks by name
    void actEditFindExecute();
    // Shows the rows whose names hold the text of the find bar, and says how many.
    void FilterRows();
    void FindKey(int key);
    // From a list of every tab's matches to the task in its own tab.
    void GoToFound(int row);
    // The task's tab with its row selected and in sight.
    void ShowInItsTab(TTask* task);
    void CloseFindBarQuietly();
    // Selects the row, makes it current and scrolls to it.
    void MakeCurrent(int row);

    // The list and the tabs
    void UpdateTaskItem(int row);
    void UpdateStatusLine(const TTaskGraph& graph);
    void EnsureCategoryTab(const TTask& task);
    void SelectAdjacentTab(bool forward);
    void SelectTabQuietly(int index);
    void AppendTab(const std::string& category, TTextEncoding encoding);
    void tabCategoryChange();
    void lvProjectEdited(const QPersistentModelIndex& row, const QString& text);
    void FitFigureColumns();
    // A click on the selected row renames it in place, unless a second click makes it a double-click.
    void WatchSlowClick(QEvent* event);
    void actNextTabExecute() { SelectAdjacentTab(true); }
    void actPreviousTabExecute() { SelectAdjacentTab(false); }

    std::unique_ptr<TProject> Project;
    TRecentList RecentFiles;
    QMenu* RecentMenuItem = nullptr;
    std::string AppDir;
    std::vector<std::string> Arguments;
    std::string LastOpenName, LastSaveName, LastExportName;  // each file dialog starts from what was last chosen in it
    TTaskListModel* Rows = nullptr;
    TfrmTask* frmTask = nullptr;
    TfrmOptions* frmOptions = nullptr;
    TfrmDependencies* frmDependencies = nullptr;
    bool Centred = false;
    QTimer SlowClickRename;
    QFileSystemWatcher* Watcher = nullptr;
    std::unique_ptr<TRecovery> Recovery;
    QUndoStack* UndoStack = nullptr;
    std::vector<std::unique_ptr<TTask>> JustRemoved;  // by the running command, for its undo step to keep
    QTimer RecoveryTimer;
    std::string KnownFile;
    std::optional<TextFile::TFileStamp> KnownStamp, AskedAbout;
    QPersistentModelIndex SlowClickRow;
    TNameFilter NameFilter;
};
