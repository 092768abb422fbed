#!/usr/bin/env bash
# Builds the file-reader fuzzers with clang (libFuzzer, ASan, UBSan) and runs each one.
#   scripts/fuzz.sh [SECONDS]       every fuzzer for SECONDS (default 5)
#   scripts/fuzz.sh 600 diary       one fuzzer for a longer run
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
only=${2:-}
dir=build-fuzz
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
if [ ! -f "$dir/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCORVANE_FUZZ=ON >/dev/null
fi
cmake --build "$dir" --parallel "$(nproc)" --target corvane_fuzzers
shopt -s nullglob
ran=0
for fuzzer in "$dir"/fuzz/*_fuzzer; do
  name=$(basename "$fuzzer" _fuzzer)
  if [ -n "$only" ] && [ "$name" != "$only" ]; then continue; fi
  corpus=$(mktemp -d)
  seeds=tests/data/fuzz/$name
  # fuzz/<name>.options ([libfuzzer] then "flag = value" lines) sets a target's own flags, such as
  # a max_len near the size of its real files: a campaign then spends its time on inputs that
  # could be real instead of ever longer ones.
  flags=()
  if [ -f "fuzz/$name.options" ]; then
    while IFS='=' read -r key value; do
      key=$(echo "$key" | tr -d '[:space:]')
      value=$(echo "$value" | tr -d '[:space:]')
      case "$key" in ''|'#'*|';'*|'['*) continue ;; esac
      flags+=("-$key=$value")
    done <"fuzz/$name.options"
  fi
  case " ${flags[*]-} " in *' -max_len='*) ;; *) flags+=(-max_len=65536) ;; esac
  echo "-- fuzzing $name for ${seconds}s (${flags[*]})"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$fuzzer" -max_total_time="$seconds" "${flags[@]}" -timeout=10 -print_final_stats=1 \
    "$corpus" $( [ -d "$seeds" ] && echo "$seeds" ) 2>"$corpus.log" || {
      tail -n 60 "$corpus.log" >&2
      echo "fuzzer $name failed" >&2
      exit 1
    }
  grep -E '^(Done|#[0-9]+.*DONE)' "$corpus.log" | tail -n 1 || true
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "$corpus.log" || true
  rm -rf "$corpus" "$corpus.log"
  ran=$((ran + 1))
done
echo "fuzzers run: $ran"
