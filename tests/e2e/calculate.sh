#!/usr/bin/env bash
# End to end: the real program in a virtual display, clicked like a user clicks it.
# Usage: calculate.sh <velmora executable> <folder for screenshots>
set -u
exe="$1"
shots="$2"
mkdir -p "$shots"

what=""
source "$(dirname "$0")/driver.sh"

screenshot() {
    import -window root "$1"
}

start_program "$exe"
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

quit_with_ctrl_q
echo "PASS"
