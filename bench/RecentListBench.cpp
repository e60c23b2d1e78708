#include "PeakMemory.h"
#include "RecentList.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

// A hand-grown recent list of many thousand lines loads in time that grows with its length.
static void BM_LoadLongRecentList(benchmark::State& state) {
    const auto path = std::filesystem::temp_directory_path() / "veltrom-bench-MRUList.cfg";
    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < state.range(0); ++i) out << "/home/user/projects/project number " << i << ".vtm\r\n";
    }
    for (auto _ : state) {
        TRecentList list;
        list.LoadFromFile(path.string());
        benchmark::DoNotOptimize(list.Count());
    }
    std::filesystem::remove(path);
    state.SetComplexityN(state.range(0));
    ReportPeakMemory(state);
}
BENCHMARK(BM_LoadLongRecentList)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
