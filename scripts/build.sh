#!/usr/bin/env bash
# Builds the project in build/:
#   scripts/build.sh [run|test] [options of cmake --build]      (default test)
#   run   configures build/ without the tests and benchmarks when it is not configured
#         yet, so that GoogleTest and Google Benchmark need not be installed; a build/
#         that is configured already is kept as it is
#   test  makes sure that build/ builds the tests and benchmarks too
# For example: scripts/build.sh run --target tesmera-agent
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build"
CACHE="$BUILD/CMakeCache.txt"

SET=test
if [ $# -gt 0 ] && [[ "$1" == run || "$1" == test ]]; then
    SET="$1"
    shift
fi

configure() {
    local type=()
    [ -f "$CACHE" ] || type=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
    cmake -S "$ROOT" -B "$BUILD" "${type[@]}" "$@"
}

if [ "$SET" = test ]; then
    # Also turns them on in a build/ that a start of the team configured without them.
    if ! grep -q '^TESMERA_BUILD_TESTS:BOOL=ON$' "$CACHE" 2>/dev/null ||
        ! grep -q '^TESMERA_BUILD_BENCHMARKS:BOOL=ON$' "$CACHE"; then
        configure -DTESMERA_BUILD_TESTS=ON -DTESMERA_BUILD_BENCHMARKS=ON
    fi
elif [ ! -f "$CACHE" ]; then
    configure -DTESMERA_BUILD_TESTS=OFF -DTESMERA_BUILD_BENCHMARKS=OFF
fi
cmake --build "$BUILD" -j"$(nproc)" "$@"
