#!/usr/bin/env bash
# The real program in hostile surroundings: the display lost after the Edit menu was opened (the X
# server killed, or the window killed from outside with About and Credits open), a display of 8-bit
# colour, standard input, output or error closed, standard error a pipe whose reader has gone, the
# window system's plug-in unable to load. None of them crashes or hangs it, and what it says is one
# line of its own.
# Usage: hostile.sh <velmora executable>
#        <display-killed|window-killed|depth-8|stdin-closed|stdout-closed|stderr-closed|stderr-dead-pipe|plugin-fails>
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

# expect_exit_1_and_the_line <pattern>: the program ended with exit code 1, and all it said is one
# line that matches.
expect_exit_1_and_the_line() {
    expect_no_crash_report
    [ "$code" -eq 1 ] || fail "exit $code; stderr: $(cat "$err")"
    [ "$(grep -c . "$err")" -eq 1 ] || fail "not one line on stderr: $(cat "$err")"
    grep -q "$1" "$err" || fail "stderr: $(cat "$err")"
}

open_edit_menu_and_close_it() {
    xdotool mousemove $((left + 57)) $((wy + 9)) click 1
    sleep 0.5
    xdotool key Escape
    sleep 0.3
}

# own_display <depth>: an X server of the case's own, with one screen of that many bits of colour. The
# server picks a free display number itself, so that cases run side by side never share one.
own_display() {
    Xvfb -displayfd 3 -screen 0 "1280x1024x$1" -noreset -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    server=$!
    for _ in $(seq 1 100); do
        grep -q . "$work/display" && break
        sleep 0.05
    done
    grep -q . "$work/display" || fail "no X server of its own"
    export DISPLAY=":$(head -n 1 "$work/display")"
    for _ in $(seq 1 100); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.05
    done
}

# closed_descriptor <n>: started with descriptor n closed, the program finds it open on /dev/null
# (so that the display connection cannot take its place), shows its window and quits on Ctrl+Q.
closed_descriptor() {
    case "$1" in
    0) env -u XDG_RUNTIME_DIR "$exe" <&- 2>"$err" & ;;
    1) env -u XDG_RUNTIME_DIR "$exe" >&- 2>"$err" & ;;
    2) env -u XDG_RUNTIME_DIR "$exe" 2>&- & ;;
    esac
    pid=$!
    find_main_window
    got=$(readlink "/proc/$pid/fd/$1")
    [ "$got" = /dev/null ] || fail "descriptor $1 is $got"
    quit_with_ctrl_q
}

case "$case_" in
display-killed)
    # An X server of its own, since this one is killed.
    own_display 24
    "$exe" 2>"$err" &
    pid=$!
    find_main_window
    open_edit_menu_and_close_it
    kill "$server"
    wait_end 100
    expect_exit_1_and_the_line "^velmora: lost the connection to the display \"$DISPLAY\"\$"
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
depth-8)
    # The widgets' style cannot paint on 8-bit colour.
    own_display 8
    timeout 20 "$exe" 2>"$err"
    code=$?
    expect_exit_1_and_the_line "^velmora: the display \"$DISPLAY\" shows 8 bits of colour; the program needs at least 16\$"
    ;;
stdin-closed) closed_descriptor 0 ;;
stdout-closed) closed_descriptor 1 ;;
stderr-closed) closed_descriptor 2 ;;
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
    expect_exit_1_and_the_line '^velmora: cannot start the window system: .*Could not load the Qt platform plugin "xcb"'
    ;;
*) fail "unknown case" ;;
esac
echo "ok ($case_): exit ${code:-0}; stderr: $(cat "$err")"
