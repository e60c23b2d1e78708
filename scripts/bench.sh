#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs each case in a process of its own,
# so that the peak memory each one reports is its own.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target veltrom_bench veltrom_ui_bench veltrom_seeing_bench -j "$(nproc)"
for program in veltrom_bench veltrom_ui_bench veltrom_seeing_bench; do
  for case in $(build/release/bench/$program --benchmark_list_tests | grep -E "${1:-.}"); do
    QT_QPA_PLATFORM=offscreen build/release/bench/$program --benchmark_filter="^${case}\$" 2>/dev/null | grep '^BM_'
  done
done
