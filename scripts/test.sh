#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/install-deps.sh" test
"$ROOT/scripts/build.sh" test
ctest --test-dir "$ROOT/build" --output-on-failure -j"$(nproc)"
