#!/usr/bin/env bash
# Installs the Debian packages one use of the project needs, if any is missing:
#   scripts/install-deps.sh [run|test|fuzz|sanitize]      (default run)
#   run   building and running the player (the agent, the test server, the motion lab)
#   test  that and the tests and benchmarks (GoogleTest, GoogleMock, Google Benchmark; Python 3
#         for the match tool's tests)
#   fuzz  that of run and the fuzzing compiler (clang with its sanitizer and libFuzzer runtimes)
#   sanitize  that of test and clang with its sanitizer runtimes
set -euo pipefail

SET="${1:-run}"
RUN_PACKAGES=(
    build-essential cmake
    libboost-dev libboost-program-options-dev libboost-filesystem-dev
    libeigen3-dev
)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev python3)
FUZZ_PACKAGES=(clang libclang-rt-dev)

case "$SET" in
    run) PACKAGES=("${RUN_PACKAGES[@]}") ;;
    test) PACKAGES=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
    fuzz) PACKAGES=("${RUN_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}") ;;
    sanitize) PACKAGES=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}") ;;
    *)
        echo "usage: scripts/install-deps.sh [run|test|fuzz|sanitize]" >&2
        exit 2
        ;;
esac

missing=()
for package in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=()
elif command -v sudo >/dev/null; then
    SUDO=(sudo)
else
    echo "error: these packages are missing and you are not root: ${missing[*]}" >&2
    exit 1
fi
"${SUDO[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
