#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given arguments.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

(
    cd "$root"
    source cmake/prepare.sh
    install_missing_packages
    build release game
)
exec "$root/build/release/bin/talmorix" "$@"
