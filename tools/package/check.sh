#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root and plays the unpacked game from an unrelated folder in
# a virtual screen: it must find its assets beside itself, keep progress in the user's data folder, and reach the main
# menu through the first launch's language choice. The package's dependencies must name the system libraries, and
# every map must have its baked light.
# Usage: tools/package/check.sh [BUILD_FOLDER] [SCREENSHOT.png]
set -euo pipefail
source_dir="$(cd "$(dirname "$(readlink -f "$0")")/../.." && pwd)"
build_dir="$(readlink -f "${1:-$source_dir/build/release}")"
screenshot="${2:-}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake --build "$build_dir" --target talmorix baked-maps >&2
(cd "$build_dir" && cpack -G DEB -B "$work/package" >&2)
deb="$(ls "$work"/package/talmorix_*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libsdl2 libbullet libopenal libsqlite3 libfreetype libharfbuzz libcurl fonts-noto-core; do
    [[ $depends == *"$needed"* ]] || { echo "the package does not depend on $needed: $depends" >&2; exit 1; }
done
dpkg-deb -x "$deb" "$work/root"
for file in usr/bin/talmorix usr/share/applications/talmorix.desktop usr/share/icons/hicolor/scalable/apps/talmorix.svg \
    usr/share/talmorix/assets/localization usr/share/talmorix/baked; do
    [[ -e $work/root/$file ]] || { echo "the package lacks $file" >&2; exit 1; }
done
# Without its baked light a map runs at half the speed with far more memory, so every map needs its bake.
for map in "$source_dir"/assets/maps/*.json; do
    light="usr/share/talmorix/baked/$(basename "${map%.json}").light"
    [[ -s $work/root/$light ]] || { echo "the package lacks the baked light $light" >&2; exit 1; }
done

# The player's home and the folder the game is started from are both far from the unpacked tree.
mkdir -p "$work/home" "$work/elsewhere"
cat >"$work/play.sh" <<PLAY
#!/usr/bin/env bash
set -uo pipefail
cd "$work/elsewhere"
HOME="$work/home" XDG_DATA_HOME= "$work/root/usr/bin/talmorix" >"$work/game.log" 2>&1 &
game=\$!
window=\$(timeout 60 xdotool search --sync --onlyvisible --name '^Talmorix\$' | head -n 1)
# English is the language chooser's first button; the first day's reward, with its amber collect button, follows.
for _ in \$(seq 30); do
    xdotool mousemove --window "\$window" 308 276 click 1
    sleep 2
    import -window root "$work/probe.png"
    [[ \$(convert "$work/probe.png" -format "%[pixel:p{940,590}]" info:) == "srgb(255,176,32)" ]] && break
done
xdotool mousemove --window "\$window" 856 604 click 1; sleep 2
xdotool mousemove --window "\$window" 536 618 click 1; sleep 2
import -window root "$work/menu.png"
kill -TERM \$game
wait \$game
PLAY
chmod +x "$work/play.sh"
xvfb-run -a -s "-screen 0 1280x720x24" "$work/play.sh"
cat "$work/game.log" >&2

[[ -f $work/home/.local/share/talmorix/settings.db ]] || { echo "no progress in the user's data folder" >&2; exit 1; }
[[ -z $(ls -A "$work/elsewhere") ]] || { echo "the game wrote into the folder it was started from" >&2; exit 1; }
if grep -q "^error: " "$work/game.log"; then echo "the installed game logged an error" >&2; exit 1; fi
[[ $(convert "$work/probe.png" -format "%[pixel:p{940,590}]" info:) == "srgb(255,176,32)" ]] ||
    { echo "the installed game did not get past its language choice" >&2; exit 1; }
[[ -n $screenshot ]] && cp "$work/menu.png" "$screenshot"
echo "installed game reached its menu from $work/elsewhere; package $(basename "$deb")"
