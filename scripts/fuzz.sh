#!/usr/bin/env bash
# Builds the perception fuzz target (clang, libFuzzer, address and
# undefined-behaviour sanitizers) in build-fuzz/ and runs it for a bounded time.
#   scripts/fuzz.sh [seconds]     (default 600)
# Seeds are the recorded server messages; findings land in build-fuzz/artifacts/.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SECONDS_TO_RUN="${1:-600}"
BUILD="$ROOT/build-fuzz"

"$ROOT/scripts/install-deps.sh" fuzz
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTESMERA_BUILD_TESTS=OFF -DTESMERA_BUILD_BENCHMARKS=OFF -DTESMERA_BUILD_FUZZERS=ON \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined"
fi
cmake --build "$BUILD" --target perception-fuzzer -j"$(nproc)"

SEEDS="$BUILD/seeds"
mkdir -p "$SEEDS" "$BUILD/corpus" "$BUILD/artifacts"
cp "$ROOT/tests/data/server-samples/first-message.txt" "$SEEDS/first-message"
n=0
while IFS= read -r line; do
    n=$((n + 1))
    printf '%s' "$line" > "$SEEDS/stream-$n"
done < "$ROOT/tests/data/server-samples/perception-stream.txt"

cd "$BUILD"
./perception-fuzzer -max_total_time="$SECONDS_TO_RUN" -timeout=10 -rss_limit_mb=2048 \
    -dict="$ROOT/tools/fuzz/perception.dict" -artifact_prefix="$BUILD/artifacts/" \
    "$BUILD/corpus" "$SEEDS"
