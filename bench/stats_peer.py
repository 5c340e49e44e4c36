#!/usr/bin/python3
"""numpy doing what the summary statistics window does with a field of 1,000,000 values: the
cells' texts to numbers, the describing figures (mean, variance, moments, extremes, median),
the sorted copy and the counts of equal values. The values are those of bench_tool_windows
(the same generator). Prints "sumstat <ms> ms", the median of five runs, in processor time, so
that other work on the machine does not count."""
import sys
import time

import numpy as np

RECORDS = 1_000_000


def texts():
    out = []
    h = 12345
    for _ in range(RECORDS):
        h = (h * 1103515245 + 12345) & 0xFFFFFFFF
        out.append("%.2f" % ((h % 10000000) / 100.0 + 100000.0))
    return out


def summary(cells):
    x = np.array(cells, dtype=np.float64)          # text to number
    n = x.size
    mean = x.mean()
    d = x - mean
    s2 = (d * d).sum() / (n - 1)
    m3 = (d ** 3).sum() / n
    m4 = (d ** 4).sum() / n
    geometric = np.exp(np.log(x).mean()) if (x > 0).all() else None
    harmonic = n / (1.0 / x).sum()
    ordered = np.sort(x)                           # the sorted copy
    median = np.median(ordered)
    values, counts = np.unique(ordered, return_counts=True)  # the modes
    return mean, s2, m3, m4, geometric, harmonic, median, ordered[0], ordered[-1], values, counts


def main():
    cells = texts()
    times = []
    for _ in range(5):
        start = time.process_time()
        summary(cells)
        times.append((time.process_time() - start) * 1000)
    times.sort()
    print("sumstat %.1f ms" % times[len(times) // 2])
    return 0


if __name__ == "__main__":
    sys.exit(main())
