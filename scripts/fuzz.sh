#!/usr/bin/env bash
# Builds a fuzz target (clang, libFuzzer, address and undefined-behaviour
# sanitizers) in build-fuzz/ and runs it for a bounded time.
#   scripts/fuzz.sh [seconds] [perception|team-message]     (default 600, perception)
# Seeds are the recorded server messages, or for team messages a normal and a
# goalkeeper message and the recorded heard texts; findings land in
# build-fuzz/artifacts/.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SECONDS_TO_RUN="${1:-600}"
TARGET="${2:-perception}"
BUILD="$ROOT/build-fuzz"
case "$TARGET" in
    perception | team-message) ;;
    *) echo "unknown fuzz target: $TARGET" >&2; exit 2 ;;
esac

"$ROOT/scripts/install-deps.sh" fuzz
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTESMERA_BUILD_TESTS=OFF -DTESMERA_BUILD_BENCHMARKS=OFF -DTESMERA_BUILD_FUZZERS=ON \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined"
fi
cmake --build "$BUILD" --target "$TARGET-fuzzer" -j"$(nproc)"

SEEDS="$BUILD/seeds-$TARGET"
CORPUS="$BUILD/corpus-$TARGET"
mkdir -p "$SEEDS" "$CORPUS" "$BUILD/artifacts"
cd "$BUILD"
if [ "$TARGET" = team-message ]; then
    printf '%s' eaiABgApKDmKQYggk > "$SEEDS/normal"
    printf '%s' HxAPKQyFKDQWsNgIQiA > "$SEEDS/goalkeeper"
    n=0
    grep -o '(hear [^)]*)' "$ROOT/tests/data/server-samples/perception-stream.txt" | sort -u |
        while read -r _ _ _ _ text; do
            n=$((n + 1))
            printf '%s' "${text%)}" > "$SEEDS/heard-$n"
        done
    exec ./team-message-fuzzer -max_total_time="$SECONDS_TO_RUN" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$BUILD/artifacts/" "$CORPUS" "$SEEDS"
fi

cp "$ROOT/tests/data/server-samples/first-message.txt" "$SEEDS/first-message"
n=0
while IFS= read -r line; do
    n=$((n + 1))
    printf '%s' "$line" > "$SEEDS/stream-$n"
done < "$ROOT/tests/data/server-samples/perception-stream.txt"

./perception-fuzzer -max_total_time="$SECONDS_TO_RUN" -timeout=10 -rss_limit_mb=2048 \
    -dict="$ROOT/tools/fuzz/perception.dict" -artifact_prefix="$BUILD/artifacts/" \
    "$CORPUS" "$SEEDS"
