# Shared by the scripts that drive the real program in a virtual display. Source it after setting
# `what` (named in failure reports); it re-runs the calling script under xvfb-run first.

if [ -z "${VELMORA_E2E_INNER:-}" ]; then
    export VELMORA_E2E_INNER=1
    # -noreset: by default the server resets whenever its last client leaves, and a program that
    # connects during that reset (right after an xdotool call, say) is turned away.
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi
unset QT_QPA_PLATFORM

fail() {
    echo "FAIL${what:+ ($what)}: $*"
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    exit 1
}

# wait_for_window <title> -> the window's id on stdout, or nothing after 3 seconds
wait_for_window() {
    local id=""
    for _ in $(seq 1 30); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$id" ] && break
        sleep 0.1
    done
    echo "$id"
}

pixel() {  # pixel <png> <x> <y> -> "r,g,b"
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# start_program <executable>: sets pid, win (the main window), wx, wy (its position) and left, top
# (the content area's corner, where the window's light blue #A5D0E5 begins below the menu bar).
start_program() {
    "$1" &
    pid=$!
    find_main_window
}

# find_main_window: the same for a program started by the caller, whose process is $pid.
find_main_window() {
    win=""
    for _ in $(seq 1 100); do
        win=$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null | head -n 1)
        [ -n "$win" ] && break
        kill -0 "$pid" 2>/dev/null || fail "the program ended at start-up"
        sleep 0.1
    done
    [ -n "$win" ] || fail "the main window did not appear"
    sleep 1
    local shot
    shot=$(mktemp /tmp/velmora-start.XXXXXX.png)
    import -window root "$shot"
    read -r wx wy < <(xdotool getwindowgeometry "$win" | awk '/Position/ {split($2, p, ","); print p[1], p[2]}')
    top=""
    for y in $(seq "$wy" $((wy + 80))); do
        if [ "$(pixel "$shot" $((wx + 5)) "$y")" = "165,208,229" ]; then
            top=$y
            break
        fi
    done
    rm -f "$shot"
    [ -n "$top" ] || fail "the window's content was not found"
    left=$wx
}

# Quits with Ctrl+Q and expects the program to end with exit code 0.
quit_with_ctrl_q() {
    xdotool key ctrl+q
    for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "Ctrl+Q did not quit"
    wait "$pid"
    local code=$?
    [ "$code" -eq 0 ] || fail "exit code $code"
}

# Edit > About: sets about (the About window's id) and X, Y (its position).
open_about() {
    xdotool mousemove $((left + 57)) $((wy + 9)) click 1
    sleep 0.5
    xdotool mousemove $((left + 110)) $((wy + 141)) click 1
    about=$(wait_for_window "About Velmora")
    [ -n "$about" ] || fail "the About window did not open"
    eval "$(xdotool getwindowgeometry --shell "$about")"
}

# The open About window's Credits button: sets credits (the Credits window's id).
open_credits() {
    xdotool mousemove $((X + 468)) $((Y + 30)) click 1
    credits=$(wait_for_window "Credits")
    [ -n "$credits" ] || fail "the Credits window did not open"
}

# Checks that the program still runs with the Credits window open, then closes it with a click.
close_credits() {
    kill -0 "$pid" 2>/dev/null || fail "the program ended with the Credits window open"
    eval "$(xdotool getwindowgeometry --shell "$credits")"
    xdotool mousemove $((X + 20)) $((Y + 20)) click 1
    sleep 0.5
}

# make_bundle <executable> [real]: sets bundle, a new folder holding a copy of the program in bin/,
# removed when the script ends, with the process whose id the caller puts in helper, if any. The
# program looks for Resources beside the folder that holds its executable file: with "real" the
# bundle gets a copy of the built one, otherwise the caller puts in the Resources it wants.
make_bundle() {
    bundle=$(mktemp -d /tmp/velmora-bundle.XXXXXX)
    helper=""
    trap '[ -n "$helper" ] && kill "$helper" 2>/dev/null; rm -rf "$bundle"' EXIT
    mkdir -p "$bundle/bin"
    cp "$1" "$bundle/bin/velmora"
    if [ "${2:-}" = real ]; then
        cp -r "$(dirname "$1")/../Resources" "$bundle/Resources"
    fi
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# open_credits_timed: open_credits from the open About window, and shown, the milliseconds from the
# click to the window; fails when that is a second or more.
open_credits_timed() {
    local clicked
    clicked=$(now_ms)
    open_credits
    shown=$(($(now_ms) - clicked))
    [ "$shown" -lt 1000 ] || fail "the Credits window took $shown ms to show"
}

# quit_timed: quit_with_ctrl_q, and quit, the milliseconds it took; fails when that is 3 s or more.
quit_timed() {
    local asked
    asked=$(now_ms)
    quit_with_ctrl_q
    quit=$(($(now_ms) - asked))
    [ "$quit" -lt 3000 ] || fail "Ctrl+Q took $quit ms to end the program"
}
