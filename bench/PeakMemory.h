#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

// The process's peak resident memory so far, in megabytes; run one case per process to read it per case.
inline void ReportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
