#!/usr/bin/env bash
# The real program in a virtual display, run from a copy of its bundle whose Resources folder is
# missing, a file, or holds only noise: it starts, calculates, opens About and Credits through the
# menu, and quits with Ctrl+Q and exit code 0. What it cannot use is said once, in one line each.
# Usage: damaged_bundle.sh <velmora executable> <folder for screenshots> <missing|file|noise>
set -u
exe="$1"
shots="$2"
damage="$3"
mkdir -p "$shots"

what="$damage"
source "$(dirname "$0")/../e2e/driver.sh"

make_bundle "$exe"

case "$damage" in
missing) ;;
file) echo "not a folder" >"$bundle/Resources" ;;
noise)
    mkdir -p "$bundle/Resources"
    for name in Prop.png Prop1.png Prop2.png Prop3.png Tandem.png singleseat.png SbyS.png Streamlined.png \
        OpenFrame.png PodBoom.png Enstrom.jpg A600Taloon.jpg RobinsonR22.jpg XRONlow.jpeg hughes300.jpg Safari.jpg \
        drone.png MosquitoXE.jpg FW61.png ohcoax3.jpg ohtail3.jpg CreditsHeli.jpg Coax2D.png finale; do
        head -c 5000 /dev/urandom > "$bundle/Resources/$name"
    done
    ;;
*) fail "unknown damage" ;;
esac

start_program "$bundle/bin/velmora" 2>"$bundle/stderr"
import -window root "$shots/$damage-start.png"

# Calculate: the hover box of the start form at (0, 207) on the chart canvas at (271, 101).
xdotool mousemove $((left + 69)) $((top + 581)) click 1
sleep 0.7
import -window root "$shots/$damage-climb.png"
got=$(pixel "$shots/$damage-climb.png" $((left + 271 + 3)) $((top + 101 + 207)))
[ "$got" = "23,26,255" ] || fail "no hover box after Calculate (found $got)"

# Edit > About, then the About window's Credits button.
open_about
open_credits
sleep 1
import -window root "$shots/$damage-credits.png"
close_credits

quit_with_ctrl_q

# One line for each thing that cannot be used, however often it was tried.
echo "--- stderr ---"
cat "$bundle/stderr"
echo "--------------"
lines=$(grep '^velmora: cannot ' "$bundle/stderr" | sort)
[ "$lines" = "$(echo "$lines" | sort -u)" ] || fail "a line was said twice"
case "$damage" in
missing | file)
    why="no such folder"
    [ "$damage" = file ] && why="not a folder"
    [ "$lines" = "velmora: cannot use the Resources folder \"$bundle/Resources\": $why" ] || fail "stderr: $lines"
    ;;
noise)
    grep -qxF "velmora: cannot use the tune \"$bundle/Resources/finale\": not a WAV sound" "$bundle/stderr" ||
        fail "the tune was not said to be unusable"
    grep -qF "velmora: cannot read the picture \"$bundle/Resources/ohtail3.jpg\": " "$bundle/stderr" ||
        fail "the start picture was not said to be unusable"
    ;;
esac
echo "PASS ($damage)"
