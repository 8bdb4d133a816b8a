#!/usr/bin/env bash
# Runs clang-tidy with the project's checks over every C++ source, or over the files given, and fails on any finding.
# The checks read the compile commands of a clang configuration of their own (build/tidy), which is never built.
# Usage: tools/tidy.sh [FILE...]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source cmake/prepare.sh

install_missing_packages
cmake --preset tidy >/dev/null
if (($#)); then
    files=("$@")
else
    mapfile -t files < <(find src tools tests -name '*.cpp' | sort)
fi
printf '%s\n' "${files[@]}" | xargs -P "${CTEST_PARALLEL_LEVEL:-$(nproc)}" -n 8 clang-tidy -p build/tidy --quiet
