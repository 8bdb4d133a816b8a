#!/bin/sh
# Starts the real game on a virtual display with an empty shader cache, and checks that the start screen shows while
# the shaders are still being compiled behind it: when the logo first shows, the cache holds less than half of what
# it holds some seconds later, still on the start screens.
set -eu
game=$1
helpers=$(dirname "$0")/shader-cache.sh
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
xvfb-run -a -s "-screen 0 1280x720x24" sh -c '
    MESA_SHADER_CACHE_DIR="$1/cache" "$0" --data-dir "$1/progress" --size 1280x720 &
    pid=$!
    xdotool search --sync --name Talmorix >/dev/null
    . "$2"
    # The loading colour is one colour; the start screen adds the logo.
    for attempt in $(seq 600); do
        colours=$(import -window root ppm:- 2>/dev/null | convert ppm:- -format %k info: 2>/dev/null) || colours=0
        [ "$colours" -gt 1 ] && break
    done
    cached_entries "$1/cache" > "$1/at-the-logo"
    sleep 4
    cached_entries "$1/cache" > "$1/later"
    end_game "$pid"
' "$game" "$folder" "$helpers"
atTheLogo=$(cat "$folder/at-the-logo")
later=$(cat "$folder/later")
echo "shader cache entries when the logo shows: $atTheLogo; 4 s later: $later"
test $((atTheLogo * 2)) -lt "$later"
