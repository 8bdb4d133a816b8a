#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# Usage: ./test.sh [release|debug|sanitize] [ctest arguments]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source cmake/prepare.sh

preset=release
if [[ ${1:-} =~ ^(release|debug|sanitize)$ ]]; then
    preset=$1
    shift
fi

install_missing_packages
build "$preset"
ctest --preset "$preset" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@"
