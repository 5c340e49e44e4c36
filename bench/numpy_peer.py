#!/usr/bin/python3
"""Peer for bench_peers: times pandas and numpy on the same files.

    numpy_peer.py sort FILE        DataFrame.sort_values on field F1, kind="stable", key=str.lower
    numpy_peer.py correlate FILE   numpy.corrcoef of the fields (numbers read beforehand)
    numpy_peer.py summary FILE     text to number, mean, s, moments, sort, median, min, max

Prints the median of seven runs in milliseconds.
"""
import sys

import numpy as np
import pandas as pd

from pandas_peer import median_ms


def summary(texts):
    x = np.array(texts).astype(float)
    m = x.mean()
    s = x.std(ddof=1)
    d = x - m
    (d ** 3).mean(), (d ** 4).mean(), np.log(x).mean(), (1 / x).mean()
    xs = np.sort(x)
    return m, s, np.median(xs), xs[0], xs[-1]


def main():
    what, path = sys.argv[1], sys.argv[2]
    if what == "sort":
        frame = pd.read_csv(path, sep="\t", dtype=str, keep_default_na=False)
        ms = median_ms(lambda: frame.sort_values(by="F1", kind="stable", key=lambda s: s.str.lower()), 7)
    elif what == "correlate":
        a = np.loadtxt(path, skiprows=1, delimiter="\t").T.copy()
        ms = median_ms(lambda: np.corrcoef(a), 7)
    else:
        with open(path) as f:
            texts = f.read().split("\n")[1:-1]
        ms = median_ms(lambda: summary(texts), 7)
    print(f"{ms:.2f}")


if __name__ == "__main__":
    main()
