#!/bin/sh
# Runs bench_files and the pandas peer on the same generated files and prints both side by side.
#   bench/run_files_bench.sh [BUILD_DIR]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
name=bench_files
peer="/usr/bin/python3 $here/pandas_peer.py"
. "$here/peer_setup.sh"

ours() { "$bench" "$@" | awk '{print $2, $(NF-7)}'; } # milliseconds, peak MB

row() { # name, our "ms peak", peer "ms peak"
    set -- "$1" $2 $3
    awk -v n="$1" -v o="$2" -v op="$3" -v p="$4" -v pp="$5" 'BEGIN {
        printf "%-13s %9.1f ms %7.1f MB   %9.1f ms %7.1f MB   %6.1fx\n", n, o, op, p, pp, p / o }'
}

echo "file sizes: $(du -h "$dir/db.txt" | cut -f1) db.txt (20000 x 50), $(du -h "$dir/ascii.txt" | cut -f1) ascii.txt (1999 x 49 commas), $(du -h "$dir/excel.csv" | cut -f1) excel.csv (2999 x 99 commas)"
echo "median of 5 runs; peak = process peak RSS; each case in its own process"
printf "%-13s %21s   %21s   %7s\n" "case" "Tabrix" "pandas 1.5" "speed-up"
row load-db "$(ours load-db "$dir/db.txt")" "$($peer read "$dir/db.txt")"
row save-db "$(ours save-db "$dir/db.txt" "$dir/out.txt")" "$($peer save "$dir/out.csv")"
row import-ascii "$(ours import-ascii "$dir/ascii.txt")" "$($peer read "$dir/ascii.txt")"
row import-excel "$(ours import-excel "$dir/excel.csv")" "$($peer read "$dir/excel.csv")"
echo "access (no peer): $("$bench" access "${TABRIX_FIXTURES:-$here/../../shared/fixtures}/nwind.mdb")"
