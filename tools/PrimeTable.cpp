/*
 * Turns the three text boxes of the prime-table tool into a list of primes. checkPrimeTable reads
 * and bounds the boxes, primesAfter asks the primesieve library for the primes, and runPrimeTable
 * runs the two in that order and turns each way of failing into a ToolFailure. The checks run in a
 * fixed order, so a request for too many primes is reported as such even when it also overflows
 * the grid.
 */
#include "tools/PrimeTable.h"

#include "base/NumberFormat.h"
#include "tools/RandomSets.h"

#include <primesieve.hpp>

#include <cmath>
#include <exception>

namespace tabrix {

namespace {

// Starting numbers stay below 2^53, where a double still holds every whole number, so the cast to
// int64 in the request is exact.
constexpr double kLargestStart = 1e15;

// Gives nothing for text that is not a number or whose magnitude passes largest; otherwise gives
// the floor, so -2.5 becomes -3, not -2.
std::optional<double> wholePart(const QString& text, double largest)
{
    const auto v = parseNumber(text);
    if (!v || std::fabs(*v) > largest)
        return std::nullopt;
    return std::floor(*v);
}

} // namespace

PrimeTableCheck checkPrimeTable(const QString& sets, const QString& number, const QString& start,
                                int gridRows, int gridCols)
{
    PrimeTableCheck check;
    check.error = PrimeTableError::InputError;
    // Counts are bounded at 1e9 each so the product below stays finite.
    const auto s = wholePart(sets, 1e9);
    const auto n = wholePart(number, 1e9);
    const auto from = wholePart(start, kLargestStart);
    if (!s || !n || !from || *s < 0 || *n < 0)
        return check;
    // This is checked before the grid, so 1000 sets of 400 (400000 primes) report TooMany even
    // when the grid is smaller.
    if (*s * *n > static_cast<double>(kMostPrimes)) {
        check.error = PrimeTableError::TooMany;
        return check;
    }
    // InputError is still set from above, so a table beyond the grid fails the same way as a
    // missing number.
    if (*s > gridRows || *n > gridCols)
        return check;
    check.error = PrimeTableError::None;
    check.request =
        PrimeTableRequest{static_cast<int>(*s), static_cast<int>(*n), static_cast<std::int64_t>(*from)};
    return check;
}

std::vector<std::uint64_t> primesAfter(std::int64_t start, std::size_t count)
{
    std::vector<std::uint64_t> primes;
    if (count == 0)
        return primes;
    primes.reserve(count);
    // start itself is excluded: start 10 begins the search at 11. Any start below 2, negative ones
    // included, begins at 2, so the cast to unsigned never sees a negative value.
    const std::uint64_t first = start < 2 ? 2 : static_cast<std::uint64_t>(start) + 1;
    primesieve::generate_n_primes(count, first, &primes);
    return primes;
}

PrimeTableRun runPrimeTable(const QString& sets, const QString& number, const QString& start, int gridRows,
                            int gridCols)
{
    PrimeTableRun run;
    const PrimeTableCheck check = checkPrimeTable(sets, number, start, gridRows, gridCols);
    if (check.error == PrimeTableError::TooMany) {
        run.failure = ToolFailure{{QStringLiteral(" Requested number of primes exceeds 300000"),
                                   QStringLiteral("more than %1 primes asked for").arg(kMostPrimes)},
                                  QStringLiteral("Too many Primes")};
        return run;
    }
    if (!check.request) {
        run.failure =
            randomTableInputError(QStringLiteral("a box without a number, or a table beyond the grid"));
        return run;
    }
    // perRow tells the caller how many primes make one row of the written table.
    run.perRow = check.request->number;
    const auto count =
        static_cast<std::size_t>(check.request->sets) * static_cast<std::size_t>(check.request->number);
    // The sieve reports its own failures by exception, and memory can run out.
    try {
        run.primes = primesAfter(check.request->start, count);
    } catch (const std::exception& e) {
        // The sieve's own message becomes the reason shown.
        run.failure = randomTableInputError(QString::fromLocal8Bit(e.what()));
    }
    return run;
}

} // namespace tabrix
