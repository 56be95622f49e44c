#!/usr/bin/env bash
# End to end: a user clicks into "Gross Weight" and presses Tab 40 times. Every press must leave the
# keyboard on a control in view: the screen then shows where it is (a selected text, a focus frame).
# A control beyond the window's edge would take the keyboard with nothing on screen to show it, so
# the content would look exactly as it did at start, before anything had the keyboard.
# Usage: tab_focus.sh <velmora executable> <folder for screenshots>
set -u
exe="$1"
shots="$2"
mkdir -p "$shots"

what=""
source "$(dirname "$0")/driver.sh"

start_program "$exe"
content() {  # content <png>: the window's content area
    import -window root -crop "902x646+${left}+${top}" -depth 8 "$1"
}
content "$shots/tab-start.png"

# "Gross Weight" stands at (133, 136) in the content.
xdotool mousemove $((left + 150)) $((top + 145)) click 1
sleep 0.3
unseen=""
for i in $(seq 1 40); do
    xdotool key Tab
    sleep 0.1
    shot="$shots/tab-$(printf %02d "$i").png"
    content "$shot"
    changed=$(compare -metric AE "$shot" "$shots/tab-start.png" null: 2>&1)
    [ "$changed" = "0" ] && unseen="$unseen $i"
done
[ -z "$unseen" ] || fail "after Tab press(es)$unseen the keyboard was on no control in view"

quit_with_ctrl_q
echo "PASS"
