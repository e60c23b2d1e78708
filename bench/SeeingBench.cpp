// The dependency window and the find bar: drawing a picture of 200 tasks out of 10,000, and the filter
// keeping up with typing at 100,000 tasks. Drawn on the offscreen platform.
#include "AppFolder.h"
#include "BenchDialogs.h"
#include "FindBar.h"
#include "FormDependencies.h"
#include "FormMain.h"
#include "FormOptions.h"
#include "FormTask.h"
#include "NameFilter.h"
#include "PeakMemory.h"
#include "PictureView.h"
#include "ShapedProject.h"
#include "TaskListModel.h"
#include "TaskListView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

struct Window {
    explicit Window(const TProject& project, const std::string& name) {
        const auto folder = std::filesystem::temp_directory_path() / "veltrom-bench";
        std::filesystem::create_directories(folder);
        SetAppFolder(folder.string());
        SetDialogs(&dialogs);
        const std::string path = (folder / name).string();
        project.SaveToFile(path);
        window = std::make_unique<TfrmMain>(std::vector<std::string>{path});
        window->UseEditors(&editor, &options);
        window->resize(900, 700);
        window->show();
        QApplication::processEvents();
    }
    ~Window() {
        window.reset();
        SetDialogs(nullptr);
    }
    void Paint() {
        window->lvProject->viewport()->repaint();
        QApplication::processEvents();
    }
    BenchDialogs dialogs;
    TfrmTask editor;
    TfrmOptions options;
    std::unique_ptr<TfrmMain> window;
};

// 10,000 tasks; the first 200 of Main form a tree (each waits for the one a third of its number) whose
// root's picture holds all 200.
std::unique_ptr<TProject> ProjectWithATreeOf200() {
    auto project = ShapedProject(Shape::Plain, 10000);
    std::vector<TTask*> tree;
    for (int i = 0; i < project->Tasks.Count() && tree.size() < 200; ++i)
        if (project->Tasks.Object(i)->Category == "Main") tree.push_back(project->Tasks.Object(i));
    for (size_t i = 1; i < tree.size(); ++i) tree[i]->Dependencies = {tree[(i - 1) / 3]};
    tree[0]->Name = "Root of the tree";
    return project;
}

}  // namespace

static void BM_ShowDependencies_200Of10000(benchmark::State& state) {
    Window large(*ProjectWithATreeOf200(), "tree.vtm");
    TfrmMain& window = *large.window;
    auto* rows = static_cast<TTaskListModel*>(window.lvProject->model());
    int root = 0;
    while (rows->TaskAt(root)->Name != "Root of the tree") ++root;
    window.lvProject->selectionModel()->select(rows->index(root, 0),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    for (auto _ : state) {
        window.actTaskShowDependencies->trigger();
        auto* picture = window.findChild<TfrmDependencies*>();
        picture->gvPicture->viewport()->repaint();
        QApplication::processEvents();
        state.counters["nodes"] = double(picture->Picture().Nodes.size());
    }
    ReportPeakMemory(state);
}
BENCHMARK(BM_ShowDependencies_200Of10000)->Unit(benchmark::kMillisecond)->UseRealTime();

std::unique_ptr<Window> findWindow;

// One keystroke at 100,000 tasks, the list filtered and painted: the current tab's 25,000 rows, or all
// rows with "All categories"; typing that narrows the list to a few hundred rows, or text that every name
// holds. The names' lower-case forms are made by the first keystroke (see below).
static void BM_FindKeystroke_100000(benchmark::State& state) {
    if (!findWindow) findWindow = std::make_unique<Window>(*ShapedProject(Shape::Plain, 100000), "find.vtm");
    Window& large = *findWindow;
    TfrmMain& window = *large.window;
    window.actEditFind->trigger();
    window.FindBar->cbAllCategories->setChecked(state.range(0) != 0);
    const QStringList narrowing = {QStringLiteral("task 1"), QStringLiteral("task 12"), QStringLiteral("task 123"),
                                   QStringLiteral("task 12")};
    const QStringList everything = {QStringLiteral("t"), QStringLiteral("ta"), QStringLiteral("tas"), QStringLiteral("ta")};
    const QStringList& typed = state.range(1) != 0 ? everything : narrowing;
    qsizetype next = 0;
    for (auto _ : state) {
        window.FindBar->edFind->setText(typed[next++ % typed.size()]);
        large.Paint();
    }
    state.counters["shown"] = window.lvProject->model()->rowCount();
    state.SetLabel(std::string(state.range(0) != 0 ? "all categories" : "one tab") +
                   (state.range(1) != 0 ? ", every row matches" : ", narrowing"));
    ReportPeakMemory(state);
}
BENCHMARK(BM_FindKeystroke_100000)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();

// What the first keystroke adds: every name of 100,000 rows brought to lower case once.
static void BM_FirstKeystrokeFoldsTheNames_100000(benchmark::State& state) {
    const auto project = ShapedProject(Shape::Plain, 100000);
    TNameFilter filter;
    filter.SetText(QStringLiteral("task 1"));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<TTaskRow> rows(size_t(project->Tasks.Count()));
        for (int i = 0; i < project->Tasks.Count(); ++i) rows[size_t(i)].Task = project->Tasks.Object(i);
        state.ResumeTiming();
        int shown = 0;
        for (const TTaskRow& row : rows) shown += filter.Matches(row, TTextEncoding::Utf8);
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_FirstKeystrokeFoldsTheNames_100000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    findWindow.reset();
    return 0;
}
