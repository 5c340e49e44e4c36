/*
 * Tests chartPoints, which turns n values read through a callback into chart points whose x counts
 * from the given first period. A short series keeps every value. A long series is thinned to at
 * most four points per column, keeping each column's extremes and period order.
 */
#include "tools/ChartPoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tabrix {
namespace {

TEST(ChartPoints, AShortSeriesKeepsEveryPoint)
{
    const std::vector<double> y = {3, 1, 4, 1, 5};
    const QList<QPointF> points = chartPoints(
        y.size(), 1, [&](std::size_t i) { return y[i]; }, 10);
    ASSERT_EQ(points.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(points[i], QPointF(1 + i, y[static_cast<std::size_t>(i)]));
}

TEST(ChartPoints, ALongSeriesKeepsTheExtremesOfEachColumnInOrder)
{
    // A million periods with one spike up and one down: both survive, and the line stays in
    // period order with at most four points a column.
    const std::size_t n = 1'000'000;
    const auto value = [](std::size_t i) {
        if (i == 123457)
            return 1000.0;
        if (i == 876543)
            return -1000.0;
        return std::sin(static_cast<double>(i) / 1000.0);
    };
    const std::size_t columns = 800;
    const QList<QPointF> points = chartPoints(n, 1, value, columns);
    EXPECT_LE(points.size(), static_cast<qsizetype>(4 * columns));
    EXPECT_GE(points.size(), static_cast<qsizetype>(columns));
    EXPECT_EQ(points.front(), QPointF(1, value(0)));
    EXPECT_EQ(points.back(), QPointF(static_cast<double>(n), value(n - 1)));
    EXPECT_TRUE(std::is_sorted(points.begin(), points.end(),
                               [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); }));
    const auto has = [&](QPointF p) { return std::find(points.begin(), points.end(), p) != points.end(); };
    // Index 123457 lies at x 123458 because x counts from the first period, 1.
    EXPECT_TRUE(has(QPointF(123458, 1000)));
    EXPECT_TRUE(has(QPointF(876544, -1000)));
}

} // namespace
} // namespace tabrix
