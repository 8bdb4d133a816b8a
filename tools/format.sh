#!/usr/bin/env bash
# Formats every C++ file in place. With --check it changes nothing, and fails if a file is not formatted.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 32 -P "$(nproc)" clang-format "${mode[@]}"
