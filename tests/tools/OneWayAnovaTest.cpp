// Expected F and alpha from scipy 1.10 offline (scipy.stats.f_oneway, scipy.stats.f.sf); sums of
// squares and means by hand; studentized-range points from the shipped tables, which
// scripts/make-stat-tables.py made with scipy.stats.studentized_range.
#include "tools/OneWayAnova.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tabrix {
namespace {

StatTable shippedTable(const char* name)
{
    const StatTableRead read = readStatTable(QStringLiteral(TABRIX_SOURCE_DIR "/data/drive-c/VORN/Text/") +
                                             QString::fromLatin1(name));
    EXPECT_TRUE(read.table.has_value()) << read.error.toStdString();
    return read.table.value_or(StatTable{});
}

TEST(OneWayAnova, WorkedExample)
{
    const std::vector<std::vector<double>> groups{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    const AnovaResult a = oneWayAnova(groups);
    ASSERT_EQ(a.failure, AnovaFailure::None);
    EXPECT_EQ(a.means, (std::vector<double>{2, 5, 8}));
    EXPECT_DOUBLE_EQ(a.ssb, 54.0);
    EXPECT_DOUBLE_EQ(a.ssw, 6.0);
    EXPECT_EQ(a.df1, 2u);
    EXPECT_EQ(a.df2, 6u);
    EXPECT_DOUBLE_EQ(a.msb, 27.0);
    EXPECT_DOUBLE_EQ(a.msw, 1.0);
    EXPECT_DOUBLE_EQ(a.f, 27.0);
    // For df1 = 2 the tail is (1 + F df1/df2)^(-df2/2) = 10^-3 exactly.
    EXPECT_NEAR(a.alpha, 0.001, 1e-15);
    EXPECT_EQ(a.significance, Significance::At99);

    const TukeyResult t = tukeyHsd(a, shippedTable("TMDB95.txt"), shippedTable("TMDB99.txt"));
    ASSERT_EQ(t.failure, TukeyFailure::None);
    ASSERT_TRUE(t.available);
    EXPECT_EQ(t.tableRow, 2u);
    EXPECT_EQ(t.tableColumn, 2u);
    EXPECT_DOUBLE_EQ(t.q05, 4.3392);
    EXPECT_DOUBLE_EQ(t.q01, 6.3305);
    EXPECT_NEAR(t.hsd05, 4.3392 * std::sqrt(1.0 / 3.0), 1e-12);
    EXPECT_NEAR(t.hsd01, 6.3305 * std::sqrt(1.0 / 3.0), 1e-12);
    EXPECT_DOUBLE_EQ(t.differences[0][1], 3.0);
    EXPECT_DOUBLE_EQ(t.differences[2][0], 6.0);
    EXPECT_DOUBLE_EQ(t.differences[1][1], 0.0);
    // 3 > 2.505 (.05) and > 3.655 (.01)? no: 3 lies between the two; 6 beyond both.
    EXPECT_EQ(t.significance[0][1], Significance::At95);
    EXPECT_EQ(t.significance[0][2], Significance::At99);
    EXPECT_EQ(t.significance[1][1], Significance::None);
}

TEST(OneWayAnova, UnequalGroupsUseTukeyKramer)
{
    // scipy: F = 14.59590792838874, p = 0.00018734864320043507; SSB 66.40336134453781,
    // SSW 19.714285714285715, df 3 and 13.
    const std::vector<std::vector<double>> groups{
        {3, 5, 4, 6, 7}, {8, 9, 7}, {5, 5, 6, 4, 5, 6, 7}, {10, 12}};
    const AnovaResult a = oneWayAnova(groups);
    ASSERT_EQ(a.failure, AnovaFailure::None);
    EXPECT_NEAR(a.f, 14.59590792838874, 1e-11);
    EXPECT_NEAR(a.alpha, 0.00018734864320043507, 1e-15);
    EXPECT_NEAR(a.ssb, 66.40336134453781, 1e-11);
    EXPECT_NEAR(a.ssw, 19.714285714285715, 1e-11);
    EXPECT_EQ(a.df2, 13u);

    const TukeyResult t = tukeyHsd(a, shippedTable("TMDB95.txt"), shippedTable("TMDB99.txt"));
    ASSERT_TRUE(t.available);
    EXPECT_EQ(t.tableRow, 9u);    // df 13
    EXPECT_EQ(t.tableColumn, 3u); // 4 means
    // Harmonic mean of 5, 3, 7, 2: 4 / (1/5 + 1/3 + 1/7 + 1/2) = 420 / 493.
    EXPECT_NEAR(t.harmonicSize, 4.0 / (1.0 / 5 + 1.0 / 3 + 1.0 / 7 + 1.0 / 2), 1e-12);
    // Group 1 (mean 5, n 5) against group 4 (mean 11, n 2): difference 6, Tukey-Kramer spread
    // sqrt(MSW / 2 * (1/5 + 1/2)); q.05(13, 4) = 4.1509 in the shipped table.
    const double spread = std::sqrt(a.msw / 2 * (1.0 / 5 + 1.0 / 2));
    EXPECT_DOUBLE_EQ(t.q05, 4.1509);
    EXPECT_GT(6.0, t.q01 * spread);
    EXPECT_EQ(t.significance[0][3], Significance::At99);
    // Group 1 against group 3 (mean 38/7): difference 3/7, far below any critical difference.
    EXPECT_EQ(t.significance[0][2], Significance::None);
}

TEST(OneWayAnova, LargeOffsetKeepsPrecision)
{
    // The worked example shifted by 1e9: scipy gives F = 27.0 as before.
    const std::vector<std::vector<double>> groups{
        {1e9 + 1, 1e9 + 2, 1e9 + 3}, {1e9 + 4, 1e9 + 5, 1e9 + 6}, {1e9 + 7, 1e9 + 8, 1e9 + 9}};
    const AnovaResult a = oneWayAnova(groups);
    ASSERT_EQ(a.failure, AnovaFailure::None);
    EXPECT_NEAR(a.f, 27.0, 1e-9);
    EXPECT_NEAR(a.ssw, 6.0, 1e-9);
}

TEST(OneWayAnova, FProbabilityIsExact)
{
    // The older integration showed no significance for F = 180 on 3 and 8 df;
    // scipy: f.sf(180, 3, 8) = 1.1111866915647784e-07.
    EXPECT_NEAR(fUpperProbability(180, 3, 8), 1.1111866915647784e-07, 1e-18);
}

struct TableRowCase {
    const char* name;
    std::vector<std::vector<double>> groups;
    std::size_t df2;
    bool available;
    std::size_t row;
};

TEST(OneWayAnova, TableRows)
{
    std::vector<double> eleven;
    for (int i = 0; i <= 10; ++i)
        eleven.push_back(i * i % 7);
    std::vector<double> elevenShifted = eleven;
    for (double& v : elevenShifted)
        v += 1.5;
    const TableRowCase cases[] = {
        // df2 3 is below the tables: no critical differences (the older program read row 5).
        {"df 3", {{1, 2}, {3, 5}, {4, 7}}, 3, false, 0},
        {"df 5", {{1, 2, 4}, {3, 5}, {4, 7, 9}}, 5, true, 1},
        {"df 26", {eleven, eleven, {1, 2, 3, 4, 5, 6, 7}}, 26, true, 22},
        {"df 30 uses the last row",
         {eleven, elevenShifted, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
         30,
         true,
         22},
    };
    const StatTable q05 = shippedTable("TMDB95.txt");
    const StatTable q01 = shippedTable("TMDB99.txt");
    for (const TableRowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const AnovaResult a = oneWayAnova(c.groups);
        ASSERT_EQ(a.failure, AnovaFailure::None);
        EXPECT_EQ(a.df2, c.df2);
        const TukeyResult t = tukeyHsd(a, q05, q01);
        EXPECT_EQ(t.failure, TukeyFailure::None);
        EXPECT_EQ(t.available, c.available);
        EXPECT_EQ(t.tableRow, c.row);
        if (!c.available) {
            for (const auto& row : t.significance)
                for (Significance s : row)
                    EXPECT_EQ(s, Significance::None);
        }
    }
}

TEST(OneWayAnova, Failures)
{
    struct Case {
        const char* name;
        std::vector<std::vector<double>> groups;
        AnovaFailure failure;
    } cases[] = {
        {"one group", {{1, 2, 3}}, AnovaFailure::TooFewGroups},
        {"empty group", {{1, 2}, {}, {3, 4}}, AnovaFailure::EmptyGroup},
        {"single values", {{1}, {2}, {3}}, AnovaFailure::NoWithinDf},
        {"every group constant", {{1, 1}, {2, 2}, {3, 3}}, AnovaFailure::NoWithinVariation},
        {"beyond double", {{1e200, -1e200}, {1, 2}, {3, 4}}, AnovaFailure::Overflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(oneWayAnova(c.groups).failure, c.failure);
    }
    // One constant group among varying ones is an ordinary case.
    const std::vector<std::vector<double>> oneConstant{{5, 5, 5}, {1, 2, 3}, {4, 6, 8}};
    EXPECT_EQ(oneWayAnova(oneConstant).failure, AnovaFailure::None);

    // Twelve groups need a column for 12 means, which the tables lack.
    std::vector<std::vector<double>> twelve;
    for (int g = 0; g < 12; ++g)
        twelve.push_back({double(g), double(g) + 1, double(g) + 3});
    const AnovaResult a = oneWayAnova(twelve);
    ASSERT_EQ(a.failure, AnovaFailure::None);
    EXPECT_EQ(tukeyHsd(a, shippedTable("TMDB95.txt"), shippedTable("TMDB99.txt")).failure,
              TukeyFailure::TableTooNarrow);
}

} // namespace
} // namespace tabrix
