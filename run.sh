#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

install_missing "${BUILD_PACKAGES[@]}"
cmake --preset release --log-level=WARNING
cmake --build build/release

if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; then
  echo "The program is built, but there is no display to show it on." >&2
  echo "Run this again, or build/release/pryazheved, from a desktop." >&2
  exit 1
fi
exec build/release/pryazheved
