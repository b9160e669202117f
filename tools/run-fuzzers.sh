#!/usr/bin/env bash
# Runs every libFuzzer target in a build tree for a fixed time, each from its
# seed corpus under tests/fuzz/corpus/NAME. A crash fails the run.
set -euo pipefail
build=${1:?build folder}
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
shopt -s nullglob
found=0
for target in "$build"/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    found=1
    name=$(basename "$target")
    seeds="$root/tests/fuzz/corpus/${name#fuzz_}"
    work=$(mktemp -d)
    echo "-- $name for ${seconds}s"
    "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "$work" "$seeds" 2>&1 | tail -n 12
    rm -rf "$work"
done
if [ "$found" -eq 0 ]; then
    echo "no fuzz targets in $build"
fi
