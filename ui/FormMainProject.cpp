// The project's life cycle: new, open, the save prompt, save, save as, the recent-files submenu.
#include "FormMain.h"

#include "AppFolder.h"
#include "BusyWork.h"
#include "CategoryTabs.h"
#include "ClassOptions.h"
#include "Dialogs.h"
#include "Errors.h"
#include "ErrorDisplay.h"
#include "FormDependencies.h"
#include "PathCompare.h"
#include "QtText.h"
#include "StatusLine.h"
#include "TaskListModel.h"
#include "TextFile.h"

#include <QAction>
#include <QApplication>
#include <QFileSystemWatcher>
#include <QMenu>
#include <QUndoStack>

namespace {
// The wait cursor for as long as a save takes, whatever way it ends.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

void TfrmMain::NewProject() {
    Rows->SetRows({});
    if (frmDependencies) frmDependencies->Forget();  // it draws tasks of the project about to go
    UndoStack->clear();  // its steps refer to the tasks of the project about to go
    Project = std::make_unique<TProject>();
    KnowFile({});
    RefillTabs();
    UpdateCaption();
}

void TfrmMain::RefillTabs() {
    const QSignalBlocker quiet(tabCategory);
    tabCategory->Clear();
    for (int i = 0; i < Project->Categories.Count(); ++i) AppendTab(Project->Categories[i], Project->Encoding());
    tabCategory->setCurrentIndex(0);
}

void TfrmMain::ConfirmCloseProject() {
    if (Project->Modified) {
        if (AppOptions.SaveOnClose) {
            actProjectSaveExecute();
        } else {
            switch (Dialogs().AskYesNoCancel("Project has changed. Save project?")) {
                case TDialogs::Answer::Cancel: throw SilentAbort();
                case TDialogs::Answer::Yes: actProjectSaveExecute(); break;
                case TDialogs::Answer::No: break;
            }
        }
    }
    Rows->SetRows({});
    StatusBar1->Clear();  // its figures were the closed project's
    RecentFiles.Add(Project->FileName);
}

void TfrmMain::OpenProject(std::string path) {
    actProjectCloseExecute();
    try {
        const auto stamp = TextFile::StampOf(path);
        RunBusyIfLarge(this, stamp ? size_t(stamp->Size) : 0, kBusyFileBytes, QStringLiteral("Opening the project..."),
                       [&] { Project->LoadFromFile(path); });
        UpdateCaption();
        RefillTabs();
        RecentFiles.Remove(path);
        KnowFile(path);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        actProjectCloseExecute();
        Dialogs().ShowInfo("Failed to load project!");
        std::rethrow_exception(failure);
    }
    RefreshTaskList(nullptr);
}

void TfrmMain::SaveProject() {
    if (ChangedElsewhere()) {
        const std::string question = "The project file \"" + FullPath(Project->FileName) +
                                     "\" has been changed by another program since it was opened or saved here.\n\n"
                                     "Overwrite it, save the project under another name, or cancel?";
        switch (Dialogs().AskOverwriteChanged(question)) {
            case TDialogs::Overwrite::Cancel: throw SilentAbort();
            case TDialogs::Overwrite::SaveAs: AskSaveFileName(); return SaveProject();
            case TDialogs::Overwrite::Overwrite: break;
        }
    }
    const WaitCursor wait;
    RunBusyIfLarge(this, size_t(Project->Tasks.Count()), kBusyTasks, QStringLiteral("Saving the project..."),
                   [this] {
                       // The previous version stays beside the file; without it, nothing is replaced.
                       TextFile::KeepBackup(Project->FileName);
                       Project->SaveToFile(Project->FileName);
                   });
    Project->Modified = false;
    UndoStack->setClean();
    KnowFile(Project->FileName);
}

void TfrmMain::KnowFile(const std::string& path) {
    if (!KnownFile.empty()) Watcher->removePath(PathToQt(KnownFile));
    KnownFile = path;
    KnownStamp = path.empty() ? std::nullopt : TextFile::StampOf(path);
    AskedAbout.reset();
    if (!path.empty()) Watcher->addPath(PathToQt(path));
}

// Whether saving would overwrite a change another program made to the file this window knows.
bool TfrmMain::ChangedElsewhere() const {
    if (KnownFile.empty() || Project->FileName != KnownFile) return false;
    const auto now = TextFile::StampOf(KnownFile);
    return now && now != KnownStamp;
}

// A change to the file while the project has no unsaved changes here: offer to read it again. With
// unsaved changes, the question waits for the next save.
void TfrmMain::FileChangedElsewhere() {
    // A save replaces the file with a new one, which the watcher then no longer follows.
    Watcher->addPath(PathToQt(KnownFile));
    const auto now = TextFile::StampOf(KnownFile);
    if (!now || now == KnownStamp || now == AskedAbout || Project->Modified) return;
    AskedAbout = now;
    if (Dialogs().AskYesNo("The project file \"" + FullPath(KnownFile) +
                           "\" has been changed by another program. It has no unsaved changes here.\n\n"
                           "Read it again from the file?"))
        OpenProject(KnownFile);
}

void TfrmMain::AskSaveFileName() {
    const auto chosen = Dialogs().AskSaveFileName(LastSaveName);
    if (!chosen) throw SilentAbort();
    LastSaveName = *chosen;
    Project->FileName = *chosen;
    UpdateCaption();  // from now on the project is this file, whether or not the write succeeds
}

void TfrmMain::StartupOpen() {
    // Made absolute, so that the recent list names the file whatever folder the next start is made from.
    if (!Arguments.empty()) OpenProject(FullPath(Arguments.front()));
    else if (AppOptions.LoadOnStart && RecentFiles.Count() > 0) OpenProject(RecentFiles[0]);
}

void TfrmMain::LoadRecentList() { RecentFiles.LoadFromFile(SettingsFolder() + "MRUList.cfg"); }

void TfrmMain::SaveRecentList() { RecentFiles.SaveToFile(SettingsFolder() + "MRUList.cfg"); }

void TfrmMain::actProjectOpenExecute() {
    const auto chosen = Dialogs().AskOpenFileName(LastOpenName);
    if (!chosen) return;
    LastOpenName = *chosen;
    OpenProject(*chosen);
}

void TfrmMain::actProjectSaveExecute() {
    if (Project->FileName.empty()) AskSaveFileName();
    SaveProject();
}

void TfrmMain::actProjectSaveAsExecute() {
    AskSaveFileName();
    SaveProject();
}

void TfrmMain::actProjectCloseExecute() {
    ConfirmCloseProject();
    NewProject();
}

void TfrmMain::actProjectMRUUpdate() {
    const int wanted = RecentFiles.Count();
    QList<QAction*> children = RecentMenuItem->actions();
    while (children.size() > wanted) delete children.takeLast();
    while (children.size() < wanted) {
        auto* child = new QAction(RecentMenuItem);
        connect(child, &QAction::triggered, this, [this, child] {
            const std::string path = child->data().toByteArray().toStdString();
            Guarded([&] { RecentItemExecute(path); });
            Guarded([this] { UpdateActions(); });
        });
        RecentMenuItem->addAction(child);
        children.append(child);
    }
    for (int i = 0; i < wanted; ++i) {
        children[i]->setText(QString::number(i) + QStringLiteral(". ") + ToQtLabel(ToQt(RecentFiles[i])));
        children[i]->setData(QByteArray::fromStdString(RecentFiles[i]));
    }
    actProjectMRU->setMenu(wanted > 0 ? RecentMenuItem : static_cast<QMenu*>(nullptr));
}

void TfrmMain::RecentItemExecute(const std::string& path) { OpenProject(path); }
