#pragma once

#include "tools/ToolData.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tabrix {

struct PrimeTableRequest {
    int sets = 0;
    int number = 0;
    std::int64_t start = 0; // the primes listed are those greater than this
};

inline constexpr long long kMostPrimes = 300000;

enum class PrimeTableError {
    None,
    InputError, // a box without a number, a negative count, or a table larger than the grid
    TooMany,    // more than 300000 primes asked for
};

struct PrimeTableCheck {
    std::optional<PrimeTableRequest> request;
    PrimeTableError error = PrimeTableError::None;
};

// Checks the boxes before anything is written: numbers in all three (fractions dropped), counts
// not negative, at most 300000 primes, rows within the grid's rows and entries within its
// columns. Starting numbers up to 10^15 are taken.
PrimeTableCheck checkPrimeTable(const QString& sets, const QString& number, const QString& start,
                                int gridRows, int gridCols);

// The first count primes greater than start (2 first when start is below 2).
std::vector<std::uint64_t> primesAfter(std::int64_t start, std::size_t count);

// A whole run of the tool: the boxes checked, then the primes found.
struct PrimeTableRun {
    int perRow = 0;
    std::vector<std::uint64_t> primes;
    // Bad input, too many primes, or the sieve failing: nothing is to be written.
    std::optional<ToolFailure> failure;
};
PrimeTableRun runPrimeTable(const QString& sets, const QString& number, const QString& start, int gridRows,
                            int gridCols);

} // namespace tabrix
