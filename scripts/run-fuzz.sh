#!/usr/bin/env bash
# run-fuzz.sh FUZZ_BINARY_DIR CORPUS_DIR SECONDS: runs every fuzz target for SECONDS from its
# corpus (CORPUS_DIR/NAME, only read) and prints how many inputs each tried. Fails on the first
# target that finds a crash, a hang or a leak; the input is left in the current folder.
set -euo pipefail
bin_dir=$1
corpus_dir=$2
seconds=${3:-30}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
for target in "$bin_dir"/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    name=$(basename "$target")
    mkdir -p "$scratch/$name"
    log="$scratch/$name.log"
    if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        "$scratch/$name" "$corpus_dir/$name" >"$log" 2>&1; then
        runs=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 runs in \2 s/p' "$log" | tail -1)
        echo "$name: ${runs:-finished}"
    else
        echo "$name: FAILED"
        tail -40 "$log"
        status=1
    fi
done
exit $status
