#!/usr/bin/env bash
# Installs what is missing, then checks what CI checks: every C++ file against .clang-format,
# a build with warnings as errors and every test headless, the journey tests once more under a
# real X server with a window manager (Xvfb and openbox), where the window manager's own events
# arrive, the whole test suite again under the address and undefined-behaviour sanitizers, and
# the fuzz targets. The sanitized tests and the fuzz targets come from one clang tree
# (build-sanitize/), which builds at a low priority from the start, on the cores the other
# stages leave idle; fuzzing runs beside it as soon as the fuzz targets are built.
# PASTIMO_CHECKS chooses stages (unset, all: "format tests journeys-x11 sanitize fuzz"), e.g.
# PASTIMO_CHECKS="format tests" for a quick run; a name that is not a stage is refused, and so is
# a choice of none (the variable set but empty, or blank).
# The tests build in a folder of their own, build-test/ (TEST_BUILD_DIR names another), with
# warnings as errors and without debug information, so the program that scripts/run.sh builds in
# build/ keeps its own options. CMAKE_ARGS adds options to this tree and the sanitizer tree.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
known="format tests journeys-x11 sanitize fuzz"
# Only an unset variable means every stage: set, it is the choice, even when it names nothing.
stages=" ${PASTIMO_CHECKS-$known} "
# A stage name that is not one of the known ones is a mistake (a misspelt one would otherwise
# run nothing and pass), and so is a choice of no stage at all (it would run nothing and pass).
read -r -a chosen <<<"$stages"
for stage in "${chosen[@]}"; do
    if [[ " $known " != *" $stage "* ]]; then
        echo "test: unknown stage '$stage' in PASTIMO_CHECKS; the stages are: $known" >&2
        exit 2
    fi
done
if [ ${#chosen[@]} -eq 0 ]; then
    echo "test: PASTIMO_CHECKS names no stage; the stages are: $known" >&2
    exit 2
fi
want() { [[ "$stages" == *" $1 "* ]]; }
# shellcheck source=scripts/sanitizer-options.sh
. "$root/scripts/sanitizer-options.sh"
"$root/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TZ=UTC
start=$SECONDS
summary=()
build="${TEST_BUILD_DIR:-$root/build-test}"
sanitize_build="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
user_args="${CMAKE_ARGS:-}"
# The logs of the test runs, gone when the script ends, however it ends.
work="$(mktemp -d)"

# Runs a command that ends in a ctest run (its output shown as it comes) and keeps ctest's
# closing line for the summary. Stops the script, saying why, when the tests fail, and when that
# line is missing: then the tests did not run through (ctest found none, or was stopped, or the
# command failed before it), and the summary would have nothing to say.
run_tests() {
    local what="$1" log="$work/$2.log" status=0 closing
    shift 2
    "$@" | tee "$log" || status=$?
    closing="$(grep -E '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" \
        | tail -n 1 || true)"
    if [ -z "$closing" ]; then
        echo "test: $what ended (status $status) with no closing line from ctest" \
            "(\"N% tests passed, M tests failed out of K\"): the tests did not run through;" \
            "see above" >&2
        exit 1
    fi
    summary+=("$what: $closing")
    if [ "$status" -ne 0 ]; then
        echo "test: $what failed (status $status): $closing" >&2
        exit 1
    fi
}
ctest_run() {
    ctest --test-dir "$1" --output-on-failure --no-tests=error --timeout 300 -j"$(nproc)"
}
# A stage's time in the summary.
stage_start=$SECONDS
timed() {
    summary+=("  $1 took $((SECONDS - stage_start)) s")
    stage_start=$SECONDS
}

# The sanitizer tree: clang 14 with the sanitizers and libFuzzer's coverage counters (as
# scripts/fuzz.sh configures it). It builds in the background at the lowest priority, so the
# stages before it run as fast as alone, on the cores they leave idle. The fuzz targets are built
# first, and fuzzing starts as soon as they are, beside the rest of that build (at the same low
# priority, each input allowed a minute where a busy machine may hold it up); the sanitized tests
# wait for the whole tree, and the fuzz results are read at the end.
background=""
background_log="$sanitize_build/build.log"
tree_status="$sanitize_build/ci-tree.status"
fuzz_log="$sanitize_build/ci-fuzz.log"
stop_background() {
    if [ -n "$background" ]; then kill -- -"$background" 2>/dev/null || true; fi
}
clean_up() {
    stop_background
    rm -rf "$work"
}
trap clean_up EXIT
build_sanitizer_tree() {
    BUILD_DIR="$sanitize_build" PASTIMO_CXX=clang++-14 BUILD_TARGETS="$1" \
        CMAKE_ARGS="-DPASTIMO_SANITIZE=ON -DPASTIMO_FUZZ=ON $user_args" "$root/scripts/build.sh"
}
# The tree's status goes to $tree_status as soon as it is built; the job ends with the fuzz run's.
background_job() {
    renice -n 19 -p "$BASHPID" >/dev/null
    local status=0 fuzzing=""
    if want fuzz; then
        build_sanitizer_tree fuzzers || status=$?
        if [ "$status" -eq 0 ]; then
            FUZZ_BUILD_DIR="$sanitize_build" FUZZ_NO_BUILD=1 \
                "$root/scripts/fuzz.sh" >"$fuzz_log" 2>&1 &
            fuzzing=$!
        fi
    fi
    if [ "$status" -eq 0 ] && want sanitize; then
        build_sanitizer_tree all || status=$?
    fi
    echo "$status" >"$tree_status"
    if [ -n "$fuzzing" ]; then
        wait "$fuzzing"
    fi
}
if want sanitize || want fuzz; then
    mkdir -p "$sanitize_build"
    rm -f "$tree_status" "$fuzz_log"
    # With job control on, the job runs in a process group of its own, which stops as a whole.
    set -m
    background_job >"$background_log" 2>&1 &
    background=$!
    set +m
fi
tree_ready=""
wait_for_sanitizer_tree() {
    [ -n "$tree_ready" ] && return 0
    while [ ! -s "$tree_status" ] && kill -0 "$background" 2>/dev/null; do
        sleep 1
    done
    if [ "$(cat "$tree_status" 2>/dev/null)" != 0 ]; then
        echo "the sanitizer tree did not build; the end of its log ($background_log):"
        tail -n 60 "$background_log"
        exit 1
    fi
    tree_ready=1
    echo "the sanitizer tree is built ($(grep -c '^\[' "$background_log") steps; log: $background_log)"
    timed "waiting for the sanitizer tree"
}

if want format; then
    "$root/scripts/check-format.sh"
    timed "format"
fi
if want tests; then
    # Without debug information: it costs a fifth of the compile time here, and the sanitizer
    # tree keeps line tables for the reports that need them.
    BUILD_DIR="$build" CMAKE_ARGS="-DPASTIMO_WERROR=ON -DPASTIMO_DEBUG_INFO=OFF $user_args" \
        "$root/scripts/build.sh"
    run_tests "tests" tests ctest_run "$build"
    timed "tests (build and run)"
fi
if want journeys-x11; then
    run_tests "journeys under X11" journeys-x11 "$root/scripts/journeys-x11.sh" "$build"
    timed "journeys-x11"
fi
if want sanitize; then
    wait_for_sanitizer_tree
    # ctest starts the tests that took longest first where it knows their times: the plain
    # run's times order the sanitized run too, so its longest tests do not start last.
    costs="$build/Testing/Temporary/CTestCostData.txt"
    if [ -f "$costs" ]; then
        mkdir -p "$sanitize_build/Testing/Temporary"
        cp "$costs" "$sanitize_build/Testing/Temporary/"
    fi
    # The same sanitizer options as the fuzz targets run with.
    ASAN_OPTIONS="$sanitizer_asan_options" UBSAN_OPTIONS="$sanitizer_ubsan_options" \
        run_tests "tests under the sanitizers" sanitize ctest_run "$sanitize_build"
    timed "sanitize"
fi
if want fuzz; then
    wait_for_sanitizer_tree
    fuzz_result=0
    wait "$background" || fuzz_result=$?
    background=""
    cat "$fuzz_log"
    timed "fuzz (beside the stages before; the wait for its end)"
    if [ "$fuzz_result" -ne 0 ]; then
        echo "fuzzing failed (log: $fuzz_log)"
        exit 1
    fi
fi
printf '%s\n' "${summary[@]}"
echo "checks ($(echo $stages)) passed in $((SECONDS - start)) s"
