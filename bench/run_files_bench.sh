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

echo "file sizes: $(du -h "$dir/db.txt" | cut -f1) db.txt (20000 x 50), $(du -h "$dir/ascii.txt" | cut -f1) ascii.txt (1999 x 49 commas), $(du -h "$dir/excel.csv" | cut -f1) excel.csv (2999 x 99 commas), $(du -h "$dir/big.csv" | cut -f1) big.csv (1,000,000 lines x 20 fields)"
echo "median of 5 runs; peak = process peak RSS; each case in its own process"
printf "%-13s %21s   %21s   %7s\n" "case" "Tabrix" "pandas 1.5" "speed-up"
row load-db "$(ours load-db "$dir/db.txt")" "$($peer read "$dir/db.txt")"
row save-db "$(ours save-db "$dir/db.txt" "$dir/out.txt")" "$($peer save "$dir/out.csv")"
row import-ascii "$(ours import-ascii "$dir/ascii.txt")" "$($peer read "$dir/ascii.txt")"
row import-excel "$(ours import-excel "$dir/excel.csv")" "$($peer read "$dir/excel.csv")"
"$bench" import-csv "$dir/big.csv" >"$dir/ours.txt"
$peer read "$dir/big.csv" >"$dir/peer.txt"
row import-csv "$(awk '{print $2, $(NF-7)}' "$dir/ours.txt")" "$(cat "$dir/peer.txt")"
echo "access (no peer): $("$bench" access "${TABRIX_FIXTURES:-$here/../../shared/fixtures}/nwind.mdb")"
# The EXCEL-csv import of 1,000,000 x 20 (read, prepare and commit into a console document, as the
# chooser does) against the goal: at most half of pandas' read_csv(dtype=str) time, and at most
# 40 MB of memory per million cells above what the process held before.
awk -v cells=20 'NR == FNR { ms = $2; peak = $(NF-7); before = $(NF-5); sub(/^\(/, "", before); next }
    { p = $1; r = ms / p
      printf "import-csv 1M x 20: %.1f ms against pandas %.1f ms: %.2fx its time (goal at most 0.5x: %s); " \
             "%.1f MB per million cells above the %.1f MB before (goal at most 40: %s)\n",
             ms, p, r, r <= 0.5 ? "met" : "NOT met", (peak - before) / cells, before,
             (peak - before) / cells <= 40 ? "met" : "NOT met" }' "$dir/ours.txt" "$dir/peer.txt"
