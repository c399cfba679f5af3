#!/usr/bin/env bash
# Builds the whole test suite with clang under the address and undefined-
# behaviour sanitizers in build-asan/ and runs it; any report fails its test.
#   scripts/sanitize.sh [seconds-per-test]     (default 600)
# A test that runs longer than that is stopped and counted as failed, so a
# hang cannot hold the run. JOBS (default: the number of cores) sets the
# parallel build jobs and test processes.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SECONDS_PER_TEST="${1:-600}"
JOBS="${JOBS:-$(nproc)}"
BUILD="$ROOT/build-asan"
FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"

"$ROOT/scripts/install-deps.sh" sanitize
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug \
        -DTESMERA_BUILD_BENCHMARKS=OFF \
        -DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
fi
cmake --build "$BUILD" -j"$JOBS"

export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
ctest --test-dir "$BUILD" --output-on-failure --timeout "$SECONDS_PER_TEST" -j"$JOBS"
