/*
 * Checks primesAfter, which lists a given count of consecutive primes above a start value, and
 * checkPrimeTable, which reads the set count, the number per set and the start from text boxes and
 * tests them against the sheet's rows and columns. A good check carries a request holding whole
 * numbers; any failed check carries none.
 */
#include "tools/PrimeTable.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace tabrix {
namespace {

// Expected primes from a plain trial-division loop in Python.
TEST(PrimeTable, ConsecutivePrimesAboveTheStart)
{
    struct Case {
        std::int64_t start;
        std::vector<std::uint64_t> expected;
    };
    // Starts at or below 1, negative ones included, begin from 2, while a prime start such as 2 or
    // 999983 is itself left out.
    const Case cases[] = {
        {1, {2, 3, 5, 7, 11, 13}},
        {-7, {2, 3}},
        {2, {3, 5}},
        {10, {11, 13, 17, 19}},
        {20, {23, 29, 31, 37}},
        {999983, {1000003, 1000033, 1000037}},
        {1000000000000, {1000000000039, 1000000000061}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(primesAfter(c.start, c.expected.size()), c.expected) << c.start;
    EXPECT_TRUE(primesAfter(5, 0).empty());
}

// 300000 is the largest total the checks below accept (300 sets of 1000), so this is the biggest
// table a request can ask for.
TEST(PrimeTable, ThreeHundredThousandPrimes)
{
    // The 300000th prime is 4256233 (sieve of Eratosthenes in Python).
    const auto primes = primesAfter(1, 300000);
    ASSERT_EQ(primes.size(), 300000u);
    EXPECT_EQ(primes.back(), 4256233u);
}

TEST(PrimeTable, BoxesAreCheckedFirst)
{
    QLocale::setDefault(QLocale::c());
    struct Case {
        const char* sets;
        const char* number;
        const char* start;
        int rows, cols;
        PrimeTableError error;
    };
    // Sets must fit the rows and the number per set the columns, so 3 sets on 2 rows or 4 numbers
    // on 3 columns give InputError; sets times number above 300000 gives TooMany, as 301 x 1000
    // shows.
    const Case cases[] = {
        {"300", "1000", "1", 300, 1000, PrimeTableError::None},
        {"301", "1000", "1", 400, 1000, PrimeTableError::TooMany},
        {"300001", "1", "1", 400000, 10, PrimeTableError::TooMany},
        {"2", "3", "1", 2, 3, PrimeTableError::None},
        {"3", "3", "1", 2, 3, PrimeTableError::InputError},
        {"2", "4", "1", 2, 3, PrimeTableError::InputError},
        {"x", "3", "1", 10, 10, PrimeTableError::InputError},
        {"2", "", "1", 10, 10, PrimeTableError::InputError},
        {"2", "3", "one", 10, 10, PrimeTableError::InputError},
        {"-1", "3", "1", 10, 10, PrimeTableError::InputError},
        {"2", "3", "1e16", 10, 10, PrimeTableError::InputError},
        {"0", "3", "1", 10, 10, PrimeTableError::None},
    };
    for (const Case& c : cases) {
        const PrimeTableCheck check =
            checkPrimeTable(QString::fromLatin1(c.sets), QString::fromLatin1(c.number),
                            QString::fromLatin1(c.start), c.rows, c.cols);
        EXPECT_EQ(check.error, c.error) << c.sets << " x " << c.number << " from " << c.start;
        EXPECT_EQ(check.request.has_value(), c.error == PrimeTableError::None) << c.sets;
    }
    // Fractional box values are cut to whole numbers: 2.7 sets gives 2, and a start of 10.9 gives
    // 10.
    const auto check = checkPrimeTable("2.7", "3.2", "10.9", 10, 10);
    ASSERT_TRUE(check.request);
    EXPECT_EQ(check.request->sets, 2);
    EXPECT_EQ(check.request->number, 3);
    EXPECT_EQ(check.request->start, 10);
}

} // namespace
} // namespace tabrix
