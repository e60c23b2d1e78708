#!/usr/bin/env bash
# Cross-compiles the layers below the window (platform, settings, model: no Qt) for 64-bit Windows with
# mingw-w64 and runs their tests under wine64. The window needs a Windows Qt, which Debian does not ship.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh googletest g++-mingw-w64-x86-64-posix wine64 wine
build=build/windows
export WINEPREFIX="$PWD/$build/wine" WINEDEBUG=-all
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTROM_CORE_ONLY=ON \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake >/dev/null
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure --timeout 900
