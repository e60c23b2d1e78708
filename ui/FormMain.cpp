/*
 * Builds the main window and runs every command on its one project. A command goes through
 * RunCommand, which refreshes and checks the actions. A command marked changesProject runs inside
 * Recorded, which compares the project state before and after and pushes the difference onto the
 * undo stack. Afterwards, the actions, the dependency picture and the recovery copy follow. The
 * undo stack's clean state drives Project->Modified, and the recovery copy is kept while the
 * project is modified and dropped when it is not. The list, find bar, tabs and timers reach their
 * handlers through Guarded, so no error leaves the event loop.
 */
#include "FormMain.h"

#include "AppFolder.h"
#include "BusyWork.h"
#include "CategoryTabs.h"
#include "Dialogs.h"
#include "ErrorDisplay.h"
#include "FindBar.h"
#include "FirstCellDelegate.h"
#include "PathCompare.h"
#include "QtText.h"
#include "Recovery.h"
#include "StatusLine.h"
#include "TaskListModel.h"
#include "TaskListView.h"
#include "TaskRows.h"
#include "TextFile.h"
#include "UndoStep.h"
#include "Version.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QDir>
#include <QFileSystemWatcher>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTreeView>
#include <QUndoStack>
#include <QVBoxLayout>

TfrmMain::TfrmMain(std::vector<std::string> arguments, QWidget* parent)
    : QMainWindow(parent), Arguments(std::move(arguments)) {
    setWindowTitle(QStringLiteral("Veltrom"));
    CreateActions();
    CreateMenus();
    CreateWorkArea();
    // The work area gets 594 by 333 on top of the menu and status bar heights, so the list keeps
    // that room whatever the style's bar sizes.
    resize(594, 333 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    // FormCreate comes last because it may restore or open a project, which needs the actions,
    // tabs and list built above.
    FormCreate();
}

TfrmMain::~TfrmMain() {
    Rows->SetRows({});  // rows refer to the project's tasks, which go first
}

QAction* TfrmMain::AddCommand(const char* name, const char* caption, QKeySequence shortcut,
                              void (TfrmMain::*execute)()) {
    auto* action = new QAction(QString::fromUtf8(caption), this);
    action->setObjectName(QString::fromUtf8(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);  // shortcuts work anywhere in the window, on a menu or not
    // The action and the member pointer are captured by value; every trigger goes through
    // RunCommand, never straight to the handler.
    connect(action, &QAction::triggered, this, [this, action, execute] { RunCommand(action, execute); });
    return action;
}

void TfrmMain::RunCommand(QAction* action, void (TfrmMain::*execute)()) {
    // The flag is the dynamic property that CreateActions sets on the five task commands that
    // alter the project.
    const bool changesProject = action->property("changesProject").toBool();
    const bool wasModified = Project->Modified;
    Guarded([&] {
        // Actions are refreshed before the check, so a shortcut for a command that the current
        // selection no longer allows does nothing.
        UpdateActions();
        if (!action->isEnabled()) return;
        // The action's text without its ampersand names the undo step, so "&Add" becomes "Add".
        if (changesProject) Recorded(action->text().remove('&'), [&] { (this->*execute)(); });
        else (this->*execute)();
    });
    // This runs in a guard of its own, so the actions are refreshed even after the command failed.
    Guarded([&] { UpdateActions(); });
    if (changesProject) Guarded([this] { PictureFollows(); });
    // Only a command that changed the project, or saved or gave up its changes, has anything to keep or drop.
    if (changesProject || Project->Modified != wasModified) UpdateRecovery();
}

void TfrmMain::Recorded(const QString& name, const std::function<void()>& change) {
    // The snapshot is taken before the change; Record's destructor compares it with the state
    // after, whether change returns or throws.
    const TProjectState before(*Project);
    TTask* selectedBefore = SelectedTask();
    // A change that fails halfway is recorded as far as it went, so that it can be taken back all the same.
    struct Record {
        TfrmMain& Window;
        const TProjectState& Before;
        TTask* SelectedBefore;
        const QString& Name;
        ~Record() {
            TProjectChange made(Before, TProjectState(*Window.Project));
            // Tasks that the change put into JustRemoved are moved into the recorded change, and
            // the list is emptied for the next command.
            for (auto& removed : Window.JustRemoved) made.Keep(std::move(removed));
            Window.JustRemoved.clear();
            // A command that altered nothing leaves no undo step.
            if (made.Empty()) return;
            // The step gets the selection from before and after, plus a callback that runs
            // ShowStep for a task under Guarded.
            Window.UndoStack->push(new TUndoStep(Name, *Window.Project, std::move(made), SelectedBefore,
                                                 Window.SelectedTask(), [&window = Window](TTask* task) {
                                                     Guarded([&] { window.ShowStep(task); });
                                                 }));
        }
    } record{*this, before, selectedBefore, name};
    change();
}

void TfrmMain::ShowStep(TTask* selected) {
    // The task's tab is brought forward only while the task is still in the project.
    if (selected && Project->Tasks.IndexOfObject(selected) >= 0) EnsureCategoryTab(*selected);
    RefreshTaskList(selected);
    PictureFollows();
    UpdateRecovery();
}

void TfrmMain::CreateActions() {
    actTaskAdd = AddCommand("actTaskAdd", "&Add", QKeySequence(Qt::CTRL | Qt::Key_Insert), &TfrmMain::actTaskAddExecute);
    actTaskRemove = AddCommand("actTaskRemove", "&Remove", QKeySequence(Qt::CTRL | Qt::Key_Delete),
                               &TfrmMain::actTaskRemoveExecute);
    actTaskEdit = AddCommand("actTaskEdit", "&Edit", {}, &TfrmMain::actTaskEditExecute);
    actProjectOpen = AddCommand("actProjectOpen", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O),
                                &TfrmMain::actProjectOpenExecute);
    actProjectSave = AddCommand("actProjectSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S),
                                &TfrmMain::actProjectSaveExecute);
    actProjectClose = AddCommand("actProjectClose", "&Close", {}, &TfrmMain::actProjectCloseExecute);
    actProjectExit = AddCommand("actProjectExit", "&Exit", {}, &TfrmMain::actProjectExitExecute);
    actTaskDone = AddCommand("actTaskDone", "Mar&k as done", QKeySequence(Qt::CTRL | Qt::Key_D),
                             &TfrmMain::actTaskDoneExecute);
    actTaskUndone = AddCommand("actTaskUndone", "&Mark as undone", QKeySequence(Qt::CTRL | Qt::Key_U),
                               &TfrmMain::actTaskUndoneExecute);
    actProjectSaveAs = AddCommand("actProjectSaveAs", "S&ave As...", {}, &TfrmMain::actProjectSaveAsExecute);
    actMiscOptions = AddCommand("actMiscOptions", "&Options", {}, &TfrmMain::actMiscOptionsExecute);
    actMiscAboutHelp = AddCommand("actMiscAboutHelp", "About/Help", {}, &TfrmMain::actMiscAboutHelpExecute);
    actProjectMRU = AddCommand("actProjectMRU", "Recently opened files", {}, &TfrmMain::actProjectMRUExecute);
    actNextTab = AddCommand("actNextTab", "Next Tab", QKeySequence(Qt::CTRL | Qt::Key_Tab), &TfrmMain::actNextTabExecute);
    actPreviousTab = AddCommand("actPreviousTab", "Previous Tab", {}, &TfrmMain::actPreviousTabExecute);
    actTaskShowDependencies = AddCommand("actTaskShowDependencies", "Show &dependencies", QKeySequence(Qt::CTRL | Qt::Key_G),
                                         &TfrmMain::actTaskShowDependenciesExecute);
    actProjectExport = AddCommand("actProjectExport", "E&xport...", {}, &TfrmMain::actProjectExportExecute);
    actProjectPrint = AddCommand("actProjectPrint", "&Print...", QKeySequence(Qt::CTRL | Qt::Key_P),
                                 &TfrmMain::actProjectPrintExecute);
    actEditFind = AddCommand("actEditFind", "&Find...", QKeySequence(Qt::CTRL | Qt::Key_F), &TfrmMain::actEditFindExecute);
    for (QAction* change : {actTaskAdd, actTaskRemove, actTaskEdit, actTaskDone, actTaskUndone})
        change->setProperty("changesProject", true);
    UndoStack = new QUndoStack(this);
    connect(UndoStack, &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (Project) Project->Modified = !clean;  // back where it was last opened or saved: nothing to save
    });
    actEditUndo = UndoStack->createUndoAction(this, QStringLiteral("Undo"));
    actEditUndo->setObjectName(QStringLiteral("actEditUndo"));
    actEditUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    actEditRedo = UndoStack->createRedoAction(this, QStringLiteral("Redo"));
    actEditRedo->setObjectName(QStringLiteral("actEditRedo"));
    // Both Ctrl+Y and Ctrl+Shift+Z redo.
    actEditRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction* action : {actEditUndo, actEditRedo}) {
        // Like the commands from AddCommand, undo and redo are added to the window, so their
        // shortcuts work outside the Edit menu.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    // Shift+Tab arrives as Backtab on most keyboards.
    actPreviousTab->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)});
}

void TfrmMain::CreateMenus() {
    QMenu* project = menuBar()->addMenu(QStringLiteral("&Project"));
    project->addActions({actProjectOpen, actProjectSave, actProjectSaveAs, actProjectClose});
    project->addSeparator();
    project->addAction(actProjectMRU);
    project->addSeparator();
    project->addAction(actProjectExit);
    project->addSeparator();
    project->addActions({actProjectExport, actProjectPrint});
    RecentMenuItem = new QMenu(this);
    // actProjectMRUUpdate runs each time the Project menu is about to show, under Guarded, so the
    // recent-files entry reflects the list at that moment.
    connect(project, &QMenu::aboutToShow, this, [this] { Guarded([this] { actProjectMRUUpdate(); }); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addActions({actEditUndo, actEditRedo});
    edit->addSeparator();
    edit->addAction(actEditFind);

    QMenu* task = menuBar()->addMenu(QStringLiteral("&Task"));
    task->addActions({actTaskAdd, actTaskRemove, actTaskEdit});
    task->addSeparator();
    task->addActions({actTaskDone, actTaskUndone});
    task->addSeparator();
    task->addAction(actTaskShowDependencies);

    QMenu* misc = menuBar()->addMenu(QStringLiteral("&Misc"));
    misc->addAction(actMiscOptions);
    misc->addSeparator();
    misc->addAction(actMiscAboutHelp);
}

void TfrmMain::CreateWorkArea() {
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    tabCategory = new TCategoryTabs(area);
    tabCategory->setObjectName(QStringLiteral("tabCategory"));
    // The tab bar starts with one Main tab before any project is loaded.
    AppendTab("Main", TTextEncoding::Utf8);
    connect(tabCategory, &TCategoryTabs::currentChanged, this, [this] { Guarded([this] { tabCategoryChange(); }); });
    layout->addWidget(tabCategory);

    FindBar = new TFindBar(area);
    FindBar->setObjectName(QStringLiteral("FindBar"));
    connect(FindBar, &TFindBar::TextChanged, this, [this] { Guarded([this] { FilterRows(); }); });
    connect(FindBar, &TFindBar::ScopeChanged, this, [this] { Guarded([this] { RefreshTaskList(SelectedTask()); }); });
    connect(FindBar, &TFindBar::KeyForList, this, [this](int key) { Guarded([&] { FindKey(key); }); });
    connect(FindBar, &TFindBar::Closed, this, [this] { lvProject->setFocus(Qt::OtherFocusReason); });
    layout->addWidget(FindBar);

    lvProject = new TTaskListView(area);
    lvProject->setObjectName(QStringLiteral("lvProject"));
    // The tooltip text is escaped for HTML, its line breaks become <br>, and white-space:pre keeps
    // its spacing, so a multi-line tooltip shows as written.
    Rows = new TTaskListModel(this, [this](const TTask& task) {
        const QString text =
            ToQt(TaskTooltip(*Project, task), Project->Encoding()).toHtmlEscaped().replace('\n', QStringLiteral("<br>"));
        return QStringLiteral("<p style='white-space:pre'>") + text + QStringLiteral("</p>");
    });
    Rows->SetBaseFont(lvProject->font());
    lvProject->setModel(Rows);
    // The delegate limits the selection highlight to the name column.
    lvProject->setItemDelegate(new TFirstCellDelegate(lvProject));
    lvProject->setRootIsDecorated(false);
    lvProject->setItemsExpandable(false);
    lvProject->setUniformRowHeights(true);
    lvProject->setSelectionMode(QAbstractItemView::SingleSelection);
    lvProject->setSelectionBehavior(QAbstractItemView::SelectRows);
    // F2 renames in place; a slow click on the selected row does too, through WatchSlowClick.
    lvProject->setEditTriggers(QAbstractItemView::EditKeyPressed);
    QHeaderView* header = lvProject->header();
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    // Column 0 takes the spare width; columns 1 to 3 keep widths the user can drag, starting from
    // FitFigureColumns.
    for (int column = 1; column < 4; ++column) header->setSectionResizeMode(column, QHeaderView::Interactive);
    FitFigureColumns();
    // Both are filtered: key presses arrive at the view, and mouse presses, releases and
    // double-clicks at its viewport.
    lvProject->installEventFilter(this);
    lvProject->viewport()->installEventFilter(this);
    // Single-shot: each release on the selected row starts one wait, and a press or a double-click
    // stops it.
    SlowClickRename.setSingleShot(true);
    connect(&SlowClickRename, &QTimer::timeout, this, [this] {
        // Renaming happens only if the row is still selected when the timer fires; a persistent
        // index becomes invalid when its row goes.
        if (SlowClickRow.isValid() && lvProject->selectionModel()->isRowSelected(SlowClickRow.row()))
            lvProject->edit(SlowClickRow);
    });
    connect(Rows, &TTaskListModel::RenameRequested, this,
            [this](const QPersistentModelIndex& row, const QString& text) { Guarded([&] { lvProjectEdited(row, text); }); });
    // The commands follow the selection, also when a rebuild of the list drops it.
    connect(lvProject->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { Guarded([this] { UpdateActions(); }); });
    connect(Rows, &QAbstractItemModel::modelReset, this, [this] { Guarded([this] { UpdateActions(); }); });
    layout->addWidget(lvProject, 1);
    setCentralWidget(area);

    StatusBar1 = new TStatusLine(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(StatusBar1, 1);
}

void TfrmMain::FormCreate() {
    AppDir = AppFolder();
    Watcher = new QFileSystemWatcher(this);
    connect(Watcher, &QFileSystemWatcher::fileChanged, this, [this] { Guarded([this] { FileChangedElsewhere(); }); });
    Project = std::make_unique<TProject>();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The folder for recovery copies is created if it is missing, and TRecovery is given its path.
    QDir().mkpath(data);
    Recovery = std::make_unique<TRecovery>(PathFromQt(data));
    RecoveryTimer.setInterval(30000);
    // Every 30 seconds the recovery copy is brought up to date with afterCommand false, so even a
    // large project is written.
    connect(&RecoveryTimer, &QTimer::timeout, this, [this] { UpdateRecovery(false); });
    RecoveryTimer.start();
    Guarded([this] {
        LoadRecentList();
        // Recovered changes take the place of the start-up open; if none are pending or the user
        // declines them, the usual start-up open runs.
        if (!RestoreRecovered()) StartupOpen();
    });
    Guarded([this] { UpdateActions(); });
}

void TfrmMain::UpdateRecovery(bool afterCommand) {
    // An unmodified project has nothing to recover. After a command, a project with kBusyTasks
    // tasks or more is not written, which leaves it to the 30-second timer.
    if (!Project->Modified) Recovery->Drop();
    else if (!afterCommand || size_t(Project->Tasks.Count()) < kBusyTasks) Recovery->Keep(*Project);
}

// After a run that did not end cleanly, its unsaved changes are offered back in place of the start-up open.
bool TfrmMain::RestoreRecovered() {
    const auto pending = Recovery->Pending();
    if (!pending) return false;
    // An empty file name means the project was never saved, and the question says so.
    const std::string what = pending->FileName.empty() ? "a project that was never saved"
                                                       : "the project \"" + pending->FileName + "\"";
    if (!Dialogs().AskRestore("Veltrom did not close properly last time. Unsaved changes to " + what +
                              " were kept.\n\nRestore them?")) {
        Recovery->Drop();
        return false;
    }
    Project->LoadFromText(pending->FileName, pending->Text);
    // Marked modified because the restored changes are still unsaved, so closing will offer to
    // save them.
    Project->Modified = true;
    UpdateCaption();
    RefillTabs();
    KnowFile(pending->FileName);
    RefreshTaskList(nullptr);
    return true;
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Centring happens only on the first show, and only when the window has a screen; later shows
    // keep wherever the user put the window.
    if (Centred || !screen()) return;
    Centred = true;
    const QRect available = screen()->availableGeometry();
    // The frame geometry counts the title bar and borders: a 600 by 400 frame on a 1920 by 1040
    // area at the origin gets its corner at 660, 320.
    move(available.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // If ConfirmCloseProject throws anything, including a silent abort, the close is refused.
    if (!Guarded([this] { ConfirmCloseProject(); })) {
        event->ignore();
        return;
    }
    // The project's changes were settled at the prompt; a recent list that cannot be written is reported
    // but never keeps the window open.
    Guarded([this] { SaveRecentList(); });
    // The recovery copy is dropped only on a close that goes ahead.
    Recovery->Drop();
    event->accept();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvProject && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The Enter that confirms an in-place rename belongs to the rename alone.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !lvProject->IsRenaming()) {
            // With All categories on, Enter goes to the task in the current row through GoToFound;
            // otherwise it edits. The key still reaches the view afterwards.
            if (FindBar->AllCategories()) Guarded([this] { GoToFound(lvProject->currentIndex().row()); });
            else RunCommand(actTaskEdit, &TfrmMain::actTaskEditExecute);
        }
    }
    if (watched == lvProject->viewport()) {
        WatchSlowClick(event);
        if (event->type() == QEvent::MouseButtonDblClick) {
            // A double-click anywhere in the viewport runs Edit, and the event is consumed so the
            // view does not handle it too.
            RunCommand(actTaskEdit, &TfrmMain::actTaskEditExecute);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::WatchSlowClick(QEvent* event) {
    // A slow click is a plain left press on a row that is already selected, then a release on the
    // same row; renaming waits one double-click interval so a double-click can cancel it.
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex at = lvProject->indexAt(mouse->position().toPoint());
    if (type == QEvent::MouseButtonPress) {
        SlowClickRename.stop();
        const bool onSelected = mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier &&
                                at.isValid() && lvProject->selectionModel()->isRowSelected(at.row());
        // The column-0 index is kept, because renaming edits the name cell whichever column was
        // clicked.
        SlowClickRow = onSelected ? QPersistentModelIndex(at.siblingAtColumn(0)) : QPersistentModelIndex();
    } else if (type == QEvent::MouseButtonRelease) {
        if (SlowClickRow.isValid() && at.isValid() && at.row() == SlowClickRow.row())
            SlowClickRename.start(QApplication::doubleClickInterval());
    } else {
        // A double-click cancels any pending rename, since the double-click runs Edit instead.
        SlowClickRename.stop();
        SlowClickRow = QPersistentModelIndex();
    }
}

void TfrmMain::UpdateActions() {
    const TTask* task = SelectedTask();
    // A done task cannot be removed or edited. Marking a task done needs every dependency done,
    // and milestones are never marked done or undone here.
    const bool done = task && task->IsDone();
    actTaskRemove->setEnabled(task && !done);
    actTaskEdit->setEnabled(task && !done);
    actTaskDone->setEnabled(task && !task->Milestone && !done && task->AllDependenciesDone());
    actTaskUndone->setEnabled(task && !task->Milestone && done);
    actTaskShowDependencies->setEnabled(task != nullptr);
}

void TfrmMain::UpdateCaption() {
    QString caption = QString::fromUtf8(kAppTitle);
    // With a file, the title is kAppTitle, then " - ", then the file name; an unsaved project
    // shows the title alone.
    if (!Project->FileName.empty()) caption += QStringLiteral(" - ") + ToQt(Project->FileName);
    setWindowTitle(caption);
}

// The read-me beside the program, or where an installation keeps it.
std::string TfrmMain::ReadmePath() const {
    const std::string beside = AppDir + "Readme.txt";
    if (TextFile::Exists(beside)) return beside;
    const std::string installed = FullPath(AppDir + "../share/doc/veltrom/Readme.txt");
    // When neither file exists, the path beside the program is returned, so the message still
    // names a place to look.
    return TextFile::Exists(installed) ? installed : beside;
}

// When the desktop cannot show the read-me, the program at least says what it is and where the read-me is.
void TfrmMain::actMiscAboutHelpExecute() {
    const std::string readme = ReadmePath();
    if (!Dialogs().OpenDocument(readme))
        Dialogs().ShowInfo(std::string(kAppTitle) + " " + kVersion + "\n\nThe help is the file " + readme + ".");
}

// Exit goes through close, so closeEvent's confirmation applies to it as well.
void TfrmMain::actProjectExitExecute() { close(); }
