// The logic of the sort, the correlation and the summary statistics on generated files, timed the
// way bench/numpy_peer.py times pandas and numpy on the same files (bench/run_peers_bench.sh runs
// both side by side).
//   bench_peers generate DIR     writes sort-200000x5.txt, sort-20000x50.txt, corr-20000x10.txt,
//                                values-1000000.txt
//   bench_peers sort FILE        sort list, merge order and rearrangement on field 1
//   bench_peers correlate FILE   Pearson's r of every pair of fields (numbers read beforehand)
//   bench_peers summary FILE     text to number and the summary statistics of one field
// Each prints the median of seven runs in milliseconds.
#include "base/TextTable.h"
#include "query/SortOrder.h"
#include "tools/Correlation.h"
#include "tools/SummaryStatistics.h"

#if __has_include("tools/DecimalColumn.h")
#include "tools/DecimalColumn.h"
#define TABRIX_EXACT 1
#endif

#include <QLocale>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace tabrix;

namespace {

double medianMs(const std::function<void()>& prepare, const std::function<void()>& op, int runs = 7)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        op();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Tab-separated rows; the first row holds the field names.
std::vector<std::vector<std::string>> readRows(const std::string& path)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> row;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            row.push_back(line.substr(start, tab - start));
        row.push_back(line.substr(start));
        rows.push_back(std::move(row));
    }
    return rows;
}

void writeSort(const std::string& path, int records, int cols, unsigned seed)
{
    std::mt19937 rng(seed);
    static const char* words[] = {"alpha", "Beta", "gamma", "Delta", "epsilon", "zeta", "Eta", "theta"};
    std::ofstream out(path);
    out << "ID";
    for (int c = 1; c < cols; ++c)
        out << "\tF" << c;
    out << '\n';
    for (int r = 1; r <= records; ++r) {
        out << r * 10;
        std::string key = std::string(words[rng() % 8]) + " " + std::to_string(rng() % 5000);
        for (int c = 1; c < cols; ++c)
            out << '\t' << (c == 1 ? key : std::to_string(rng() % 100000));
        out << '\n';
    }
}

void writeNumbers(const std::string& path, int records, int cols, unsigned seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> value(100.0, 15.0);
    std::ofstream out(path);
    for (int c = 0; c < cols; ++c)
        out << (c ? "\t" : "") << "F" << c + 1;
    out << '\n';
    char buf[32];
    for (int r = 0; r < records; ++r) {
        for (int c = 0; c < cols; ++c) {
            std::snprintf(buf, sizeof buf, "%.2f", value(rng) + c + (c % 3 == 1 ? 0.5 * r / records : 0));
            out << (c ? "\t" : "") << buf;
        }
        out << '\n';
    }
}

// A field's values read from its texts, as the correlation window reads its cells.
DecimalColumn column(const std::vector<std::vector<std::string>>& rows, std::size_t c)
{
    const DecimalReader read;
    DecimalColumn out;
    for (std::size_t r = 1; r < rows.size(); ++r)
        out.push_back(*read(rows[r][c]));
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_peers generate DIR | sort FILE | correlate FILE | summary FILE\n");
        return 2;
    }
    const std::string what = argv[1], path = argv[2];
    if (what == "generate") {
        writeSort(path + "/sort-200000x5.txt", 200000, 5, 7);
        writeSort(path + "/sort-20000x50.txt", 20000, 50, 7);
        writeNumbers(path + "/corr-20000x10.txt", 20000, 10, 11);
        writeNumbers(path + "/values-1000000.txt", 1000000, 1, 13);
        return 0;
    }
    const auto rows = readRows(path);
    double ms = 0;
    if (what == "sort") {
        TextTable original(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                original(static_cast<int>(r), static_cast<int>(c)) = rows[r][c];
        TextTable t = original;
        // A table of its own, as the console's matrix is when nothing shares it.
        ms = medianMs(
            [&] {
                t = original;
                t(0, 0) = original(0, 0);
            },
            [&] { applyRecordOrder(t, mergeOrder(sortList(t, 1, false))); });
    } else if (what == "correlate") {
        // Read before the clock starts, as the peer's numbers are.
        std::vector<DecimalColumn> fields;
        for (std::size_t c = 0; c < rows[0].size(); ++c)
            fields.push_back(column(rows, c));
        CorrelationResult result;
        ms = medianMs([] {}, [&] { result = correlate(fields); });
        std::fprintf(stderr, "r(1,2) = %.17g\n", result.at(0, 1));
    } else if (what == "summary") {
        SummaryStatistics s;
        ms = medianMs([] {},
                      [&] {
                          const auto values = readNumericField(rows.size() - 1, [&](std::size_t i) {
                              return std::string_view(rows[i + 1][0]);
                          });
                          s = computeSummaryStatistics(*values);
                      });
        std::fprintf(stderr, "mean %.17g s %.17g\n", *s.mean, *s.standardDeviation);
    }
    std::printf("%.2f\n", ms);
    return 0;
}
