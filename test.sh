#!/usr/bin/env bash
# Installs what is missing, builds the program and runs the tests. Needs no display.
#   ./test.sh [sanitize]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
preset=${1:-test}

install_missing "${BUILD_PACKAGES[@]}" "${DESKTOP_PACKAGES[@]}"
cmake --preset "$preset" --log-level=WARNING
cmake --build "build/$preset"
ctest --test-dir "build/$preset" --output-on-failure --no-tests=error --parallel "$(nproc)"
