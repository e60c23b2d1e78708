/*
 * Google Benchmark cases for the task model. They time sorting generated projects, building a task
 * graph and reading every task's figures, and sorting a million tasks that have no dependencies.
 * Each case reports peak memory.
 */
#include "ClassProject.h"
#include "PeakMemory.h"
#include "ProjectGenerator.h"
#include "TaskGraph.h"

#include <benchmark/benchmark.h>

// Sorting a shuffled project into display order.
static void BM_SortTasks(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto project = GenerateProject(count, count * 2);
    std::vector<int> reverse(static_cast<size_t>(count));
    // A permutation that reverses the list; applying it after each sort leaves the tasks out of
    // order for the next iteration.
    for (int i = 0; i < count; ++i) reverse[static_cast<size_t>(i)] = count - 1 - i;
    for (auto _ : state) {
        project->SortTasks();
        // The reordering is kept out of the timing, so only SortTasks is measured.
        state.PauseTiming();
        project->Tasks.Rearrange(reverse);
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
    ReportPeakMemory(state);
}
BENCHMARK(BM_SortTasks)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The list's figures for every task: dependents count and total priority.
static void BM_AllFigures(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto project = GenerateProject(count, count * 2);
    for (auto _ : state) {
        // Building the graph is inside the timed loop, so its cost is counted together with the
        // figures.
        const TTaskGraph graph(project->Tasks, Clock::Now());
        int64_t sum = 0;
        for (int i = 0; i < count; ++i) sum += graph.DependentsCount(i) + graph.TotalPriority(i);
        benchmark::DoNotOptimize(sum);
    }
    ReportPeakMemory(state);
}
BENCHMARK(BM_AllFigures)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A million tasks without dependencies: memory must follow the size, not its square.
static void BM_SortMillionIndependentTasks(benchmark::State& state) {
    // With zero edges, the generator adds no dependencies.
    auto project = GenerateProject(1000000, 0);
    for (auto _ : state) project->SortTasks();
    ReportPeakMemory(state);
}
BENCHMARK(BM_SortMillionIndependentTasks)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
