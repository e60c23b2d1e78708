// Order and figures, load and save, for every shape at 10,000, 100,000 and 1,000,000 tasks.
#include "PeakMemory.h"
#include "ShapedProject.h"
#include "TaskGraph.h"

#include <benchmark/benchmark.h>

namespace {
const Shape kShapes[] = {Shape::Plain, Shape::Star, Shape::Chain, Shape::Tree, Shape::Random, Shape::Clustered};
}

// SortTasks and every task's dependents count and total, from a shuffled order.
static void BM_OrderAndFigures(benchmark::State& state) {
    const Shape shape = kShapes[state.range(0)];
    const int count = static_cast<int>(state.range(1));
    auto project = ShapedProject(shape, count);
    std::vector<int> shuffled(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) shuffled[static_cast<size_t>(i)] = static_cast<int>((uint64_t(i) * 7919) % uint64_t(count));
    for (auto _ : state) {
        const TTaskGraph graph(project->Tasks, Clock::Now());
        project->SortTasks(graph);
        int64_t sum = 0;
        for (int i = 0; i < count; ++i) sum += graph.DependentsCount(i) + graph.TotalPriority(i);
        benchmark::DoNotOptimize(sum);
        state.PauseTiming();
        project->Tasks.Rearrange(shuffled);
        state.ResumeTiming();
    }
    state.SetLabel(ShapeName(shape));
    ReportPeakMemory(state);
}
BENCHMARK(BM_OrderAndFigures)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {10000, 100000, 1000000}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
