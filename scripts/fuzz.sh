#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (plus AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for the given number of seconds, starting from the seed corpus in fuzz/corpus.
#   scripts/fuzz.sh [seconds per target, default 60] [target ...]
# Targets: ProjectFile Integer Ini RecentList. Findings land in build/fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(ProjectFile Integer Ini RecentList)

scripts/setup.sh clang libclang-rt-14-dev
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTROM_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build/fuzz -j "$(nproc)"

status=0
for target in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$target
  findings=build/fuzz/findings/$target
  seeds=fuzz/corpus/$(echo "$target" | sed 's/ProjectFile/project/; s/Integer/integer/; s/Ini/ini/; s/RecentList/recent/')
  mkdir -p "$corpus" "$findings"
  echo "== $target for ${seconds}s"
  if ! build/fuzz/fuzz/fuzz_$target "$corpus" "$seeds" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" \
      2>"build/fuzz/$target.log"; then
    status=1
    echo "   FINDING: see build/fuzz/$target.log and $findings/"
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "build/fuzz/$target.log" | sed 's/^/   /'
done
exit $status
