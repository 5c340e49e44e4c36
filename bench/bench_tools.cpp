// Times the analysis tools on large inputs:
//   - summary statistics of a 1,000,000-value field read from the matrix's texts, modes list built;
//   - 300,000 primes written into a 300 x 1000 matrix as text, beside the `primesieve` command
//     printing the same primes (checked equal);
//   - PassKey tables from the system's cryptographic generator.
#include "base/Matrix.h"
#include "tools/PassKey.h"
#include "tools/PrimeTable.h"
#include "tools/SummaryStatistics.h"

#include <QLocale>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

using namespace tabrix;

namespace {

using Clock = std::chrono::steady_clock;

// Same as a seconds timer but in milliseconds, from the steady clock.
double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs f repeats times and returns the fastest run; best starts at 1e300 so the first run always
// replaces it, and with zero repeats 1e300 comes back.
template <typename F> double bestOf(int repeats, F&& f)
{
    double best = 1e300;
    for (int i = 0; i < repeats; ++i) {
        const auto t = Clock::now();
        f();
        best = std::min(best, msSince(t));
    }
    return best;
}

// distinct: how many different values the field holds, at most.
void summaryStatistics(unsigned distinct)
{
    constexpr int kValues = 1000000;
    // Row 0 and column 0 stay empty; values fill rows 1 .. kValues of column 1.
    Matrix matrix(kValues + 1, 2);
    unsigned h = 12345;
    for (int r = 1; r <= kValues; ++r) {
        // A linear congruential step; the shift drops the low bits before the modulus.
        h = h * 1103515245u + 12345u;
        // Amounts with two decimals.
        const unsigned v = (h >> 8) % distinct;
        // The part after the point is 10 + v % 90, always two digits: v = 12345 gives "123." + (10
        // + 15) = "123.25". Different v can give the same text (0 and 90 both give "0.10"), so
        // distinct is only an upper bound.
        matrix.setCell(r, 1, std::to_string(v / 100) + "." + std::to_string(10 + v % 90));
    }
    std::size_t modes = 0;
    double readMs = 0, computeMs = 0, modesMs = 0;
    // Processor time too: on a machine shared with other work the wall clock says little.
    const std::clock_t cpuStart = std::clock();
    const double total = bestOf(3, [&] {
        auto t = Clock::now();
        // Value i comes from row i + 1, since row 0 holds no value.
        const auto values = tabrix::readNumericField(kValues, [&](std::size_t i) {
            return std::string_view(matrix.cell(static_cast<int>(i) + 1, 1));
        });
        // These split times are overwritten on each run, so they come from the last run and need
        // not add up to total.
        readMs = msSince(t);
        t = Clock::now();
        const tabrix::SummaryStatistics s = tabrix::computeSummaryStatistics(*values);
        computeMs = msSince(t);
        t = Clock::now();
        const tabrix::ModesList list(s.sorted);
        modesMs = msSince(t);
        modes = list.size();
    });
    const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC / 3;
    std::printf(
        "summary statistics, 1,000,000 values (up to %u distinct): %.1f ms (read %.1f, statistics %.1f, "
        "modes list %.1f; %zu entries); processor time %.1f ms a run\n",
        distinct, total, readMs, computeMs, modesMs, modes, cpuMs);
}

// Reads one number per line from primesieve's output; if popen fails it returns an empty vector
// and leaves *ms unchanged.
std::vector<std::uint64_t> commandPrimes(double* ms)
{
    std::vector<std::uint64_t> primes;
    primes.reserve(300000);
    const auto t = Clock::now();
    // stderr goes to /dev/null, so a missing command prints nothing and simply yields no primes.
    FILE* pipe = popen("primesieve 2 4256233 --print --threads=1 2>/dev/null", "r");
    if (!pipe)
        return primes;
    char line[64];
    while (std::fgets(line, sizeof line, pipe))
        primes.push_back(std::strtoull(line, nullptr, 10));
    pclose(pipe);
    *ms = msSince(t);
    return primes;
}

void primes()
{
    std::vector<std::uint64_t> ours;
    Matrix matrix(300, 1000);
    const double generateMs = bestOf(5, [&] { ours = tabrix::primesAfter(1, 300000); });
    const double writeMs = bestOf(5, [&] {
        Matrix::Batch batch(matrix);
        // Clearing first makes each repeat write into an emptied matrix.
        matrix.clear();
        for (std::size_t i = 0; i < ours.size(); ++i)
            matrix.setCell(static_cast<int>(i / 1000), static_cast<int>(i % 1000), std::to_string(ours[i]));
    });
    double commandMs = 1e300;
    std::vector<std::uint64_t> theirs;
    for (int i = 0; i < 5; ++i) {
        double ms = 0;
        theirs = commandPrimes(&ms);
        commandMs = std::min(commandMs, ms);
    }
    // Empty output, whether the command is missing or printed nothing, skips the comparison.
    if (theirs.empty()) {
        std::printf(
            "300,000 primes: generated %.1f ms, written into the matrix %.1f ms (the primesieve command "
            "is not installed)\n",
            generateMs, writeMs);
        return;
    }
    std::printf("300,000 primes: generated %.1f ms, written into the matrix %.1f ms, total %.1f ms\n",
                generateMs, writeMs, generateMs + writeMs);
    std::printf(
        "  `primesieve 2 4256233 --print` (one thread, read through a pipe): %.1f ms; same primes: %s; "
        "ours/command: %.2f\n",
        commandMs, theirs == ours ? "yes" : "NO", (generateMs + writeMs) / commandMs);
}

void passKey()
{
    for (const auto& [optionValue, widthValue] : {std::pair{5, 8}, std::pair{9, 64}}) {
        // Plain copies: a lambda may not capture a structured binding in every compiler.
        const int option = optionValue;
        const int width = widthValue;
        const double ms = bestOf(5, [&] { (void)tabrix::generatePassKeyTable(option, width); });
        // The result is discarded; only the time counts.
        std::printf("PassKey table, option %d, width %d (372 passwords): %.1f ms\n", option, width, ms);
    }
}

} // namespace

int main()
{
    // The C locale keeps number texts independent of the machine's settings.
    QLocale::setDefault(QLocale::c());
    summaryStatistics(10000);
    // With 100,000,000 possible values, nearly all 1,000,000 values differ, against at most 10,000
    // in the first run.
    summaryStatistics(100000000);
    primes();
    passKey();
}
