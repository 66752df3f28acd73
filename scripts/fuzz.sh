#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang 14 and libFuzzer (under the address and
# undefined-behaviour sanitizers) in the sanitizer tree build-sanitize/, where scripts/test.sh
# builds the sanitized tests from the same objects, and runs each for a fixed number of inputs
# from its seed corpus, several targets at once (one a core). Fails on a crash, a hang, a leak, a
# sanitizer report, a broken invariant or a run cut short; the input that did it is kept in
# build-sanitize/artifacts/.
#
# A run is the same on every machine and every try, so a failure is the commit's and can be
# replayed: a fixed seed; the seed inputs handed over in the order of their names (a folder's
# listing order differs between file systems, and libFuzzer's shuffle at start-up starts from
# it); no re-reading of the corpus during the run; Qt's hashes unseeded (QT_HASH_SEED=0);
# addresses not randomized; the number of inputs decides the end, not the clock (one input may
# take FUZZ_TIMEOUT seconds before it counts as a hang, in CI as by hand).
# To replay a failure from its log: run the one input it names ("Test unit written to ...", or
# decode the "Base64:" line into a file), e.g.
#     build-sanitize/bin/fuzz_hall_of_fame build-sanitize/artifacts/hall_of_fame-crash-<sha1>
# or the whole run of that target again, which meets the same inputs in the same order:
#     FUZZ_NO_BUILD=1 scripts/fuzz.sh hall_of_fame
# Arguments: the targets to run (default: all; a name that is not a target is refused). FUZZ_RUNS: inputs per target (default 10000).
# FUZZ_TIMEOUT: seconds one input may take before it counts as a hang (default 60: a machine
# busy with a build beside the run may hold an input up that long).
# FUZZ_BUILD_DIR: another folder for the tree. FUZZ_NO_BUILD=1: the targets are built already.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-${SANITIZE_BUILD_DIR:-$root/build-sanitize}}"
runs="${FUZZ_RUNS:-10000}"
timeout="${FUZZ_TIMEOUT:-60}"
# shellcheck source=scripts/sanitizer-options.sh
. "$root/scripts/sanitizer-options.sh"

# The targets: every folder of fuzz/ that holds its own source file.
known=()
for dir in "$root"/fuzz/*/; do
    name="$(basename "$dir")"
    [ -f "$dir/$name.cpp" ] && known+=("$name")
done
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=("${known[@]}")
fi
# A name that is not a target is a mistake (a misspelt one would otherwise end in errors about
# missing files); it is refused before anything is built.
is_target() {
    local known_name
    for known_name in "${known[@]}"; do
        [ "$known_name" = "$1" ] && return 0
    done
    return 1
}
for name in "${targets[@]}"; do
    if ! is_target "$name"; then
        echo "fuzz: unknown target '$name'; the targets are: ${known[*]}" >&2
        exit 2
    fi
done

if [ "${FUZZ_NO_BUILD:-}" != 1 ]; then
    # Configured as scripts/test.sh configures the sanitizer tree, so the two share it.
    BUILD_DIR="$build" PASTIMO_CXX=clang++-14 BUILD_TARGETS=fuzzers \
        CMAKE_ARGS="-DPASTIMO_SANITIZE=ON -DPASTIMO_FUZZ=ON" "$root/scripts/build.sh"
fi

mkdir -p "$build/artifacts"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One target's run; its exit status lands in $work/<name>.status.
fuzz_one() {
    local name="$1" status=0
    mkdir "$work/$name"
    # The seeds, by name; new inputs go to the throw-away folder, the repository's stay as they are.
    find "$root/fuzz/$name/corpus" -type f -print | LC_ALL=C sort | paste -sd, | tr -d "\n" >"$work/$name.seeds"
    QT_HASH_SEED=0 QT_QPA_PLATFORM=offscreen \
        ASAN_OPTIONS="$sanitizer_asan_options" UBSAN_OPTIONS="$sanitizer_ubsan_options" \
        setarch "$(uname -m)" -R \
        "$build/bin/fuzz_$name" -runs="$runs" -seed=1 -timeout="$timeout" -rss_limit_mb=2048 \
        -max_len=4096 -reload=0 -seed_inputs=@"$work/$name.seeds" \
        -artifact_prefix="$build/artifacts/$name-" "$work/$name" \
        >"$build/artifacts/$name.log" 2>&1 || status=$?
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
