// Times of the query operations on large matrices: sort (list and merge), Find over a million
// cells with the only match in the last one, and a snapshot of a million cells.

#include "query/FindMatch.h"
#include "query/SnapshotReport.h"
#include "query/SortOrder.h"

#include <QLocale>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

using namespace tabrix;

namespace {

using Clock = std::chrono::steady_clock;

// Uses steady_clock, which never goes backwards, so changes to the system clock cannot skew a
// timing; returns the elapsed time in seconds as a fraction.
double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Records of random words (many repeats) in a text key field, numbers elsewhere.
TextTable randomMatrix(int records, int cols, unsigned seed)
{
    // The fixed seed builds the same matrix on every run, so timings from different runs compare
    // the same data.
    std::mt19937 rng(seed);
    static const char* words[] = {"alpha", "Beta", "gamma", "Delta", "epsilon", "zeta", "Eta", "theta"};
    // Row 0 holds the field names "F0" .. "F<cols-1>" and records take rows 1 .. records, hence
    // records + 1 rows.
    TextTable t(records + 1, cols);
    for (int c = 0; c < cols; ++c)
        t(0, c) = "F" + std::to_string(c);
    for (int r = 1; r <= records; ++r) {
        // Field 0 is the record identifier, ten times the record number: record 3 gets "30".
        t(r, 0) = std::to_string(r * 10);
        for (int c = 1; c < cols; ++c)
            t(r, c) = std::to_string(rng() % 100000);
        // Overwrites the number the loop just put in field 1 (so cols must be at least 2): 8 words
        // times 5000 numbers give at most 40,000 keys such as "gamma 123", so 200,000 records
        // repeat keys many times.
        t(r, 1) = std::string(words[rng() % 8]) + " " + std::to_string(rng() % 5000);
    }
    return t;
}

double timeSort(int records, int cols)
{
    TextTable t = randomMatrix(records, cols, 7);
    const auto start = Clock::now();
    // The timing covers building the sort list, merging it into a record order and applying that
    // order to t; building the matrix is outside it.
    applyRecordOrder(t, mergeOrder(sortList(t, 1, false)));
    const double s = secondsSince(start);
    std::printf("sort %6d x %2d on a text field:   %.3f s\n", records, cols, s);
    return s;
}

} // namespace

int main()
{
    // Fixes the default locale so the run does not depend on the machine's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    // This time is printed but not used in the ratio below.
    timeSort(20000, 50);
    const double small = timeSort(20000, 5);
    const double large = timeSort(200000, 5);
    // 200000 · log2(200000) / (20000 · log2(20000)) ≈ 200000 · 17.61 / (20000 · 14.29) ≈ 12.3.
    const double nlogn = (200000 * std::log2(200000.0)) / (20000 * std::log2(20000.0));
    std::printf("sort time ratio 200000 / 20000 records of 5 fields: %.1f (n log n predicts %.1f)\n",
                large / small, nlogn);

    {
        TextTable t(1000, 1000);
        for (int r = 0; r < 1000; ++r)
            for (int c = 0; c < 1000; ++c)
                t(r, c) = "cell " + std::to_string(r) + "," + std::to_string(c);
        // Every other cell reads "cell r,c", so this is the only candidate and the scan crosses
        // all 1,000,000 cells; it differs from the search text only in case.
        t(999, 999) = "Needle";
        const auto start = Clock::now();
        const FindResult found = findFirst(t, FindText(QStringLiteral("needle"), false));
        const double s = secondsSince(start);
        std::printf("Find over 1,000,000 cells, match in the last: %.3f s (found at %d,%d)\n", s,
                    found.found ? found.found->row : -1, found.found ? found.found->col : -1);
    }
    {
        // 19999 records plus the name row make 20000 rows.
        TextTable console = randomMatrix(19999, 50, 3); // 20000 x 50 = 1,000,000 cells
        const auto start = Clock::now();
        Matrix snapshot(1, 1);
        snapshot.assign(snapshotCells(console));
        paintStripes(snapshot, console.rows(), console.cols());
        const double s = secondsSince(start);
        std::printf("snapshot of %d cells with stripes: %.3f s\n", console.rows() * console.cols(), s);
    }
    return 0;
}
