#!/usr/bin/env bash
# Builds Veltrom and starts it; arguments go to the program (the first one names a project to open).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTROM_BENCH=OFF >/dev/null
cmake --build build/release --target veltrom -j "$(nproc)"
exec build/release/veltrom "$@"
