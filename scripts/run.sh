#!/usr/bin/env bash
# Installs what building and running Pastimo needs where it is missing, builds the program and
# its content (no test, fuzz or benchmark program: scripts/test.sh builds those, in a folder of
# its own, and the tests are not configured here, so what they need besides is not asked for)
# and starts it. The build folder is build/ (BUILD_DIR names another); the program is built with
# its debug information and without warnings as errors, whatever the folder was configured with
# before (CMAKE_ARGS adds options, or overrides these).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh" program
BUILD_TARGETS=pastimo \
    CMAKE_ARGS="-DPASTIMO_WERROR=OFF -DPASTIMO_DEBUG_INFO=ON -DPASTIMO_TESTS=OFF ${CMAKE_ARGS:-}" \
    "$root/scripts/build.sh"
exec "${BUILD_DIR:-$root/build}/bin/pastimo" "$@"
