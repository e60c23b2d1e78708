#!/usr/bin/env bash
# Builds Veltrom (the program alone: no tests, no benchmarks) and starts it; arguments go to the program
# (the first one names a project to open).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/run --target veltrom -j "$(nproc)"
exec build/run/veltrom "$@"
