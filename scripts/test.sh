#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
"$ROOT/scripts/build.sh"
ctest --test-dir "$ROOT/build" --output-on-failure -j"$(nproc)"
