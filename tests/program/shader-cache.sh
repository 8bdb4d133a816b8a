# Sourced by the checks that start the real game on a private shader cache.

# The compiled entries in the cache folder $1; the driver's index is not one.
cached_entries() { find "$1" -type f ! -name index 2>/dev/null | wc -l; }

# Ends the game of process $1 and waits until it has gone.
end_game() {
    kill "$1"
    wait "$1" || true
}
