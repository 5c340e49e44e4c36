#!/bin/sh
# Runs bench_peers and the pandas/numpy peer on the same generated files, side by side.
#   bench/run_peers_bench.sh [BUILD_DIR]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
name=bench_peers
peer="/usr/bin/python3 $here/numpy_peer.py"
. "$here/peer_setup.sh"

row() { # case, what, file, peer name
    ours=$("$bench" "$2" "$dir/$3" 2>/dev/null)
    theirs=$($peer "$2" "$dir/$3")
    awk -v n="$1" -v o="$ours" -v p="$theirs" -v pn="$4" 'BEGIN {
        printf "%-28s %9.2f ms   %-22s %9.2f ms   %5.2fx\n", n, o, pn, p, o / p }'
}

echo "median of 7 runs; ratio = Tabrix / peer (below 1: Tabrix faster)"
row "sort 200000 x 5 on a field" sort sort-200000x5.txt "pandas sort_values"
row "sort 20000 x 50 on a field" sort sort-20000x50.txt "pandas sort_values"
row "correlation 10 x 20000" correlate corr-20000x10.txt "numpy.corrcoef"
row "summary of 1000000 texts" summary values-1000000.txt "numpy (same steps)"
