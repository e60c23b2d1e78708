// The task list, the category tabs and the status line.
#include "FormMain.h"

#include "Clock.h"
#include "Dialogs.h"
#include "QtText.h"
#include "TaskGraph.h"
#include "TaskListModel.h"
#include "TaskRows.h"
#include "TextCompare.h"

#include <QLabel>
#include <QTabBar>
#include <QTreeView>

#include <unordered_map>

namespace {

// Whether a task's category belongs to the tab: the category list's own lookup, which ignores letter
// case, so that every task is listed under exactly one tab.
class TCategoryMatch {
public:
    explicit TCategoryMatch(std::string category) : Category(std::move(category)) {}
    bool operator()(const std::string& category) {
        const auto [it, isNew] = Known.try_emplace(category, false);
        if (isNew) it->second = TextCompare::SameText(category, Category);
        return it->second;
    }

private:
    std::string Category;
    std::unordered_map<std::string, bool> Known;
};

// Painting waits until the list has been rebuilt, however the rebuild ends.
struct SuspendedDrawing {
    explicit SuspendedDrawing(QWidget* widget) : Widget(widget) { Widget->setUpdatesEnabled(false); }
    ~SuspendedDrawing() { Widget->setUpdatesEnabled(true); }
    QWidget* Widget;
};

}  // namespace

TTask* TfrmMain::SelectedTask() const {
    const auto selected = lvProject->selectionModel()->selectedRows();
    return selected.isEmpty() ? nullptr : Rows->TaskAt(selected.first().row());
}

std::string TfrmMain::CurrentCategory() const {
    return tabCategory->tabData(tabCategory->currentIndex()).toByteArray().toStdString();
}

void TfrmMain::AppendTab(const std::string& category) {
    const int index = tabCategory->addTab(ToQtLabel(category));
    tabCategory->setTabData(index, QByteArray::fromStdString(category));
}

void TfrmMain::RefreshTaskList(TTask* taskToSelect) {
    const std::string category = CurrentCategory();
    std::optional<TTaskGraph> graph;
    int selectedRow = -1;
    {
        const SuspendedDrawing suspended(lvProject);
        Rows->SetRows({});
        graph.emplace(Project->Tasks, Clock::Now());  // serves the sort and the rows alike
        Project->SortTasks(*graph);
        TCategoryMatch matches(category);
        std::vector<TTaskRow> rows;
        for (int order = 0; order < Project->Tasks.Count(); ++order) {
            const TTask* task = Project->Tasks.Object(order);
            if (!matches(task->Category)) continue;
            if (task == taskToSelect) selectedRow = static_cast<int>(rows.size());
            rows.push_back(MakeTaskRow(*graph, graph->Index().PositionOf(task)));
        }
        Rows->SetRows(std::move(rows));
        if (selectedRow >= 0)
            lvProject->selectionModel()->select(Rows->index(selectedRow, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    UpdateStatusLine(*graph);
}

void TfrmMain::UpdateTaskItem(int row) {
    const TTaskGraph graph(Project->Tasks, Clock::Now());
    Rows->SetRow(row, MakeTaskRow(graph, graph.Index().PositionOf(Rows->TaskAt(row))));
}

void TfrmMain::UpdateStatusLine(const TTaskGraph& graph) {
    const std::string category = CurrentCategory();
    TCategoryMatch matches(category);
    int inCategory = 0, doneInCategory = 0, doneAll = 0;
    for (int position = 0; position < graph.Index().Count(); ++position) {
        const bool done = graph.IsDone(position);
        doneAll += done;
        if (matches(graph.Index().Task(position)->Category)) {
            ++inCategory;
            doneInCategory += done;
        }
    }
    StatusBar1->setText(ToQt(StatusLineText(category, inCategory, doneInCategory, graph.Index().Count(), doneAll)));
}

void TfrmMain::EnsureCategoryTab(const TTask& task) {
    if (Project->Categories.IndexOf(task.Category) < 0) {
        Project->Categories.Add(task.Category);
        const QSignalBlocker quiet(tabCategory);
        AppendTab(task.Category);
    }
    for (int i = 0; i < tabCategory->count(); ++i)
        if (TextCompare::SameText(tabCategory->tabData(i).toByteArray().toStdString(), task.Category)) {
            SelectTabQuietly(i);
            return;
        }
}

void TfrmMain::SelectTabQuietly(int index) {
    const QSignalBlocker quiet(tabCategory);
    tabCategory->setCurrentIndex(index);
}

// Moving to the next or previous tab is a change of tab like a click, so the list follows it.
void TfrmMain::SelectAdjacentTab(bool forward) {
    int index = tabCategory->currentIndex() + (forward ? 1 : -1);
    if (index >= tabCategory->count()) index = 0;
    if (index < 0) index = tabCategory->count() - 1;
    tabCategory->setCurrentIndex(index);
}

void TfrmMain::tabCategoryChange() { RefreshTaskList(SelectedTask()); }

void TfrmMain::lvProjectEdited(int row, const QString& text) {
    TTask* task = Rows->TaskAt(row);
    if (!task) return;
    const std::string name = FromQt(text);
    if (name.find('|') != std::string::npos) {
        Dialogs().ShowInfo("You cannot use character '|' in task names.");
        return;
    }
    if (!FitsInOneField(name)) {  // the separator is ruled out above: a line break is left
        Dialogs().ShowInfo("Task names cannot hold line breaks.");
        return;
    }
    if (name == task->Name) return;
    task->Name = name;
    Project->Modified = true;
    Rows->NameChanged(row);
}
