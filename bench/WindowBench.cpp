// The main window's responses on a project of 10,000 tasks, drawn on the offscreen platform.
#include "AppFolder.h"
#include "BenchDialogs.h"
#include "Dialogs.h"
#include "ErrorDisplay.h"
#include "FormMain.h"
#include "FormOptions.h"
#include "FormTask.h"
#include "PeakMemory.h"
#include "ProjectGenerator.h"
#include "ShapedProject.h"

#include <QAction>
#include <QApplication>
#include "TaskChoiceList.h"
#include "CategoryTabs.h"
#include <QToolTip>
#include <QTreeView>
#include "TaskListView.h"
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

// One main window on a generated 10,000-task project, with the app folder in the temp directory
// and dialogs routed to BenchDialogs so they run by script. The small-project benchmarks share it,
// and LargeWindow borrows its editor and options forms.
struct Fixture {
    Fixture() {
        folder = std::filesystem::temp_directory_path() / "veltrom-bench";
        std::filesystem::create_directories(folder);
        SetAppFolder(folder.string());
        path = (folder / "large.vtm").string();
        // The file must exist before the window is built, because the window is given its path to
        // open.
        GenerateProject(10000, 20000)->SaveToFile(path);
        // Set before the window exists, so every dialog the window raises goes through the
        // scripted dialogs.
        SetDialogs(&dialogs);
        window = std::make_unique<TfrmMain>(std::vector<std::string>{path});
        window->UseEditors(&editor, &options);
        window->resize(900, 700);
        window->show();
        // One paint up front keeps the first layout and draw out of the first benchmark's timing.
        Paint();
    }
    // Repaints synchronously, then drains queued events, so each timed iteration includes the
    // drawing and any deferred work.
    void Paint() {
        window->lvProject->viewport()->repaint();
        QApplication::processEvents();
    }
    std::filesystem::path folder;
    std::string path;
    BenchDialogs dialogs;
    TfrmTask editor;
    TfrmOptions options;
    // Declared last so it is destroyed first, before the editor and options forms it was handed
    // through UseEditors.
    std::unique_ptr<TfrmMain> window;
};

// Made on first use and gone before the application object is.
std::unique_ptr<Fixture> shared;

// Built lazily on first use, which needs the QApplication that main creates before running any
// benchmark.
Fixture& Shared() {
    if (!shared) shared = std::make_unique<Fixture>();
    return *shared;
}

}  // namespace

// Reopens the same file each iteration, timing load plus the first paint of the list.
static void BM_OpenProjectAndShowTab(benchmark::State& state) {
    auto& fixture = Shared();
    for (auto _ : state) {
        fixture.window->OpenProject(fixture.path);
        fixture.Paint();
    }
    ReportPeakMemory(state);
}
BENCHMARK(BM_OpenProjectAndShowTab)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_SwitchTab(benchmark::State& state) {
    auto& fixture = Shared();
    int tab = 0;
    for (auto _ : state) {
        // Steps to the next tab and wraps to 0; with four tabs the sequence is 1, 2, 3, 0, 1.
        tab = (tab + 1) % fixture.window->tabCategory->count();
        fixture.window->tabCategory->setCurrentIndex(tab);
        fixture.Paint();
    }
    ReportPeakMemory(state);
}
BENCHMARK(BM_SwitchTab)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_RefreshAfterCommand(benchmark::State& state) {
    auto& fixture = Shared();
    // The task at list position 0; the project is not changed here, so every iteration refreshes
    // the same state.
    TTask* task = fixture.window->CurrentProject().Tasks.Object(0);
    for (auto _ : state) {
        fixture.window->RefreshTaskList(task);
        fixture.Paint();
    }
    ReportPeakMemory(state);
}
BENCHMARK(BM_RefreshAfterCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opening the editor on a task of the large project: its three lists are filled.
static void BM_EditorOpens(benchmark::State& state) {
    auto& fixture = Shared();
    TTask* task = fixture.window->CurrentProject().Tasks.Object(5000);
    size_t listed = 0;
    // Stands in for the modal run: it reads the available-task count while the editor is up, then
    // rejects, so the project stays as it was. `listed` ends with the last iteration's value.
    fixture.dialogs.Script = [&](QDialog&) {
        listed = size_t(fixture.editor.listAvailableTasks->count());
        return int(QDialog::Rejected);
    };
    for (auto _ : state) fixture.editor.Edit(fixture.window->CurrentProject(), *task);
    state.counters["available"] = double(listed);
    ReportPeakMemory(state);
}
BENCHMARK(BM_EditorOpens)->Unit(benchmark::kMillisecond)->UseRealTime();

// Edit with one more dependency, confirmed: the relations are applied and the list is rebuilt.
static void BM_EditorOkWithDependencyChange(benchmark::State& state) {
    auto& fixture = Shared();
    QTreeView* list = fixture.window->lvProject;
    // Row 0 is selected so that actTaskEdit has a task to edit.
    list->selectionModel()->select(list->model()->index(0, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    int edits = 0;
    fixture.dialogs.Script = [&](QDialog&) {
        ++edits;
        TfrmTask& editor = fixture.editor;
        // Takes the middle row of the available list and adds it as a dependent if allowed,
        // otherwise as a dependency. Each accepted edit changes the project, so later iterations
        // run on more relations.
        editor.listAvailableTasks->SelectRow(editor.listAvailableTasks->count() / 2);
        if (editor.actAddDependentTask->isEnabled()) editor.actAddDependentTask->trigger();
        else editor.actAddDependencyForTask->trigger();
        // The accepted result is returned as the dialog's result, which lets the edit be applied.
        editor.accept();
        return editor.result();
    };
    for (auto _ : state) {
        fixture.window->actTaskEdit->trigger();
        fixture.Paint();
    }
    // `edits` counts script runs; a trigger that did not open the editor would time nothing, so
    // the run is marked as an error.
    if (edits != state.iterations()) state.SkipWithError("the editor did not open every time");
    ReportPeakMemory(state);
}
BENCHMARK(BM_EditorOkWithDependencyChange)->Unit(benchmark::kMillisecond)->UseRealTime();

// The tooltip of the row with the most dependents (thousands in this project): built and shown.
static void BM_TooltipOfTheMostDependedOnRow(benchmark::State& state) {
    auto& fixture = Shared();
    QTreeView* list = fixture.window->lvProject;
    int busiest = 0;
    // A linear scan for the largest integer in column 2. Only a strictly larger value replaces the
    // current one, so ties keep the earliest row.
    for (int row = 0; row < list->model()->rowCount(); ++row)
        if (list->model()->index(row, 2).data().toInt() > list->model()->index(busiest, 2).data().toInt()) busiest = row;
    const QModelIndex index = list->model()->index(busiest, 0);
    for (auto _ : state) {
        // Shown at the centre of the row in global coordinates. processEvents lets it appear, and
        // hideText clears it so the next iteration builds and shows it again.
        QToolTip::showText(list->viewport()->mapToGlobal(list->visualRect(index).center()),
                           index.data(Qt::ToolTipRole).toString(), list->viewport());
        QApplication::processEvents();
        QToolTip::hideText();
    }
    state.counters["dependents"] = list->model()->index(busiest, 2).data().toDouble();
    ReportPeakMemory(state);
}
BENCHMARK(BM_TooltipOfTheMostDependedOnRow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window at 100,000 tasks of each shape: open to list shown, a tab switch, the refresh after Mark as
// done, the editor opening. One window per shape, opened in the first case.
struct LargeWindow {
    explicit LargeWindow(Shape shape) {
        // One file per shape in the temp directory, e.g. veltrom-window-tree.vtm.
        path = (std::filesystem::temp_directory_path() / ("veltrom-window-" + std::string(ShapeName(shape)) + ".vtm")).string();
        ShapedProject(shape, 100000)->SaveToFile(path);
        // Created without a file; LargeWindowOf opens the project once it has been built.
        window = std::make_unique<TfrmMain>(std::vector<std::string>{});
        // Borrows the Shared fixture's forms, so that fixture, with its 10,000-task project, is
        // built even for these benchmarks and must outlive every LargeWindow.
        window->UseEditors(&Shared().editor, &Shared().options);
        window->resize(900, 700);
        window->show();
    }
    void Paint() {
        window->lvProject->viewport()->repaint();
        QApplication::processEvents();
    }
    std::string path;
    std::unique_ptr<TfrmMain> window;
};

// Kept across benchmarks and keyed by shape value, so each 100,000-task project is generated,
// saved and opened only once.
std::map<int, std::unique_ptr<LargeWindow>> largeWindows;

// The window of the shape, with its project open.
LargeWindow& LargeWindowOf(int shape) {
    // operator[] inserts an empty pointer on first use, which the test below then fills.
    auto& large = largeWindows[shape];
    if (!large) {
        large = std::make_unique<LargeWindow>(static_cast<Shape>(shape));
        // The first open happens outside any timing, so BM_Large_OpenAndShow always reopens an
        // already open project.
        large->window->OpenProject(large->path);
    }
    return *large;
}

static void BM_Large_OpenAndShow(benchmark::State& state) {
    auto& large = LargeWindowOf(int(state.range(0)));
    for (auto _ : state) {
        large.window->OpenProject(large.path);
        large.Paint();
    }
    state.SetLabel(ShapeName(static_cast<Shape>(state.range(0))));
    ReportPeakMemory(state);
}
// DenseRange(0, 5) runs it for each shape value, Plain through Clustered in enum order.
BENCHMARK(BM_Large_OpenAndShow)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_Large_SwitchTab(benchmark::State& state) {
    auto& large = LargeWindowOf(int(state.range(0)));
    int tab = 0;
    for (auto _ : state) {
        tab = (tab + 1) % large.window->tabCategory->count();
        large.window->tabCategory->setCurrentIndex(tab);
        large.Paint();
    }
    state.SetLabel(ShapeName(static_cast<Shape>(state.range(0))));
    ReportPeakMemory(state);
}
BENCHMARK(BM_Large_SwitchTab)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

// Mark as done on the first row that allows it: the list is rebuilt.
static void BM_Large_MarkDoneRefresh(benchmark::State& state) {
    auto& large = LargeWindowOf(int(state.range(0)));
    QTreeView* list = large.window->lvProject;
    for (auto _ : state) {
        // The rows are scanned from the top, selecting each one and updating the actions until
        // Mark as done is enabled. This scan counts in the timing.
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            large.window->UpdateActions();
            if (large.window->actTaskDone->isEnabled()) break;
        }
        large.window->actTaskDone->trigger();
        large.Paint();
    }
    state.SetLabel(ShapeName(static_cast<Shape>(state.range(0))));
    ReportPeakMemory(state);
}
BENCHMARK(BM_Large_MarkDoneRefresh)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_Large_EditorOpens(benchmark::State& state) {
    auto& large = LargeWindowOf(int(state.range(0)));
    // The task at list position 50,000, opened through the shared editor form on this window's
    // project.
    TTask* task = large.window->CurrentProject().Tasks.Object(50000);
    for (auto _ : state) Shared().editor.Edit(large.window->CurrentProject(), *task);
    state.SetLabel(ShapeName(static_cast<Shape>(state.range(0))));
    ReportPeakMemory(state);
}
BENCHMARK(BM_Large_EditorOpens)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

// A project whose 20,000 tasks each have a category of their own: a tab each.
static void BM_OpenTwentyThousandCategories(benchmark::State& state) {
    auto& fixture = Shared();
    // Written to the fixture's folder with state.range(0) lines, one task per line, each naming a
    // category of its own.
    const std::string path = (fixture.folder / "categories.vtm").string();
    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < int(state.range(0)); ++i) out << i << "|task|1||46000|0|Category " << i << "|0|0\r\n";
    }
    for (auto _ : state) {
        fixture.window->OpenProject(path);
        fixture.Paint();
    }
    // The tab count after the last open, reported next to the timing.
    state.counters["tabs"] = fixture.window->tabCategory->count();
    ReportPeakMemory(state);
}
BENCHMARK(BM_OpenTwentyThousandCategories)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A file of one 20 MB line without a field separator: the failure is reported, its message short.
static void BM_OpenOneHugeLine(benchmark::State& state) {
    auto& fixture = Shared();
    const std::string path = (fixture.folder / "one-line.vtm").string();
    // 20 << 20 is 20,971,520 bytes of 'x', with no line break.
    std::ofstream(path, std::ios::binary) << std::string(20 << 20, 'x');
    size_t longest = 0;
    // Records the longest message shown. The lambda captures a local by reference, so it is
    // cleared below before this function returns.
    fixture.dialogs.Shown = [&](const std::string& message) { longest = std::max(longest, message.size()); };
    for (auto _ : state) {
        // Each open goes through Guarded, and the message length seen by Shown is kept as a
        // counter.
        Guarded([&] { fixture.window->OpenProject(path); });
        fixture.Paint();
    }
    fixture.dialogs.Shown = nullptr;
    state.counters["longest_message"] = double(longest);
    ReportPeakMemory(state);
}
BENCHMARK(BM_OpenOneHugeLine)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char* argv[]) {
    // Set before QApplication is constructed, since the platform plugin is chosen then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The large windows go first because they point at the shared editor and options forms; both
    // go before the application object leaves scope.
    largeWindows.clear();
    shared.reset();
    return 0;
}
