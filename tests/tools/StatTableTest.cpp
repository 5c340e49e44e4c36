// The shipped tables were made by scripts/make-stat-tables.py from scipy 1.10
// (scipy.stats.studentized_range.ppf, scipy.stats.t.ppf); the values checked here are
// scipy's, rounded to four decimals, and agree with printed tables to their three decimals.
#include "tools/StatTable.h"

#include <gtest/gtest.h>

namespace tabrix {
namespace {

// Reads a table file from the source tree's data folder, not from an installed copy.
StatTableRead shipped(const char* name)
{
    return readStatTable(QStringLiteral(TABRIX_SOURCE_DIR "/data/drive-c/VORN/Text/") +
                         QString::fromLatin1(name));
}

TEST(StatTable, StudentizedRangeTables)
{
    struct Case {
        const char* file;
        double q6x3;   // df 6, 3 means
        double q26x11; // df 26, 11 means
        double q5x2;   // df 5, 2 means
    } cases[] = {
        {"TMDB95.txt", 4.3392, 4.9753, 3.6354},
        {"TMDB99.txt", 6.3305, 5.9514, 5.7023},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const StatTableRead read = shipped(c.file);
        ASSERT_TRUE(read.table.has_value()) << read.error.toStdString();
        const StatTable& t = *read.table;
        // Rows have df labels 5 to 26 and columns have mean counts "2" to "11". at() is 1-based,
        // so at(2, 2) is df 6 with 3 means, and at(22, 10) is df 26 with 11 means.
        ASSERT_EQ(t.rows, 22u);
        ASSERT_EQ(t.columns, 10u);
        for (std::size_t r = 0; r < t.rows; ++r)
            EXPECT_EQ(t.rowLabels[r], double(r + 5));
        for (std::size_t col = 0; col < t.columns; ++col)
            EXPECT_EQ(t.columnLabelTexts[col], std::to_string(col + 2));
        EXPECT_NEAR(t.at(2, 2), c.q6x3, 5e-5);
        EXPECT_NEAR(t.at(1, 1), c.q5x2, 5e-5);
        EXPECT_NEAR(t.at(22, 10), c.q26x11, 5e-5);
        // For example "4.3392": one digit, the point and four decimals.
        EXPECT_EQ(t.textAt(2, 2).size(), 6u); // four decimals
        // Every row grows with the number of means, every column falls with the df.
        for (std::size_t r = 1; r <= t.rows; ++r)
            for (std::size_t col = 2; col <= t.columns; ++col)
                EXPECT_GT(t.at(r, col), t.at(r, col - 1));
        // Only the first column is checked for falling df, row against the row above.
        for (std::size_t r = 2; r <= t.rows; ++r)
            EXPECT_LT(t.at(r, 1), t.at(r - 1, 1));
    }
    // A .01 point lies above the .05 point everywhere.
    const StatTable q05 = *shipped("TMDB95.txt").table;
    const StatTable q01 = *shipped("TMDB99.txt").table;
    for (std::size_t i = 0; i < q05.values.size(); ++i)
        EXPECT_GT(q01.values[i], q05.values[i]);
}

TEST(StatTable, CriticalValuesOfR)
{
    const StatTableRead read = shipped("P9599MDB.txt");
    ASSERT_TRUE(read.table.has_value()) << read.error.toStdString();
    const StatTable& t = *read.table;
    // df 1 to 100 take the first 100 rows. The last six run from 120 up to 1000.
    ASSERT_EQ(t.rows, 106u);
    ASSERT_EQ(t.columns, 2u);
    EXPECT_EQ(t.rowLabels[0], 1.0);
    EXPECT_EQ(t.rowLabels[99], 100.0);
    EXPECT_EQ(t.rowLabels[100], 120.0);
    EXPECT_EQ(t.rowLabels[105], 1000.0);
    // Printed tables: df 1 .997 / 1.000, df 10 .576 / .708, df 100 .195 / .254.
    EXPECT_NEAR(t.at(1, 1), 0.9969, 5e-5);
    EXPECT_NEAR(t.at(1, 2), 0.9999, 5e-5);
    // The looser tolerance at df 10 and 100 admits the last place of the four-decimal rounding
    // against the printed three decimals.
    EXPECT_NEAR(t.at(10, 1), 0.5760, 5e-4);
    EXPECT_NEAR(t.at(10, 2), 0.7079, 5e-4);
    EXPECT_NEAR(t.at(100, 1), 0.1946, 5e-4);
    EXPECT_NEAR(t.at(100, 2), 0.2540, 5e-4);
    // Written with a leading zero and four decimals.
    EXPECT_EQ(t.textAt(10, 1), "0.5760");
}

TEST(StatTable, DamagedFiles)
{
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        {"empty", ""},
        {"size not a number", "x,2\r\n"},
        {"zero rows", "0,2\r\n"},
        {"ends early", "2,2\r\n1\r\n2\r\na,b\r\n0.1,0.2\r\n0.3\r\n"},
        {"value not a number", "1,2\r\n1\r\na,b\r\n0.1,abc\r\n"},
        {"row label not a number", "1,2\r\nx\r\na,b\r\n0.1,0.2\r\n"},
        {"too many items", "1,2\r\n1\r\na,b\r\n0.1,0.2,0.3\r\n"},
        {"absurd size", "99999999,99999999\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the format the good case shows, the first line is "rows,columns", followed by one
        // line per row label, a line of column labels and the value rows. Each case breaks one
        // part of that. "ends early" gives three of four values.
        const StatTableRead read = parseStatTable(c.text);
        EXPECT_FALSE(read.table.has_value());
        EXPECT_FALSE(read.error.isEmpty());
    }
    // The blank line at the end is accepted, not read as a missing row.
    const StatTableRead good = parseStatTable("1,2\r\n1\r\na,b\r\n0.1,0.2\r\n\r\n");
    ASSERT_TRUE(good.table.has_value()) << good.error.toStdString();
    EXPECT_EQ(good.table->at(1, 2), 0.2);

    // A missing file is reported through the error text, with no table.
    const StatTableRead missing = readStatTable(QStringLiteral("/nonexistent/TMDB95.txt"));
    EXPECT_FALSE(missing.table.has_value());
    EXPECT_FALSE(missing.error.isEmpty());
}

} // namespace
} // namespace tabrix
