#!/usr/bin/python3
"""Peer for bench_files: times pandas on the same files.

    pandas_peer.py read FILE      read_csv(FILE, header=None, dtype=str)
    pandas_peer.py save OUT       to_csv of a 20000 x 50 frame of texts like the database file's

Prints the median of five runs in milliseconds and the peak memory of the process.
"""
import resource
import statistics
import sys
import time

import pandas as pd


def median_ms(op, runs=5):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        op()
        times.append(time.perf_counter() - start)
    return statistics.median(times) * 1000


def value(r, c):
    h = (r * 2654435761 + c * 40503) % 2**32
    kind = h % 4
    if kind == 0:
        return f"{h % 1000000}.{h % 1000}"
    if kind == 1:
        return f"-{h % 1000}.25"
    if kind == 2:
        return f"Item {h % 100000}"
    return str(h % 10000000)


def main():
    what, path = sys.argv[1], sys.argv[2]
    if what == "read":
        ms = median_ms(lambda: pd.read_csv(path, header=None, dtype=str))
    else:
        frame = pd.DataFrame([[value(r, c) for c in range(1, 51)] for r in range(1, 20001)],
                             index=[f"R{r}" for r in range(1, 20001)],
                             columns=[f"Field{c}" for c in range(1, 51)])
        ms = median_ms(lambda: frame.to_csv(path))
    peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024
    print(f"{ms:.1f} {peak:.1f}")


if __name__ == "__main__":
    main()
