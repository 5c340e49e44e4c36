#!/usr/bin/python3
"""Writes the statistical tables the analysis tools read from drive C.

    scripts/make-stat-tables.py [FOLDER]    (default: data/drive-c/VORN/Text)

TMDB95.txt, TMDB99.txt: upper .05 and .01 points of the studentized range for the within-groups
degrees of freedom 5 to 26 (rows) and 2 to 11 means (columns).
P9599MDB.txt: two-sided critical values of |r| at .05 and .01 for the degrees of freedom 1 to 100,
then 120, 150, 200, 300, 500 and 1000.

Layout of each file (items separated by commas or line ends): the number of rows R and of
columns C, the R row labels, the C column labels, then the R x C values row by row; four
decimals. Needs python3-scipy; it is run by hand when the tables change, never by the build.
"""
import math
import os
import sys

from scipy import stats


def write_table(path, row_labels, column_labels, rows):
    lines = [f"{len(row_labels)},{len(column_labels)}"]
    lines += [str(label) for label in row_labels]
    lines.append(",".join(column_labels))
    lines += [",".join(f"{value:.4f}" for value in row) for row in rows]
    with open(path, "w", newline="") as f:
        f.write("\r\n".join(lines) + "\r\n")


def studentized_range_table(upper):
    dfs = range(5, 27)
    means = range(2, 12)
    rows = [[stats.studentized_range.ppf(1 - upper, k, df) for k in means] for df in dfs]
    return list(dfs), [str(k) for k in means], rows


def critical_r(upper, df):
    t = stats.t.ppf(1 - upper / 2, df)
    return t / math.sqrt(df + t * t)


def correlation_table():
    dfs = list(range(1, 101)) + [120, 150, 200, 300, 500, 1000]
    rows = [[critical_r(0.05, df), critical_r(0.01, df)] for df in dfs]
    return dfs, [".05", ".01"], rows


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "data", "drive-c", "VORN", "Text")
    write_table(os.path.join(folder, "TMDB95.txt"), *studentized_range_table(0.05))
    write_table(os.path.join(folder, "TMDB99.txt"), *studentized_range_table(0.01))
    write_table(os.path.join(folder, "P9599MDB.txt"), *correlation_table())


if __name__ == "__main__":
    main()
