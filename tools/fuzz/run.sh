#!/usr/bin/env bash
# Fuzzes everything that reads stored data, in a clang build of its own beside the ordinary one.
# Usage: tools/fuzz/run.sh [SECONDS]   (600 by default). Findings land in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
seconds=${1:-600}

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DTALMORIX_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" >&2
cmake --build build/fuzz --target talmorix-fuzz-save >&2

mkdir -p build/fuzz/corpus build/fuzz/findings
cp tools/fuzz/seeds/* build/fuzz/corpus/ 2>/dev/null || true
build/fuzz/bin/talmorix-fuzz-save -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix=build/fuzz/findings/ build/fuzz/corpus
