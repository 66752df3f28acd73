#!/usr/bin/env bash
# Configures and builds Pastimo into build/ (or the folder given as $BUILD_DIR), on every core.
# CMAKE_ARGS adds options (-DPASTIMO_WERROR=ON, -DPASTIMO_SANITIZE=ON, ...); ccache is used
# where it is installed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
    "${launcher[@]}" ${CMAKE_ARGS:-}
cmake --build "$build" --parallel "$(nproc)"
