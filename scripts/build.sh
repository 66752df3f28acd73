#!/usr/bin/env bash
# Configures and builds Pastimo into build/ (or the folder given as $BUILD_DIR), on every core.
# CMAKE_ARGS adds options (-DPASTIMO_WERROR=ON, -DPASTIMO_SANITIZE=ON, ...); PASTIMO_CXX names
# the compiler (a folder made with another one is configured afresh); BUILD_TARGETS names what
# to build (default: everything); BUILD_JOBS how many jobs at once (default: one a core).
# ccache is used where it is installed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
args=()
if command -v ccache >/dev/null; then
    args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [ -n "${PASTIMO_CXX:-}" ]; then
    compiler="$(command -v "$PASTIMO_CXX")" || { echo "build: $PASTIMO_CXX is missing" >&2; exit 2; }
    # CMake keeps the compiler a folder was first configured with.
    if [ -f "$build/CMakeCache.txt" ] \
        && ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$compiler" "$build/CMakeCache.txt"; then
        rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
    fi
    args+=(-DCMAKE_CXX_COMPILER="$compiler")
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
    "${args[@]}" ${CMAKE_ARGS:-}
targets=()
for t in ${BUILD_TARGETS:-}; do
    targets+=(--target "$t")
done
cmake --build "$build" --parallel "${BUILD_JOBS:-$(nproc)}" "${targets[@]}"
