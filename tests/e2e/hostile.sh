#!/usr/bin/env bash
# The real program in hostile surroundings: the display lost after the Edit menu was opened (the X
# server killed, or the window killed from outside with About and Credits open), standard error
# closed or a pipe whose reader has gone, the window system's plug-in unable to load. None of them
# crashes or hangs it, and what it says is one line of its own.
# Usage: hostile.sh <velmora executable> <display-killed|window-killed|stderr-closed|stderr-dead-pipe|plugin-fails>
set -u
exe="$1"
case_="$2"

what="$case_"
source "$(dirname "$0")/driver.sh"

work=$(mktemp -d /tmp/velmora-hostile.XXXXXX)
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
err="$work/stderr"
: >"$err"
# A runtime folder of its own keeps Qt from warning about a missing one, unless the case wants that.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
# No sound server: Credits plays nothing, and Qt says so once.
export PULSE_SERVER="unix:$work/no-sound-server"

# wait_end <tenths of a second>: sets code to the program's exit code; fails when it still runs.
wait_end() {
    for _ in $(seq 1 "$1"); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program still runs; stderr: $(cat "$err")"
    wait "$pid"
    code=$?
}

expect_no_crash_report() {
    if grep -qE 'Sanitizer|runtime error|Segmentation|Aborted|QObject: shared QObject' "$err"; then
        fail "exit $code with a crash report: $(cat "$err")"
    fi
}

open_edit_menu_and_close_it() {
    xdotool mousemove $((left + 57)) $((wy + 9)) click 1
    sleep 0.5
    xdotool key Escape
    sleep 0.3
}

case "$case_" in
display-killed)
    # An X server of its own, since this one is killed.
    n=150
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -noreset -nolisten tcp >/dev/null 2>&1 &
    server=$!
    export DISPLAY=":$n"
    for _ in $(seq 1 100); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.05
    done
    "$exe" 2>"$err" &
    pid=$!
    find_main_window
    open_edit_menu_and_close_it
    kill "$server"
    wait_end 100
    expect_no_crash_report
    [ "$code" -eq 1 ] || fail "exit $code; stderr: $(cat "$err")"
    [ "$(grep -c . "$err")" -eq 1 ] || fail "not one line on stderr: $(cat "$err")"
    grep -qx "velmora: lost the connection to the display \"$DISPLAY\"" "$err" || fail "stderr: $(cat "$err")"
    ;;
window-killed)
    "$exe" 2>"$err" &
    pid=$!
    find_main_window
    open_about
    open_credits
    sleep 0.5
    xdotool windowkill "$win"
    wait_end 100
    expect_no_crash_report
    [ "$code" -eq 1 ] || fail "exit $code; stderr: $(cat "$err")"
    [ "$(grep -c '^velmora: lost the connection to the display' "$err")" -eq 1 ] || fail "stderr: $(cat "$err")"
    ;;
stderr-closed)
    # With descriptor 2 closed, the display connection must not take its place.
    env -u XDG_RUNTIME_DIR "$exe" 2>&- &
    pid=$!
    find_main_window
    quit_with_ctrl_q
    ;;
stderr-dead-pipe)
    # Standard error is a pipe whose reader has gone before the program starts: its warnings at start
    # (no runtime folder) and at the first Credits (no sound server) go nowhere.
    env -u XDG_RUNTIME_DIR python3 -c 'import os, signal, sys
signal.signal(signal.SIGPIPE, signal.SIG_DFL)
r, w = os.pipe()
os.close(r)
os.dup2(w, 2)
os.close(w)
os.execv(sys.argv[1], sys.argv[1:])' "$exe" &
    pid=$!
    find_main_window
    open_about
    open_credits
    sleep 1
    close_credits
    quit_with_ctrl_q
    ;;
plugin-fails)
    # The window system's plug-in cannot load: a library it needs is not a library.
    mkdir "$work/lib"
    : >"$work/lib/libQt6XcbQpa.so.6"
    LD_LIBRARY_PATH="$work/lib" timeout 20 "$exe" 2>"$err"
    code=$?
    expect_no_crash_report
    [ "$code" -eq 1 ] || fail "exit $code; stderr: $(cat "$err")"
    [ "$(grep -c . "$err")" -eq 1 ] || fail "not one line on stderr: $(cat "$err")"
    grep -q '^velmora: cannot start the window system: .*Could not load the Qt platform plugin "xcb"' "$err" ||
        fail "stderr: $(cat "$err")"
    ;;
*) fail "unknown case" ;;
esac
echo "ok ($case_): exit ${code:-0}; stderr: $(cat "$err")"
