#!/bin/sh
# Starts the real game on a virtual display, clicks where the language chooser of a first launch shows "Deutsch",
# and checks that the choice was stored. The chooser comes after the splash's fixed waits, later on a slow or busy
# machine, so the click is repeated until the choice is stored, for a minute at the most.
set -eu
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
xvfb-run -a -s "-screen 0 1280x720x24" sh -c '
    "$0" --data-dir "$1" --size 1280x720 &
    pid=$!
    window=$(xdotool search --sync --name Talmorix | head -n 1)
    for attempt in $(seq 60); do
        sleep 1
        # The chooser stands in the middle of the window; "Deutsch" is the second button of its second row.
        xdotool mousemove --window "$window" 660 356 click 1
        stored=$(sqlite3 "$1/settings.db" "select value from settings where key = '\''languageChoosed'\''" 2>/dev/null) || true
        [ "$stored" = German ] && break
    done
    kill "$pid"
    wait "$pid" || true
' "$game" "$folder"
stored=$(sqlite3 "$folder/settings.db" "select value from settings where key = 'languageChoosed'")
echo "stored language: $stored"
test "$stored" = German
