#!/bin/sh
# Runs bench_tool_windows and the numpy peer on the same 1,000,000 values and prints both side by
# side, in processor time.
#   bench/run_tool_windows_bench.sh [BUILD_DIR]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
bench=$build/bench/bench_tool_windows
[ -x "$bench" ] || { echo "build bench_tool_windows first: cmake --build $build --target bench_tool_windows" >&2; exit 1; }

ours=$("$bench" sumstat)
peer=$(/usr/bin/python3 "$here/stats_peer.py")
echo "summary statistics of 1,000,000 values, median of 5 runs (processor time)"
echo "  Tabrix, through the window: $ours"
echo "  numpy, the same steps:      $peer"
echo "$ours $peer" | awk '{ printf "  Tabrix / numpy: %.2fx\n", $2 / $(NF-1) }'
echo "forecaster over 1,000,000 records, through the window (no peer)"
echo "  $("$bench" forecast)"
