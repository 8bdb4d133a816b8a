#!/usr/bin/env bash
# The soak: MATCHES whole matches in a row in one process, over every map, mode and side, each back to the main menu.
# It fails when a match does not end on its own, or when the resident memory after the last match is more than 5%
# above the figure after the fifth. One line a match gives its map, mode, side, length and resident memory.
# Usage: tools/soak/run.sh [MATCHES] [PRESET]   (defaults: 50 matches, release; "sanitize" looks for faults and leaks
# instead, as its allocator's quarantine makes the memory figures meaningless)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
source cmake/prepare.sh

matches=${1:-50}
preset=${2:-release}
build "$preset" talmorix-tests
TALMORIX_SOAK_MATCHES=$matches "build/$preset/bin/talmorix-tests" --gtest_filter='Soak.*'
