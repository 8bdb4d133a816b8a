#!/bin/sh
# Starts the real game on a display of its own with a data folder and a window size, checks the window, and ends the
# game as a desktop does when it logs out. Usage: xvfb-run -a sh RealWindow.sh PATH/TO/talmorix
set -eu
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# A real window brings the desktop's own libraries (D-Bus, the display's driver), some of which are unloaded before a
# leak check could name them; the game's own memory is checked by the other tests.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$game" --data-dir "$folder/progress" --size 800x600 &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Talmorix$' | head -n 1)
geometry=$(xdotool getwindowgeometry "$window" | grep Geometry)
echo "$geometry"
case $geometry in *800x600*) ;; *) echo "the window is not 800x600"; kill "$pid"; exit 1 ;; esac
# A click reaches the game without harm.
xdotool mousemove --window "$window" 400 300 click 1
sleep 1
test -f "$folder/progress/settings.db" || { echo "no settings.db in the data folder"; kill "$pid"; exit 1; }

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
test "$status" -eq 0 || { echo "the game ended with status $status"; exit 1; }
# Its lock is gone with it: the next start on the same folder is not refused.
echo 'frames 1' | "$(dirname "$game")/talmorix-drive" --data-dir "$folder/progress" -
echo "ended cleanly"
