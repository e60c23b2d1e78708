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
        Rows->SetFilter([this](const TTaskRow& row) { return NameFilter.Matches(*row.Task, Project->Encoding()); });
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
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const int row = SelectedTask() ? Rows->RowOf(SelectedTask()) : 0;
        if (FindBar->AllCategories()) {
            GoToFound(row);
            return;
        }
        lvProject->setCurrentIndex(Rows->index(row, 0));
        lvProject->setFocus(Qt::OtherFocusReason);
        return;
    }
    lvProject->setFocus(Qt::OtherFocusReason);
    if (!lvProject->currentIndex().isValid()) lvProject->setCurrentIndex(Rows->index(0, 0));
    else {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(lvProject, &press);
    }
}

void TfrmMain::GoToFound(int row) {
    TTask* task = Rows->TaskAt(row);
    if (!task) return;
    {
        const QSignalBlocker quiet(FindBar);
        FindBar->Close();
    }
    EnsureCategoryTab(*task);
    RefreshTaskList(task);
    const QModelIndex found = Rows->index(Rows->RowOf(task), 0);
    lvProject->setCurrentIndex(found);
    lvProject->scrollTo(found);
    lvProject->setFocus(Qt::OtherFocusReason);
}
