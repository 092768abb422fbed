#!/usr/bin/env bash
# Runs every benchmark of a build tree: scripts/bench.sh [--short] [DIR]
# --short: a few iterations of each, to show that they run (CI); no figure is judged.
set -euo pipefail
cd "$(dirname "$0")/.."
short=0
if [ "${1:-}" = "--short" ]; then
  short=1
  shift
fi
dir=${1:-build}
export QT_QPA_PLATFORM=offscreen
shopt -s nullglob
benches=("$dir"/tests/bench_*Bench)
if [ ${#benches[@]} -eq 0 ]; then
  echo "no benchmarks in $dir/tests (is libbenchmark-dev installed?)" >&2
  exit 1
fi
for bench in "${benches[@]}"; do
  echo "== $(basename "$bench")"
  if [ "$short" = 1 ]; then
    CORVANE_BENCH_SHORT=1 "$bench" --benchmark_min_time=0.001
  else
    "$bench"
  fi
done
