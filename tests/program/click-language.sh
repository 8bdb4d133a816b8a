#!/bin/sh
# Starts the real game on a virtual display, waits for the language chooser of a first launch, clicks "Deutsch" with
# the mouse, and checks that the choice was stored.
set -eu
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
xvfb-run -a -s "-screen 0 1280x720x24" sh -c '
    "$0" --data-dir "$1" --size 1280x720 &
    pid=$!
    window=$(xdotool search --sync --name Talmorix | head -n 1)
    sleep 9
    # The chooser stands in the middle of the window; "Deutsch" is the second button of its second row.
    xdotool mousemove --window "$window" 388 308 click 1
    sleep 2
    kill "$pid"
    wait "$pid" || true
' "$game" "$folder"
stored=$(sqlite3 "$folder/settings.db" "select value from settings where key = 'languageChoosed'")
echo "stored language: $stored"
test "$stored" = German
