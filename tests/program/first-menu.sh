#!/bin/sh
# Starts the real game on a virtual display with an empty shader cache, as a returning player who has yet to choose a
# language, and waits on the language chooser until the shaders behind the start have all been compiled, as the game's
# log says. Then it clicks "English" and checks that the main menu's first frames add nothing to the
# cache, since every state they draw in was compiled behind the start.
set -eu
game=$1
drive=$2
helpers=$(dirname "$0")/shader-cache.sh
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# The player has been here today, so no daily reward comes over the menu.
printf 'until text "Deutsch" 10\ntap EN\nuntil scene MainMenu 2\nwait 1\ntap Collect\nwait 3\ntap Close\nwait 1\n' |
    MESA_SHADER_CACHE_DISABLE=true "$drive" --data-dir "$folder/progress" - >/dev/null
sqlite3 "$folder/progress/settings.db" "delete from settings where key = 'languageChoosed'"
xvfb-run -a -s "-screen 0 1280x720x24" sh -c '
    MESA_SHADER_CACHE_DIR="$1/cache" "$0" --data-dir "$1/progress" --size 1280x720 &
    pid=$!
    window=$(xdotool search --sync --name Talmorix | head -n 1)
    . "$2"
    # The game says in its log when the compiling behind the start is over; a busy machine may take a minute.
    for attempt in $(seq 240); do
        grep -q "states that frames draw it in are compiled" "$1/progress/talmorix.log" 2>/dev/null && break
        sleep 0.5
    done
    sleep 1
    last=$(cached_entries "$1/cache")
    echo "$last" > "$1/before"
    # "English" is the first button of the chooser, which may come later on a busy machine.
    for attempt in $(seq 30); do
        xdotool mousemove --window "$window" 292 284 click 1
        sleep 1
        stored=$(sqlite3 "$1/progress/settings.db" "select value from settings where key = '\''languageChoosed'\''" 2>/dev/null) || true
        [ -n "$stored" ] && break
    done
    # The loading popup, then some seconds of the main menu.
    sleep 6
    cached_entries "$1/cache" > "$1/after"
    end_game "$pid"
' "$game" "$folder" "$helpers"
before=$(cat "$folder/before")
after=$(cat "$folder/after")
echo "shader cache entries once the start has compiled: $before; after the main menu's first frames: $after"
# Without the drawing behind the start the menu compiles five variants or more. On a very busy machine, such as under
# the sanitizers beside the whole suite, the driver now and then keys a program's code anew, which two stray entries
# allow for.
test "$after" -le "$((before + 2))"
