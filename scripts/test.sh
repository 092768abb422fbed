#!/usr/bin/env bash
# Sets up, builds and runs every test: a normal build, a Debug build under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== Build and test (RelWithDebInfo)"
scripts/build.sh build
ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 300

echo "== Benchmarks (short runs: they run; the figures are judged by hand)"
scripts/bench.sh --short build

echo "== Debian package (cpack, lintian)"
scripts/package.sh build

echo "== Build and test (Debug, ASan + UBSan)"
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs" --timeout 600

echo "== Fuzzers (short bounded runs)"
scripts/fuzz.sh "${CORVANE_FUZZ_SECONDS:-5}"
