#!/usr/bin/env bash
# End to end: the real program in a virtual display, clicked like a user clicks it.
# Usage: calculate.sh <velmora executable> <folder for screenshots>
set -u
exe="$1"
shots="$2"
mkdir -p "$shots"

if [ -z "${VELMORA_E2E_INNER:-}" ]; then
    export VELMORA_E2E_INNER=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

fail() {
    echo "FAIL: $*"
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    exit 1
}

unset QT_QPA_PLATFORM
"$exe" &
pid=$!

# Wait for the main window.
for _ in $(seq 1 100); do
    win=$(xdotool search --name '^Velmora$' 2>/dev/null | head -n 1)
    [ -n "$win" ] && break
    sleep 0.1
done
[ -n "${win:-}" ] || fail "the main window did not appear"
sleep 1

pixel() {  # pixel <png> <x> <y> -> "r,g,b"
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

screenshot() {
    import -window root "$1"
}

# The content area starts where the window's light blue (#A5D0E5) begins below the menu bar.
screenshot "$shots/start.png"
read -r wx wy < <(xdotool getwindowgeometry "$win" | awk '/Position/ {split($2, p, ","); print p[1], p[2]}')
top=""
for y in $(seq "$wy" $((wy + 80))); do
    if [ "$(pixel "$shots/start.png" $((wx + 5)) "$y")" = "165,208,229" ]; then
        top=$y
        break
    fi
done
[ -n "$top" ] || fail "the window's content was not found"
left=$wx
# The chart canvas stands at (271, 101) in the content.
cx=$((left + 271))
cy=$((top + 101))

click() {  # click <content x> <content y>
    xdotool mousemove $((left + $1)) $((top + $2)) click 1
    sleep 0.7
}

expect() {  # expect <png> <canvas x> <canvas y> <r,g,b> <what>
    local got
    got=$(pixel "$1" $((cx + $2)) $((cy + $3)))
    [ "$got" = "$4" ] || fail "$5: expected $4 at canvas ($2, $3), found $got"
}

# Rate of climb: the hover box at (0, 207), the highest at (236, 77), both blue.
click 69 581
screenshot "$shots/climb.png"
expect "$shots/climb.png" 3 207 "23,26,255" "hover point"
expect "$shots/climb.png" 239 77 "23,26,255" "highest point"

# Power mode: the chart is erased, then Calculate draws the three curves.
click 230 60
click 69 581
screenshot "$shots/power.png"
expect "$shots/power.png" 3 107 "200,50,50" "power required at hover"
expect "$shots/power.png" 3 47 "50,200,50" "power left for the main rotor"
expect "$shots/power.png" 3 3 "100,100,50" "engine power"
[ "$(pixel "$shots/power.png" $((cx + 239)) $((cy + 77)))" = "23,26,255" ] && fail "the climb points were not erased"

# Quit with Ctrl+Q.
xdotool key ctrl+q
for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Ctrl+Q did not quit"
wait "$pid"
code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
echo "PASS"
