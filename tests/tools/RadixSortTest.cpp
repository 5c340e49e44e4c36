/*
 * Tests that radixSort puts doubles in exactly the order std::sort gives, checked by comparing the
 * whole vector with a sorted copy. Input comes from a fixed-start generator, so every run sees the
 * same values.
 */
#include "tools/RadixSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace tabrix {
namespace {

// The same order as std::sort, over sizes on both sides of the switch to std::sort for short
// inputs: values from random bits over every exponent (subnormals and infinities among them),
// many equal values, both zeros, and inputs already in order or backwards.
TEST(RadixSort, OrdersAsStdSortDoes)
{
    // A 64-bit linear congruential step; unsigned arithmetic wraps modulo 2^64, and the fixed
    // start makes the sequence repeat from run to run.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    const auto next = [&] {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return state;
    };
    // Reinterprets 64 random bits as a double and draws again on NaN, since NaN never compares
    // equal and a vector holding one could not pass the equality check below.
    const auto anyDouble = [&] {
        double v = 0;
        do {
            const std::uint64_t bits = next();
            std::memcpy(&v, &bits, sizeof v);
        } while (std::isnan(v));
        return v;
    };
    struct Case {
        const char* name;
        std::size_t size;
        int kind;
    };
    const Case cases[] = {{"short", 100, 0},          {"long", 5000, 0},     {"few distinct", 3000, 1},
                          {"zeros and ends", 700, 2}, {"in order", 2000, 3}, {"backwards", 2000, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> values(c.size);
        for (double& v : values) {
            switch (c.kind) {
            // next() % 7 - 3.5 gives only seven values, -3.5 to 2.5, so long runs of equal keys
            // appear.
            case 1: v = static_cast<double>(next() % 7) - 3.5; break;
            case 2: {
                const double ends[] = {0.0,
                                       -0.0,
                                       std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity(),
                                       std::numeric_limits<double>::denorm_min(),
                                       -std::numeric_limits<double>::denorm_min(),
                                       std::numeric_limits<double>::max(),
                                       std::numeric_limits<double>::lowest(),
                                       1.0};
                v = ends[next() % std::size(ends)];
                break;
            }
            default: v = anyDouble();
            }
        }
        // Kinds 3 and 4 give radixSort the random values already sorted, ascending or backwards.
        if (c.kind == 3)
            std::sort(values.begin(), values.end());
        if (c.kind == 4)
            std::sort(values.begin(), values.end(), [](double a, double b) { return a > b; });
        std::vector<double> expected = values;
        std::sort(expected.begin(), expected.end());
        radixSort(values);
        ASSERT_EQ(values, expected);
        // std::sort and == both treat -0 and 0 as equal, so only this check shows that radixSort
        // puts every -0 before every 0.
        if (c.kind == 2) { // -0 before 0, not mixed
            const auto first = std::find(values.begin(), values.end(), 0.0);
            const auto last = std::find_if(first, values.end(), [](double v) { return v != 0; });
            EXPECT_TRUE(std::is_partitioned(first, last, [](double v) { return std::signbit(v); }));
        }
    }
}

} // namespace
} // namespace tabrix
