#!/usr/bin/env bash
# Installs what is missing, builds Pastimo with its tests and runs every test headless.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TZ=UTC
ctest --test-dir "${BUILD_DIR:-$root/build}" --output-on-failure --timeout 300 -j2
