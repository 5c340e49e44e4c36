#include "tools/PrimeTable.h"

#include "base/NumberFormat.h"

#include <primesieve.hpp>

#include <cmath>

namespace tabrix {

namespace {

constexpr double kLargestStart = 1e15;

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
    const auto s = wholePart(sets, 1e9);
    const auto n = wholePart(number, 1e9);
    const auto from = wholePart(start, kLargestStart);
    if (!s || !n || !from || *s < 0 || *n < 0)
        return check;
    if (*s * *n > static_cast<double>(kMostPrimes)) {
        check.error = PrimeTableError::TooMany;
        return check;
    }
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
    const std::uint64_t first = start < 2 ? 2 : static_cast<std::uint64_t>(start) + 1;
    primesieve::generate_n_primes(count, first, &primes);
    return primes;
}

} // namespace tabrix
