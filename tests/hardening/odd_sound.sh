#!/usr/bin/env bash
# The real program in a virtual display with an odd closing tune: a FIFO, a link to /dev/zero, a WAV of
# 400 MB, noise, or a sound server that takes the connection and never answers. About and Credits open
# through the menu, the Credits window shows within a second of the click, and Ctrl+Q ends the program
# with exit code 0 within three seconds. A tune that cannot be used is said in one line.
# Usage: odd_sound.sh <velmora executable> <folder for screenshots> <fifo|zeros|huge|noise|silent-server>
# Exits 77 (skipped) for the silent server on a machine without python3, which plays the server.
set -u
exe="$1"
shots="$2"
odd="$3"
mkdir -p "$shots"

if [ "$odd" = silent-server ] && ! command -v python3 >/dev/null; then
    echo "SKIP: no python3 to play the silent server"
    exit 77
fi

what="$odd"
source "$(dirname "$0")/../e2e/driver.sh"

# The real pictures and tune; only what is named below is made odd.
make_bundle "$exe" real
tune="$bundle/Resources/finale"
rm -f "$tune"
case "$odd" in
fifo)
    mkfifo "$tune"
    why="not a regular file"
    ;;
zeros)
    ln -s /dev/zero "$tune"
    why="not a regular file"
    ;;
huge)
    # A 16-bit mono 22050 Hz header whose data fills 400 000 000 bytes, the rest a hole in the file.
    printf 'RIFF\xf8\x83\xd7\x17WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x22\x56\x00\x00\x44\xac\x00\x00\x02\x00\x10\x00data\xd4\x83\xd7\x17' >"$tune"
    truncate -s 400000000 "$tune"
    why="larger than 8 MiB"
    ;;
noise)
    head -c 20000 /dev/urandom >"$tune"
    why="not a WAV sound"
    ;;
silent-server)
    cp "$(dirname "$exe")/../Resources/finale" "$tune"
    python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(16)
time.sleep(300)' "$bundle/silent" &
    helper=$!
    for _ in $(seq 1 50); do
        [ -S "$bundle/silent" ] && break
        sleep 0.1
    done
    [ -S "$bundle/silent" ] || fail "the silent server did not start"
    export PULSE_SERVER="unix:$bundle/silent"
    ;;
*) fail "unknown tune" ;;
esac

start_program "$bundle/bin/velmora" 2>"$bundle/stderr"

# Edit > About, then the About window's Credits button.
open_about
open_credits_timed
sleep 0.5
import -window root "$shots/sound-$odd-credits.png"
close_credits

quit_timed
said=$(grep -c "^velmora: cannot use the tune" "$bundle/stderr")
if [ -n "${why:-}" ]; then
    [ "$said" -eq 1 ] && grep -qxF "velmora: cannot use the tune \"$tune\": $why" "$bundle/stderr" ||
        fail "not the one line about the tune: $(cat "$bundle/stderr")"
else
    [ "$said" -eq 0 ] || fail "a good tune was said to be unusable: $(cat "$bundle/stderr")"
fi
echo "PASS ($odd): Credits shown $shown ms after the click, the program ended $quit ms after Ctrl+Q"
