#!/usr/bin/env bash
# The real program in a virtual display, run from a copy of its bundle whose Resources folder is
# missing, or holds only noise: it starts, calculates, opens About and Credits through the menu,
# and quits with Ctrl+Q and exit code 0.
# Usage: damaged_bundle.sh <velmora executable> <folder for screenshots> <missing|noise>
set -u
exe="$1"
shots="$2"
damage="$3"
mkdir -p "$shots"

if [ -z "${VELMORA_E2E_INNER:-}" ]; then
    export VELMORA_E2E_INNER=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

bundle=$(mktemp -d /tmp/velmora-bundle.XXXXXX)
cleanup() { rm -rf "$bundle"; }
trap cleanup EXIT

fail() {
    echo "FAIL ($damage): $*"
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    exit 1
}

# The program looks for Resources beside the folder that holds the executable file itself.
mkdir -p "$bundle/bin"
cp "$exe" "$bundle/bin/velmora"
case "$damage" in
missing) ;;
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

unset QT_QPA_PLATFORM
"$bundle/bin/velmora" &
pid=$!

for _ in $(seq 1 100); do
    win=$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null | head -n 1)
    [ -n "$win" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended at start-up"
    sleep 0.1
done
[ -n "${win:-}" ] || fail "the main window did not appear"
sleep 1

pixel() {  # pixel <png> <x> <y> -> "r,g,b"
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# The content area starts where the window's light blue (#A5D0E5) begins below the menu bar.
import -window root "$shots/$damage-start.png"
read -r wx wy < <(xdotool getwindowgeometry "$win" | awk '/Position/ {split($2, p, ","); print p[1], p[2]}')
top=""
for y in $(seq "$wy" $((wy + 80))); do
    if [ "$(pixel "$shots/$damage-start.png" $((wx + 5)) "$y")" = "165,208,229" ]; then
        top=$y
        break
    fi
done
[ -n "$top" ] || fail "the window's content was not found"
left=$wx

# Calculate: the hover box of the start form at (0, 207) on the chart canvas at (271, 101).
xdotool mousemove $((left + 69)) $((top + 581)) click 1
sleep 0.7
import -window root "$shots/$damage-climb.png"
got=$(pixel "$shots/$damage-climb.png" $((left + 271 + 3)) $((top + 101 + 207)))
[ "$got" = "23,26,255" ] || fail "no hover box after Calculate (found $got)"

# Edit > About, then the About window's Credits button.
xdotool mousemove $((left + 57)) $((wy + 9)) click 1
sleep 0.5
xdotool mousemove $((left + 110)) $((wy + 141)) click 1
about=""
for _ in $(seq 1 30); do
    about=$(xdotool search --onlyvisible --name '^About Velmora$' 2>/dev/null | head -n 1)
    [ -n "$about" ] && break
    sleep 0.1
done
[ -n "$about" ] || fail "the About window did not open"
eval "$(xdotool getwindowgeometry --shell "$about")"
xdotool mousemove $((X + 468)) $((Y + 30)) click 1
credits=""
for _ in $(seq 1 30); do
    credits=$(xdotool search --onlyvisible --name '^Credits$' 2>/dev/null | head -n 1)
    [ -n "$credits" ] && break
    sleep 0.1
done
[ -n "$credits" ] || fail "the Credits window did not open"
sleep 1
import -window root "$shots/$damage-credits.png"
kill -0 "$pid" 2>/dev/null || fail "the program ended with the Credits window open"
eval "$(xdotool getwindowgeometry --shell "$credits")"
xdotool mousemove $((X + 20)) $((Y + 20)) click 1
sleep 0.5

xdotool key ctrl+q
for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Ctrl+Q did not quit"
wait "$pid"
code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
echo "PASS ($damage)"
