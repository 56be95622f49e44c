#!/usr/bin/env bash
# The real program without a display it can open: one line of its own on stderr and exit code 1,
# promptly, whether DISPLAY is empty, names a display nobody serves, or is no display name at all.
set -u
exe="$1"

# A display number no X server here answers on.
n=55
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done

status=0
for display in "" ":$n" "garbage" "localhost:$n.0"; do
    err=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$display" timeout 20 "$exe" 2>&1 >/dev/null)
    code=$?
    lines=$(printf '%s\n' "$err" | grep -c .)
    if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ] || ! printf '%s' "$err" | grep -q '^velmora: .*xvfb-run velmora$'; then
        echo "FAIL (DISPLAY=\"$display\"): exit $code, stderr:"
        printf '%s\n' "$err"
        status=1
    else
        echo "ok (DISPLAY=\"$display\"): $err"
    fi
done
exit $status
