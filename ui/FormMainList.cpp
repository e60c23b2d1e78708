// The task list, the category tabs and the status line.
#include "FormMain.h"

#include "BusyWork.h"
#include "CategoryTabs.h"
#include "Clock.h"
#include "Dialogs.h"
#include "EnteredText.h"
#include "Errors.h"
#include "FindBar.h"
#include "QtText.h"
#include "StatusLine.h"
#include "TaskGraph.h"
#include "TaskListModel.h"
#include "TaskListView.h"
#include "TaskRows.h"
#include "TextCompare.h"

#include <QHeaderView>
#include <QTreeView>

#include <array>
#include <unordered_map>

namespace {

// Whether a task's category belongs to the tab: the category list's own lookup, which ignores letter
// case, so that every task is listed under exactly one tab.
class TCategoryMatch {
public:
    TCategoryMatch(std::string category, TTextEncoding encoding) : Category(std::move(category)), Encoding(encoding) {}
    bool operator()(const std::string& category) {
        if (category == Category) return true;
        const auto [it, isNew] = Known.try_emplace(category, false);
        if (isNew) it->second = TextCompare::SameText(category, Category, Encoding);
        return it->second;
    }

private:
    std::string Category;
    TTextEncoding Encoding;
    std::unordered_map<std::string, bool> Known;
};

// Painting waits until the list has been rebuilt, however the rebuild ends.
struct SuspendedDrawing {
    explicit SuspendedDrawing(QWidget* widget) : Widget(widget) { Widget->setUpdatesEnabled(false); }
    ~SuspendedDrawing() { Widget->setUpdatesEnabled(true); }
    QWidget* Widget;
};

// Width of a figure in the list's font. Figures are digits, signs and date characters: each ASCII
// character's advance is measured once.
class TFigureWidth {
public:
    explicit TFigureWidth(const QFont& font) : Metrics(font) { Advance.fill(-1); }
    int operator()(const QString& text) {
        int width = 0;
        for (const QChar c : text) {
            if (c.unicode() >= Advance.size()) return Metrics.horizontalAdvance(text);
            int& advance = Advance[c.unicode()];
            if (advance < 0) advance = Metrics.horizontalAdvance(c);
            width += advance;
        }
        return width;
    }

private:
    QFontMetrics Metrics;
    std::array<int, 128> Advance;
};

}  // namespace

TTask* TfrmMain::SelectedTask() const {
    const auto selected = lvProject->selectionModel()->selectedRows();
    return selected.isEmpty() ? nullptr : Rows->TaskAt(selected.first().row());
}

std::string TfrmMain::CurrentCategory() const {
    return tabCategory->tabData(tabCategory->currentIndex()).toByteArray().toStdString();
}

void TfrmMain::AppendTab(const std::string& category, TTextEncoding encoding) {
    const int index = tabCategory->addTab(ToQtLabel(ToQt(category, encoding)));
    tabCategory->setTabData(index, QByteArray::fromStdString(category));
}

void TfrmMain::RefreshTaskList(TTask* taskToSelect) {
    const std::string category = CurrentCategory();
    const bool everyTab = FindBar->AllCategories();
    std::optional<TTaskGraph> graph;
    {
        const SuspendedDrawing suspended(lvProject);
        Rows->SetRows({});
        std::vector<TTaskRow> rows;
        RunBusyIfLarge(this, size_t(Project->Tasks.Count()), kBusyTasks, QStringLiteral("Putting the tasks in order..."), [&] {
            graph.emplace(Project->Tasks, Clock::Now());  // serves the sort and the rows alike
            Project->SortTasks(*graph);
            TCategoryMatch matches(category, Project->Encoding());
            for (int order = 0; order < Project->Tasks.Count(); ++order) {
                const TTask* task = Project->Tasks.Object(order);
                if (!everyTab && !matches(task->Category)) continue;
                rows.push_back(MakeTaskRow(*graph, graph->Index().PositionOf(task)));
                if (everyTab) rows.back().Category = ToQt(task->Category, Project->Encoding());
            }
        });
        Rows->SetRows(std::move(rows), Project->Encoding());
        FilterRows();
        // The task a command just added or changed is shown, even where the text of the find bar would hide it.
        if (taskToSelect && Rows->RowOf(taskToSelect) < 0 && Rows->Holds(taskToSelect)) {
            CloseFindBarQuietly();
            FilterRows();
        }
        FitFigureColumns();
        const int selectedRow = taskToSelect ? Rows->RowOf(taskToSelect) : -1;
        if (selectedRow >= 0)
            lvProject->selectionModel()->select(Rows->index(selectedRow, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    UpdateStatusLine(*graph);
}

void TfrmMain::UpdateTaskItem(int row) {
    std::optional<TTaskGraph> graph;
    RunBusyIfLarge(this, size_t(Project->Tasks.Count()), kBusyTasks, QStringLiteral("Working out the figures..."),
                   [&] { graph.emplace(Project->Tasks, Clock::Now()); });
    Rows->SetRow(row, MakeTaskRow(*graph, graph->Index().PositionOf(Rows->TaskAt(row))));
    FitFigureColumns();
}

// Figures are never cut: a figure column is at least as wide as its widest text, in bold as milestones
// show it. A column the user made wider stays so.
void TfrmMain::FitFigureColumns() {
    QFont bold = lvProject->font();
    bold.setBold(true);
    TFigureWidth widthOf(bold);
    const int margin = 2 * lvProject->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lvProject) + 12;
    for (int column = 1; column < 4; ++column) {
        const QString caption = Rows->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        int wanted = std::max(100, lvProject->header()->fontMetrics().horizontalAdvance(caption) + 16);
        for (int row = 0; row < Rows->rowCount(); ++row)
            wanted = std::max(wanted, widthOf(Rows->Figure(row, column)) + margin);
        if (lvProject->columnWidth(column) < wanted) lvProject->setColumnWidth(column, wanted);
    }
}

void TfrmMain::UpdateStatusLine(const TTaskGraph& graph) {
    const std::string category = CurrentCategory();
    TCategoryMatch matches(category, Project->Encoding());
    int inCategory = 0, doneInCategory = 0, doneAll = 0;
    for (int position = 0; position < graph.Index().Count(); ++position) {
        const bool done = graph.IsDone(position);
        doneAll += done;
        if (matches(graph.Index().Task(position)->Category)) {
            ++inCategory;
            doneInCategory += done;
        }
    }
    StatusBar1->Show(ToQt(category, Project->Encoding()),
                     ToQt(StatusFigures(inCategory, doneInCategory, graph.Index().Count(), doneAll)));
}

void TfrmMain::EnsureCategoryTab(const TTask& task) {
    if (Project->Categories.IndexOf(task.Category) < 0) {
        Project->Categories.Add(task.Category);
        const QSignalBlocker quiet(tabCategory);
        AppendTab(task.Category, Project->Encoding());
    }
    for (int i = 0; i < tabCategory->count(); ++i)
        if (TextCompare::SameText(tabCategory->tabData(i).toByteArray().toStdString(), task.Category,
                                  Project->Encoding())) {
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

void TfrmMain::lvProjectEdited(const QPersistentModelIndex& row, const QString& text) {
    TTask* task = row.isValid() ? Rows->TaskAt(row.row()) : nullptr;
    if (!task || text == ToQt(task->Name, Project->Encoding())) return;  // text left as it was keeps its bytes
    if (text.contains('|')) {
        Dialogs().ShowInfo("You cannot use character '|' in task names.");
        return;
    }
    const std::string name = EncodeEntered(text, Project->Encoding());
    if (HoldsControlCharacter(name)) throw AppError("Task names cannot hold line breaks or other control characters");
    Recorded(QStringLiteral("Rename"), [&] {
        task->Name = name;
        Project->Modified = true;
    });
    Rows->NameChanged(row.row());
    PictureFollows();
    UpdateRecovery();
}
