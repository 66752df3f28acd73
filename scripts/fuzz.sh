#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang 14 and libFuzzer (under the address and
# undefined-behaviour sanitizers) in the sanitizer tree build-sanitize/, where scripts/test.sh
# builds the sanitized tests from the same objects, and runs each for a fixed number of inputs
# from its seed corpus, with a fixed seed, several targets at once (one a core). Fails on a
# crash, a hang, a leak, a sanitizer report or a broken invariant; the input that did it is kept
# in build-sanitize/artifacts/.
# Arguments: the targets to run (default: all). FUZZ_RUNS: inputs per target (default 10000).
# FUZZ_TIMEOUT: seconds one input may take before it counts as a hang (default 10).
# FUZZ_BUILD_DIR: another folder for the tree. FUZZ_NO_BUILD=1: the targets are built already.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-${SANITIZE_BUILD_DIR:-$root/build-sanitize}}"
runs="${FUZZ_RUNS:-10000}"
timeout="${FUZZ_TIMEOUT:-10}"
if [ "${FUZZ_NO_BUILD:-}" != 1 ]; then
    # Configured as scripts/test.sh configures the sanitizer tree, so the two share it.
    BUILD_DIR="$build" PASTIMO_CXX=clang++-14 BUILD_TARGETS=fuzzers \
        CMAKE_ARGS="-DPASTIMO_SANITIZE=ON -DPASTIMO_FUZZ=ON" "$root/scripts/build.sh"
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for dir in "$root"/fuzz/*/; do
        name="$(basename "$dir")"
        [ -f "$dir/$name.cpp" ] && targets+=("$name")
    done
fi
mkdir -p "$build/artifacts"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One target's run; its exit status lands in $work/<name>.status.
fuzz_one() {
    local name="$1" status=0
    mkdir "$work/$name"
    # New inputs go to the throw-away first folder; the seeds in the repository stay as they are.
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
        "$build/bin/fuzz_$name" -runs="$runs" -seed=1 -timeout="$timeout" -rss_limit_mb=2048 \
        -max_len=4096 -max_total_time=1800 -artifact_prefix="$build/artifacts/$name-" \
        "$work/$name" "$root/fuzz/$name/corpus" >"$build/artifacts/$name.log" 2>&1 || status=$?
    echo "$status" >"$work/$name.status"
}

# Each target runs on one core; as many run at once as there are cores.
for name in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
        wait -n || true
    done
    fuzz_one "$name" &
done
wait

failed=0
for name in "${targets[@]}"; do
    log="$build/artifacts/$name.log"
    # A target stopped by the time limit ends well too, short of its inputs: that is a failure.
    if [ "$(cat "$work/$name.status")" = 0 ] && grep -q "^Done $runs runs" "$log"; then
        echo "fuzz_$name: $runs inputs, nothing found ($(grep -o 'cov: [0-9]*' "$log" | tail -1))"
    else
        echo "fuzz_$name: FAILED; the end of its log ($log):"
        tail -n 40 "$log"
        failed=1
    fi
done
exit $failed
