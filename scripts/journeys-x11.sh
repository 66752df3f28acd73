#!/usr/bin/env bash
# Runs the journey tests of a build folder (default scripts/test.sh's, build-test/, or the one
# TEST_BUILD_DIR names) once more under a real X server with a window manager, where the window
# manager's own events arrive (activation order, resizes in steps, minimizing): starts Xvfb on a
# free display and openbox on it, runs the tests labelled "journeys" on the X11 platform, and
# stops both again.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-${TEST_BUILD_DIR:-$root/build-test}}"
targets=(pastimo_content)
for f in "$root"/tests/journeys/tst_*.cpp; do
    targets+=("$(basename "$f" .cpp)")
done
if [ ! -f "$build/CMakeCache.txt" ]; then
    # A new folder is configured as scripts/test.sh configures its own.
    BUILD_DIR="$build" BUILD_TARGETS="${targets[*]}" \
        CMAKE_ARGS="-DPASTIMO_WERROR=ON -DPASTIMO_DEBUG_INFO=OFF ${CMAKE_ARGS:-}" \
        "$root/scripts/build.sh"
else
    cmake --build "$build" --parallel "${BUILD_JOBS:-$(nproc)}" --target "${targets[@]}"
fi

work="$(mktemp -d)"
xvfb="" wm=""
# Stops the window manager and the X server, and keeps the run's own exit status: a helper that
# ends on the signal (status 143) is what stopping it means, not a failure.
stop_process() {
    if [ -n "$1" ]; then
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
}
stop() {
    stop_process "$wm"
    stop_process "$xvfb"
    rm -rf "$work"
}
trap stop EXIT

# Stops the run: says why, with the end of the helper's log (the log goes with the work folder).
fail() {
    if [ -s "$2" ]; then
        echo "journeys-x11: $1; the end of its log:" >&2
        tail -n 20 "$2" >&2
    else
        echo "journeys-x11: $1; its log is empty" >&2
    fi
    exit 1
}

# Xvfb picks a free display and writes its number. Waits up to ten seconds.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb ended before it gave a display" "$work/xvfb.log"
    sleep 0.1
done
display="$(head -n 1 "$work/display")"
[[ "$display" =~ ^[0-9]+$ ]] \
    || fail "Xvfb did not start: it gave no display number within ten seconds" "$work/xvfb.log"
display=":$display"
DISPLAY="$display" openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
# openbox takes a moment to manage the screen: it is up once the root window names its check
# window (_NET_SUPPORTING_WM_CHECK). Waits up to ten seconds.
wm_up() {
    DISPLAY="$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
for _ in $(seq 100); do
    wm_up && break
    kill -0 "$wm" 2>/dev/null \
        || fail "openbox ended on $display before it came up" "$work/openbox.log"
    sleep 0.1
done
wm_up || fail "openbox did not come up on $display within ten seconds" "$work/openbox.log"
echo "journeys under X11 on display $display with openbox"

# Each journey carries its own time limit (PASTIMO_JOURNEY_TIMEOUT in tests/CMakeLists.txt: 600
# seconds, 900 under the sanitizers); --timeout is the same limit for a journey that has none.
DISPLAY="$display" PASTIMO_JOURNEYS_PLATFORM=xcb \
    ctest --test-dir "$build" -L journeys --output-on-failure --no-tests=error --timeout 600
