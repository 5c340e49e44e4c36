// Expected values are worked by hand from the smoothing equations (noted per case), except where
// a case names another source.
#include "tools/BrownSmoothing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tabrix {
namespace {

std::vector<std::optional<double>> series(std::initializer_list<double> values)
{
    return {values.begin(), values.end()};
}

TEST(BrownSmoothing, LinearSeriesIsFollowedExactly)
{
    // 10, 12, 14: C = 0, B = 2, A = 8, so every forecast is exact and the errors stay 0.
    const SmoothingResult r = smoothBrown({series({10, 12, 14}), 0, 0, 0, 0.3});
    ASSERT_EQ(r.failure, SmoothingFailure::None);
    ASSERT_EQ(r.periods.size(), 3u);
    for (std::size_t t = 0; t < 3; ++t) {
        EXPECT_DOUBLE_EQ(r.periods[t].smoothed, 10.0 + 2.0 * t);
        EXPECT_DOUBLE_EQ(r.periods[t].difference, 0.0);
        EXPECT_DOUBLE_EQ(*r.periods[t].percent, 0.0);
    }
    EXPECT_DOUBLE_EQ(r.averageObserved, 12.0);
    EXPECT_DOUBLE_EQ(r.averageSmoothed, 12.0);
    EXPECT_DOUBLE_EQ(r.averageDifference, 0.0);
    EXPECT_DOUBLE_EQ(r.averagePercent, 0.0);
    EXPECT_DOUBLE_EQ(r.mad, 0.0);
    EXPECT_DOUBLE_EQ(r.mse, 0.0);
    EXPECT_DOUBLE_EQ(r.finalA, 14.0);
    EXPECT_DOUBLE_EQ(r.finalB, 2.0);
    EXPECT_DOUBLE_EQ(r.finalC, 0.0);
    ASSERT_EQ(r.future.size(), 2u);
    EXPECT_DOUBLE_EQ(r.future[0], 16.0);
    EXPECT_DOUBLE_EQ(r.future[1], 18.0);
}

TEST(BrownSmoothing, SquaresAreFollowedForAnyAlpha)
{
    // 1, 4, 9, 16: C = 1 - 8 + 9 = 2, B = 3 - 3 = 0, A = 1 - 0 - 1 = 0; t^2 is the model itself.
    for (double alpha : {0.001, 0.3, 0.5, 0.999}) {
        SCOPED_TRACE(alpha);
        const SmoothingResult r = smoothBrown({series({1, 4, 9, 16}), 0, 0, 0, alpha});
        ASSERT_EQ(r.failure, SmoothingFailure::None);
        for (std::size_t t = 0; t < 4; ++t)
            EXPECT_DOUBLE_EQ(r.periods[t].smoothed, double((t + 1) * (t + 1)));
        EXPECT_DOUBLE_EQ(r.finalA, 16.0);
        EXPECT_DOUBLE_EQ(r.finalB, 8.0);
        EXPECT_DOUBLE_EQ(r.finalC, 2.0);
        ASSERT_EQ(r.future.size(), 3u);
        EXPECT_DOUBLE_EQ(r.future[0], 25.0);
        EXPECT_DOUBLE_EQ(r.future[1], 36.0);
        EXPECT_DOUBLE_EQ(r.future[2], 49.0);
    }
}

TEST(BrownSmoothing, ErrorCorrectionOfOnePeriod)
{
    // Entered A = 10, B = C = 0, alpha = 0.5, series 12, 12. By hand:
    // (1 - alpha)^3 = 0.125, 1.5 alpha^2 (2 - alpha) = 0.5625, alpha^3 = 0.125.
    // t=1: S = 10, d = -2, A = 12 + 0.125*-2 = 11.75, B = 0 - 0.5625*-2 = 1.125, C = 0.25
    // t=2: S = 11.75 + 1.125 + 0.125 = 13, d = 1.
    const SmoothingResult r = smoothBrown({series({12, 12}), 10, 0, 0, 0.5});
    ASSERT_EQ(r.failure, SmoothingFailure::None);
    EXPECT_DOUBLE_EQ(r.periods[0].smoothed, 10.0);
    EXPECT_DOUBLE_EQ(r.periods[0].difference, 2.0);
    EXPECT_NEAR(*r.periods[0].percent, 16.666666666666668, 1e-12);
    EXPECT_DOUBLE_EQ(r.periods[1].smoothed, 13.0);
    EXPECT_DOUBLE_EQ(r.periods[1].difference, -1.0);
    // Averages over the values as shown: (16.67 - 8.33) / 2; MAD (2 + 1) / 2; MSE (4 + 1) / 2.
    EXPECT_DOUBLE_EQ(r.averagePercent, (16.67 - 8.33) / 2);
    EXPECT_DOUBLE_EQ(r.mad, 1.5);
    EXPECT_DOUBLE_EQ(r.mse, 2.5);
    // t=2 update: A = 12 + 0.125*1 = 12.125, B = (1.125 + 0.25) - 0.5625*1 = 0.8125,
    // C = 0.25 - 0.125 = 0.125.
    EXPECT_DOUBLE_EQ(r.finalA, 12.125);
    EXPECT_DOUBLE_EQ(r.finalB, 0.8125);
    EXPECT_DOUBLE_EQ(r.finalC, 0.125);
    ASSERT_EQ(r.future.size(), 1u);
    EXPECT_DOUBLE_EQ(r.future[0], 12.125 + 0.8125 + 0.0625);
}

struct HardCase {
    const char* name;
    SmoothingInput input;
    SmoothingFailure failure;
    std::size_t failedPeriod;
    std::size_t rowsWritten;
};

TEST(BrownSmoothing, HardCases)
{
    std::vector<std::optional<double>> long60;
    for (int t = 1; t <= 60; ++t)
        long60.push_back(100.0 + t);
    const HardCase cases[] = {
        {"alpha 0", {series({1, 2, 3}), 0, 0, 0, 0.0}, SmoothingFailure::Alpha, 0, 0},
        {"alpha 1", {series({1, 2, 3}), 0, 0, 0, 1.0}, SmoothingFailure::Alpha, 0, 0},
        {"alpha negative", {series({1, 2, 3}), 0, 0, 0, -0.3}, SmoothingFailure::Alpha, 0, 0},
        {"alpha 0.999", {series({1, 2, 3}), 0, 0, 0, 0.999}, SmoothingFailure::None, 0, 3},
        // An A above 32767 is accepted: a series in the tens of thousands starts from its average.
        {"A 40000", {series({40000, 40010, 39990}), 40000, 0, 0, 0.999}, SmoothingFailure::None, 0, 3},
        // The older program's 50 periods are no limit.
        {"60 periods", {long60, 0, 0, 0, 0.3}, SmoothingFailure::None, 0, 60},
        {"no periods", {{}, 0, 0, 0, 0.3}, SmoothingFailure::NoPeriods, 0, 0},
        // Records 1 to 3 start the model: a gap there fails before any row.
        {"letters in record 2",
         {{1.0, std::nullopt, 3.0, 4.0}, 0, 0, 0, 0.3},
         SmoothingFailure::Observation,
         2,
         0},
        // With coefficients entered, the rows before the bad period are kept.
        {"gap in record 3, A entered",
         {{1.0, 2.0, std::nullopt, 4.0}, 1, 0, 0, 0.3},
         SmoothingFailure::Observation,
         3,
         2},
        {"huge values",
         {series({1e308, -1e308, 1e308, -1e308}), 0, 0, 0, 0.3},
         SmoothingFailure::Overflow,
         1,
         0},
    };
    for (const HardCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SmoothingResult r = smoothBrown(c.input);
        EXPECT_EQ(r.failure, c.failure);
        EXPECT_EQ(r.failedPeriod, c.failedPeriod);
        EXPECT_EQ(r.periods.size(), c.rowsWritten);
        if (c.failure == SmoothingFailure::None) {
            EXPECT_EQ(r.future.size(), c.rowsWritten - 1);
        }
    }
}

TEST(BrownSmoothing, ShortSeriesCountMissingObservationsAsZero)
{
    // One record 5: C = 5, B = -5 - 7.5 = -12.5, A = 5 + 12.5 - 2.5 = 15; S(1) = 15 - 12.5 + 2.5 = 5.
    const SmoothingResult one = smoothBrown({series({5}), 0, 0, 0, 0.3});
    ASSERT_EQ(one.failure, SmoothingFailure::None);
    EXPECT_DOUBLE_EQ(one.periods[0].smoothed, 5.0);
    EXPECT_TRUE(one.future.empty());
    // Two records 2, 4: C = 2 - 8 = -6, B = 2 + 9 = 11, A = 2 - 11 + 3 = -6; S(1) = -6 + 11 - 3 = 2,
    // then S(2) = A + B + C/2 with A = 2, B = 5, C = -6: 4.
    const SmoothingResult two = smoothBrown({series({2, 4}), 0, 0, 0, 0.3});
    ASSERT_EQ(two.failure, SmoothingFailure::None);
    EXPECT_DOUBLE_EQ(two.periods[1].smoothed, 4.0);
    EXPECT_EQ(two.future.size(), 1u);
}

TEST(BrownSmoothing, ZeroObservationHasNoPercentageButCountsInTheAverage)
{
    // 0, 10, 20 is linear (A = -10, B = 10, C = 0): errors 0, percentages none, 0, 0.
    const SmoothingResult r = smoothBrown({series({0, 10, 20}), 0, 0, 0, 0.3});
    ASSERT_EQ(r.failure, SmoothingFailure::None);
    EXPECT_FALSE(r.periods[0].percent.has_value());
    EXPECT_TRUE(r.periods[1].percent.has_value());
    // 10, 0, 10 with entered A = 12: d(1) = 2 (percent -20), later values differ; the average of
    // percentages divides by all three periods although the second is empty.
    const SmoothingResult z = smoothBrown({series({10, 0, 10}), 12, 0, 0, 0.5});
    ASSERT_EQ(z.failure, SmoothingFailure::None);
    ASSERT_FALSE(z.periods[1].percent.has_value());
    const double shown = roundToCents(*z.periods[0].percent) + roundToCents(*z.periods[2].percent);
    EXPECT_DOUBLE_EQ(z.averagePercent, shown / 3.0);
}

} // namespace
} // namespace tabrix
