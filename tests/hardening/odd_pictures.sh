#!/usr/bin/env bash
# The real program in a virtual display with odd pictures in its bundle:
#   start-huge       the picture shown at start (ohtail3.jpg) is a 1 GB file: the window shows within
#                    3 seconds all the same;
#   start-truncated  the picture shown at start is cut in half: it is not shown half grey, and one line
#                    says so;
#   frames-huge      the four propeller frames are 1 GB files: the Credits window opens within a
#                    second and a click closes it within a second;
#   frames-truncated the propeller frames are cut short: with the Credits window open for 3 seconds
#                    the program writes at most 6 lines on stderr, none of them the PNG decoder's.
# Each ends with Ctrl+Q and exit code 0 within three seconds.
# The 1 GB files begin as a JPEG does (the format goes by content, whatever the name) and the rest is
# a hole in the file, which a decoder would scan for its next marker.
# Usage: odd_pictures.sh <velmora executable> <folder for screenshots> <start-huge|start-truncated|frames-huge|frames-truncated>
set -u
exe="$1"
shots="$2"
odd="$3"
mkdir -p "$shots"

what="$odd"
source "$(dirname "$0")/../e2e/driver.sh"

# The real pictures and tune; only what is named below is made odd.
make_bundle "$exe" real
frames="Prop.png Prop1.png Prop2.png Prop3.png"
huge() {  # huge <file>: a JPEG start (SOI, JFIF header), then a hole up to 1 GB
    printf '\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00' >"$1"
    truncate -s 1G "$1"
}
case "$odd" in
start-huge) huge "$bundle/Resources/ohtail3.jpg" ;;
start-truncated)
    start="$bundle/Resources/ohtail3.jpg"
    head -c $(($(stat -c %s "$start") / 2)) "$(dirname "$exe")/../Resources/ohtail3.jpg" >"$start"
    ;;
frames-huge) for f in $frames; do huge "$bundle/Resources/$f"; done ;;
frames-truncated)
    for f in $frames; do
        head -c 1000 "$(dirname "$exe")/../Resources/$f" >"$bundle/Resources/$f"
    done
    ;;
*) fail "unknown pictures" ;;
esac

# Notes when the main window first shows, polling more often than xdotool's --sync.
(
    while ! xdotool search --onlyvisible --name '^Velmora$' >/dev/null 2>&1; do sleep 0.05; done
    now_ms >"$bundle/shown"
) &
helper=$!
launched=$(now_ms)
start_program "$bundle/bin/velmora" 2>"$bundle/stderr"
wait "$helper"
helper=""
window=$(($(cat "$bundle/shown") - launched))
[ "$window" -lt 3000 ] || fail "the main window took $window ms to show"

# A click on the Credits window closes it: sets closed, the milliseconds it took.
close_credits_timed() {
    kill -0 "$pid" 2>/dev/null || fail "the program ended with the Credits window open"
    eval "$(xdotool getwindowgeometry --shell "$credits")"
    local clicked
    clicked=$(now_ms)
    xdotool mousemove $((X + 20)) $((Y + 20)) click 1
    closed=""
    for _ in $(seq 1 100); do
        if ! xdotool search --onlyvisible --name '^Credits$' >/dev/null 2>&1; then
            closed=$(($(now_ms) - clicked))
            return
        fi
        sleep 0.05
    done
    fail "a click did not close the Credits window within 5 seconds"
}

before=$(wc -l <"$bundle/stderr")
# Opened and closed at once: the window shows promptly and answers a click.
open_about
open_credits_timed
sleep 0.3
close_credits_timed
[ "$closed" -lt 1000 ] || fail "the Credits window took $closed ms to close"
first="$closed"
# Opened again and left for 3 seconds, in which the animation tries each frame many times.
open_about
open_credits
sleep 3
import -window root "$shots/pictures-$odd-credits.png"
close_credits_timed
[ "$closed" -lt 1000 ] || fail "the Credits window took $closed ms to close"
lines=$(($(wc -l <"$bundle/stderr") - before))

quit_timed

echo "--- stderr ---"
cat "$bundle/stderr"
echo "--------------"
grep -q "libpng" "$bundle/stderr" && fail "the PNG decoder's messages reached stderr"
[ "$lines" -le 6 ] || fail "$lines lines on stderr while the Credits window was open"
if [ "$odd" = start-truncated ]; then
    [ "$(grep -c '^velmora: ' "$bundle/stderr")" -eq 1 ] &&
        grep -qxF "velmora: cannot read the picture \"$start\": cut short" "$bundle/stderr" ||
        fail "not the one line about the start picture"
fi
echo "PASS ($odd): window in $window ms; Credits shown in $shown ms, closed in $first ms and $closed ms;" \
    "$lines lines on stderr while Credits was open; ended $quit ms after Ctrl+Q"
