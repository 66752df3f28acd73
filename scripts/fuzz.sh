#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang 14 and libFuzzer (under the address and
# undefined-behaviour sanitizers) into build-fuzz/ and runs each for a fixed number of inputs
# from its seed corpus, with a fixed seed. Fails on a crash, a hang, a leak, a sanitizer report
# or a broken invariant; the input that did it is kept in build-fuzz/artifacts/.
# Arguments: the targets to run (default: all). FUZZ_RUNS: inputs per target (default 10000).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
runs="${FUZZ_RUNS:-10000}"
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DPASTIMO_FUZZ=ON -DPASTIMO_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target fuzzers --parallel "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for dir in "$root"/fuzz/*/; do
        name="$(basename "$dir")"
        [ -f "$dir/$name.cpp" ] && targets+=("$name")
    done
fi
mkdir -p "$build/artifacts"
failed=0
for name in "${targets[@]}"; do
    work="$(mktemp -d)"
    log="$build/artifacts/$name.log"
    # New inputs go to the throw-away first folder; the seeds in the repository stay as they are.
    if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
        "$build/bin/fuzz_$name" -runs="$runs" -seed=1 -timeout=10 -rss_limit_mb=2048 \
        -max_len=4096 -max_total_time=600 -artifact_prefix="$build/artifacts/$name-" \
        "$work" "$root/fuzz/$name/corpus" >"$log" 2>&1; then
        echo "fuzz_$name: $runs inputs, nothing found ($(grep -o 'cov: [0-9]*' "$log" | tail -1))"
    else
        echo "fuzz_$name: FAILED; the end of its log ($log):"
        tail -n 40 "$log"
        failed=1
    fi
    rm -rf "$work"
done
exit $failed
