#!/usr/bin/env bash
# Installs what is missing, then checks what CI checks: every C++ file against .clang-format,
# a build with warnings as errors and every test headless, the whole test suite again under
# the address and undefined-behaviour sanitizers (build-sanitize/), and the fuzz targets
# (build-fuzz/), and the journey tests once more under a real X server with a window manager
# (Xvfb and openbox), where the window manager's own events arrive. PASTIMO_CHECKS chooses stages
# (default all: "format tests journeys-x11 sanitize fuzz"), e.g. PASTIMO_CHECKS="format tests"
# for a quick run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
stages=" ${PASTIMO_CHECKS:-format tests journeys-x11 sanitize fuzz} "
want() { [[ "$stages" == *" $1 "* ]]; }
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TZ=UTC
start=$SECONDS
summary=()

# Runs the tests of a build folder; keeps ctest's closing line for the summary.
run_tests() {
    local log
    log="$(mktemp)"
    ctest --test-dir "$1" --output-on-failure --timeout 300 -j"$(nproc)" | tee "$log"
    summary+=("$2: $(grep -E 'tests passed, [0-9]+ tests failed' "$log" | tail -1)")
    rm -f "$log"
}

if want format; then
    "$root/scripts/check-format.sh"
fi
if want tests; then
    CMAKE_ARGS="-DPASTIMO_WERROR=ON ${CMAKE_ARGS:-}" "$root/scripts/build.sh"
    run_tests "${BUILD_DIR:-$root/build}" "tests"
fi
if want journeys-x11; then
    log="$(mktemp)"
    "$root/scripts/journeys-x11.sh" "${BUILD_DIR:-$root/build}" | tee "$log"
    summary+=("journeys under X11: $(grep -E 'tests passed, [0-9]+ tests failed' "$log" | tail -1)")
    rm -f "$log"
fi
if want sanitize; then
    BUILD_DIR="${SANITIZE_BUILD_DIR:-$root/build-sanitize}" \
        CMAKE_ARGS="-DPASTIMO_SANITIZE=ON ${CMAKE_ARGS:-}" "$root/scripts/build.sh"
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1" \
        run_tests "${SANITIZE_BUILD_DIR:-$root/build-sanitize}" "tests under the sanitizers"
fi
if want fuzz; then
    "$root/scripts/fuzz.sh"
fi
printf '%s\n' "${summary[@]}"
echo "checks ($(echo $stages)) passed in $((SECONDS - start)) s"
