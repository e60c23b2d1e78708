// The main window's responses on a project of 10,000 tasks, drawn on the offscreen platform.
#include "AppFolder.h"
#include "FormMain.h"
#include "PeakMemory.h"
#include "ProjectGenerator.h"

#include <QApplication>
#include <QTabBar>
#include <QTreeView>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

struct Fixture {
    Fixture() {
        folder = std::filesystem::temp_directory_path() / "veltrom-bench";
        std::filesystem::create_directories(folder);
        SetAppFolder(folder.string());
        path = (folder / "large.vtm").string();
        GenerateProject(10000, 20000)->SaveToFile(path);
        window = std::make_unique<TfrmMain>(std::vector<std::string>{path});
        window->resize(900, 700);
        window->show();
        Paint();
    }
    void Paint() {
        window->lvProject->viewport()->repaint();
        QApplication::processEvents();
    }
    std::filesystem::path folder;
    std::string path;
    std::unique_ptr<TfrmMain> window;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

}  // namespace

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
        tab = (tab + 1) % fixture.window->tabCategory->count();
        fixture.window->tabCategory->setCurrentIndex(tab);
        fixture.Paint();
    }
    ReportPeakMemory(state);
}
BENCHMARK(BM_SwitchTab)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_RefreshAfterCommand(benchmark::State& state) {
    auto& fixture = Shared();
    TTask* task = fixture.window->CurrentProject().Tasks.Object(0);
    for (auto _ : state) {
        fixture.window->RefreshTaskList(task);
        fixture.Paint();
    }
    ReportPeakMemory(state);
}
BENCHMARK(BM_RefreshAfterCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Shared().window.reset();
    return 0;
}
