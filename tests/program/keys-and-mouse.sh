#!/bin/sh
# Starts the real game on a virtual display, clicks its way from the first launch to the training map, and plays it
# with the keyboard and the captured mouse: W walks, the mouse turns the view, the left button fires, R reloads, the
# wheel and the number keys switch weapons, G drops one, Esc pauses and resumes, Tab shows the scoreboard and B the
# buy menu. What each did is read off the window: the view moves, the ammunition readout changes.
set -eu
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
xvfb-run -a -s "-screen 0 1280x720x24" sh -c '
    set -eu
    game=$0 folder=$1
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$game" --data-dir "$folder/progress" --size 1280x720 &
    pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    window=$(timeout 60 xdotool search --sync --onlyvisible --name "^Talmorix\$" | head -n 1)
    shot() { import -window root "$folder/$1.png"; }
    pixel() { convert "$folder/$1.png" -format "%[pixel:p{$2}]" info:; }
    # Differing pixels between two pictures, in a region WxH+X+Y.
    differ() { compare -metric AE -fuzz 8% -extract "$3" "$folder/$1.png" "$folder/$2.png" null: 2>&1 || true; }
    # Clicks at a point until the screen shows the colour at the probe, for a minute at the most.
    click_until() {
        for attempt in $(seq 30); do
            xdotool mousemove --window "$window" "$1" "$2" click 1
            sleep 2
            shot probe
            [ "$(pixel probe "$3")" = "$4" ] && return 0
        done
        echo "no $4 at $3 after clicking $1,$2"; exit 1
    }
    # The language chooser: "English"; the first day s reward: collect and close; the play page; the training map,
    # whose match starts at once. The crosshair s green dot in the middle says the fight is on.
    click_until 308 276 940,590 "srgb(255,176,32)"
    xdotool mousemove --window "$window" 856 604 click 1; sleep 2
    xdotool mousemove --window "$window" 536 618 click 1; sleep 1
    xdotool mousemove --window "$window" 60 210 click 1; sleep 1
    click_until 1120 664 640,360 "srgb(21,255,0)"
    sleep 2
    ammo=170x44+655+62 view=1280x300+0+420

    shot still1; sleep 0.5; shot still2
    test "$(differ still1 still2 $ammo)" = 0 || { echo "the ammunition changed with no input"; exit 1; }
    echo "pixels changed with no input: $(differ still1 still2 $view)"
    xdotool keydown w; sleep 1; xdotool keyup w; sleep 0.3; shot walked
    walked=$(differ still2 walked $view)
    echo "pixels changed by walking: $walked"
    test "$walked" -gt 5000 || { echo "W did not walk"; exit 1; }
    xdotool mousemove_relative -- 300 0; sleep 0.5; shot looked
    looked=$(differ walked looked $view)
    echo "pixels changed by looking: $looked"
    test "$looked" -gt 5000 || { echo "the mouse did not turn the view"; exit 1; }
    xdotool click 1; sleep 0.5; shot fired
    test "$(differ looked fired $ammo)" -gt 0 || { echo "the left button did not fire"; exit 1; }
    xdotool key r; sleep 3; shot reloaded
    test "$(differ fired reloaded $ammo)" -gt 0 || { echo "R did not reload"; exit 1; }
    # The weapon in hand is named under the readouts: the wheel, the number keys and G change it.
    name=220x40+530+112
    xdotool click 5; sleep 1; shot wheeled
    test "$(differ reloaded wheeled $name)" -gt 0 || { echo "the wheel did not switch the weapon"; exit 1; }
    xdotool key 2; sleep 1; shot second
    test "$(differ wheeled second $name)" -gt 0 || { echo "2 did not take the pistol"; exit 1; }
    test "$(differ reloaded second $name)" = 0 || { echo "2 did not bring back the pistol"; exit 1; }
    xdotool key g; sleep 1; shot dropped
    test "$(differ second dropped $name)" -gt 0 || { echo "G did not drop the pistol"; exit 1; }
    # Each screen key opens its screen over the fight and closes it again; the crosshair shows which is on top. A
    # screen shows within a few seconds, later on a busy machine: the picture is taken again until the crosshair is
    # there, or gone, for ten seconds at the most.
    fight() {
        for attempt in $(seq 20); do
            sleep 0.5
            shot "$1"
            [ "$(pixel "$1" 640,360)" = "srgb(21,255,0)" ] && return 0
        done
        return 1
    }
    menu() {
        for attempt in $(seq 20); do
            sleep 0.5
            shot "$1"
            [ "$(pixel "$1" 640,360)" != "srgb(21,255,0)" ] && return 0
        done
        return 1
    }
    xdotool key Escape; menu paused || { echo "Esc did not pause"; exit 1; }
    xdotool key Escape; fight resumed || { echo "Esc did not resume"; exit 1; }
    for screen in Tab b; do
        xdotool key $screen; menu "$screen-open" || { echo "$screen did not open its screen"; exit 1; }
        xdotool key $screen; fight "$screen-closed" || { echo "$screen did not close its screen"; exit 1; }
    done
    echo "keys and mouse play the match"
' "$game" "$folder"
