#!/usr/bin/env bash
# Installs what building and running Pastimo needs where it is missing, builds the program and
# its content (no test, fuzz or benchmark program: scripts/test.sh builds those) and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh" program
BUILD_TARGETS=pastimo "$root/scripts/build.sh"
exec "${BUILD_DIR:-$root/build}/bin/pastimo" "$@"
