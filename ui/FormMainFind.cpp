// Finding tasks by name: the find bar over the list.
#include "FormMain.h"

#include "FindBar.h"
#include "StatusLine.h"
#include "TaskListModel.h"
#include "TaskListView.h"

#include <QCoreApplication>
#include <QKeyEvent>

void TfrmMain::actEditFindExecute() { FindBar->Open(); }

void TfrmMain::FilterRows() {
    TTask* selected = SelectedTask();
    NameFilter.SetText(FindBar->Text());
    if (NameFilter.IsActive())
        Rows->SetFilter([this](const TTaskRow& row) { return NameFilter.Matches(row, Project->Encoding()); });
    else
        Rows->SetFilter(nullptr);
    if (const int row = selected ? Rows->RowOf(selected) : -1; row >= 0)
        lvProject->selectionModel()->select(Rows->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const bool filtered = NameFilter.IsActive() || FindBar->AllCategories();
    StatusBar1->ShowFound(filtered ? QStringLiteral("   %1 of %2 shown").arg(Rows->rowCount()).arg(Rows->AllCount())
                                   : QString());
}

// The keys that move in a list move in the list, also while the find bar has the focus; Enter there
// takes the selected match, or the first.
void TfrmMain::FindKey(int key) {
    if (Rows->rowCount() == 0) return;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter && FindBar->AllCategories()) {
        GoToFound(SelectedTask() ? Rows->RowOf(SelectedTask()) : 0);
        return;
    }
    lvProject->setFocus(Qt::OtherFocusReason);
    if (!SelectedTask()) {
        MakeCurrent(0);
    } else if (!enter) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(lvProject, &press);
    }
}

void TfrmMain::GoToFound(int row) {
    TTask* task = Rows->TaskAt(row);
    if (!task) return;
    ShowInItsTab(task);
    lvProject->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::ShowInItsTab(TTask* task) {
    if (FindBar->AllCategories()) CloseFindBarQuietly();
    EnsureCategoryTab(*task);
    RefreshTaskList(task);
    MakeCurrent(Rows->RowOf(task));
}

// The bar's own signals would rebuild the list, which the caller is about to do its own way.
void TfrmMain::CloseFindBarQuietly() {
    const QSignalBlocker quiet(FindBar);
    FindBar->Close();
}

void TfrmMain::MakeCurrent(int row) {
    if (row < 0) return;
    const QModelIndex index = Rows->index(row, 0);
    lvProject->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    lvProject->scrollTo(index);
}
