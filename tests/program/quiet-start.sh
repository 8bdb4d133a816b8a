#!/bin/sh
# Starts the real game as a player does, on a virtual display, and ends it after the main menu has loaded: the
# terminal it was started from shows nothing of the game's own, and the game's log in the data folder has the start.
# The sound library's own complaints about a machine without a sound card are not the game's.
set -eu
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
xvfb-run -a -s "-screen 0 1280x720x24" sh -c '
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$0" --data-dir "$1/progress" --size 800x600 \
        >"$1/terminal" 2>&1 &
    pid=$!
    timeout 60 xdotool search --sync --onlyvisible --name "^Talmorix\$" >/dev/null
    # The start screens pass and the main menu loads its data, which the log tells.
    for attempt in $(seq 60); do
        grep -q "LoadGameData" "$1/progress/talmorix.log" 2>/dev/null && break
        sleep 1
    done
    sleep 2
    kill -TERM "$pid"
    wait "$pid"
' "$game" "$folder"
if grep -v "^ALSA lib " "$folder/terminal"; then
    echo "the lines above reached the terminal"
    exit 1
fi
grep -q "LoadGameData" "$folder/progress/talmorix.log" || { echo "the log in the data folder has no start"; exit 1; }
echo "the terminal stayed quiet; the log has $(wc -l < "$folder/progress/talmorix.log") lines"
