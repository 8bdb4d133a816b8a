#!/usr/bin/env bash
# The long monkey: every seed plays MINUTES of game time of random touches from a new and from a rich save, under the
# address, undefined-behaviour and leak checks. A seed fails on a crash, a sanitizer report, a logged error, a wallet
# below zero or a screen that its own controls do not lead back to the main menu from; its log is kept in the report
# folder, and beside it the screens it met with the taps that led back from each.
# Usage: tools/monkey/run.sh [SEEDS] [MINUTES] [REPORT_FOLDER]   (SEEDS is a count from 1 or a range such as 7-20;
# defaults: 20 seeds, 20 minutes)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
source cmake/prepare.sh

seeds=${1:-20}
minutes=${2:-20}
report=${3:-build/monkey}
build sanitize talmorix-tests
# The maps are played with their baked light, as the game ships them.
build sanitize baked-maps
mkdir -p "$report"

run_seed() {
    local seed=$1 log="$report/seed-$1.log"
    if TALMORIX_MONKEY_SEED=$seed TALMORIX_MONKEY_MINUTES=$minutes \
        ASAN_OPTIONS="${ASAN_OPTIONS:-}:halt_on_error=1" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}:halt_on_error=1:print_stacktrace=1" \
        build/sanitize/bin/talmorix-tests --gtest_filter='Saves/Monkey.*' --gtest_output="xml:$report/seed-$1.xml" \
        >"$log" 2>&1 &&
        ! grep -qE "runtime error:|AddressSanitizer|LeakSanitizer" "$log"; then
        echo "seed $seed: passed"
    else
        echo "seed $seed: FAILED, see $log"
        return 1
    fi
}
export -f run_seed
export report minutes

failed=0
first=1 last=$seeds
[[ $seeds == *-* ]] && first=${seeds%-*} last=${seeds#*-}
seq "$first" "$last" | xargs -P "${CTEST_PARALLEL_LEVEL:-3}" -I{} bash -c 'run_seed {}' || failed=1
exit $failed
