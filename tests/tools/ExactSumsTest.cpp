#include "tools/ExactSums.h"
#include "tools/DecimalColumn.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tabrix {
namespace {

class ExactSums : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

DecimalColumn column(const std::vector<std::string>& texts)
{
    const DecimalReader read;
    DecimalColumn c;
    for (const std::string& t : texts)
        c.push_back(read(t).value());
    return c;
}

// The reader takes the same texts as numbers as NumberReader, with the same doubles, and keeps
// each one's decimal exactly as written.
TEST_F(ExactSums, TheReaderKeepsTheDecimalAsWritten)
{
    struct Case {
        const char* text;
        std::int64_t coefficient;
        int exponent;
    };
    const Case cases[] = {
        {"1000000000000.4", 10000000000004, -1},
        {"-0.050", -50, -3},
        {"1.500", 1500, -3},
        {"2500", 2500, 0},
        {"0", 0, 0},
        {"-0", 0, 0},
        {"12.", 12, 0},
        {".25", 25, -2},
        {" 7 ", 7, 0},
        {"+3", 3, 0},
        {"-3e2", -3, 2},
        {"1.25E-3", 125, -5},
        {"123456789012345678", 123456789012345678, 0},
    };
    const DecimalReader read;
    const NumberReader number;
    for (const Case& c : cases) {
        const auto d = read(c.text);
        ASSERT_TRUE(d) << c.text;
        EXPECT_EQ(d->coefficient, c.coefficient) << c.text;
        EXPECT_EQ(d->exponent, c.exponent) << c.text;
        EXPECT_FALSE(d->wide) << c.text;
        const auto v = number(c.text);
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(d->nearest, *v) << c.text;
        EXPECT_EQ(std::signbit(d->nearest), std::signbit(*v)) << c.text;
    }
    for (const char* text : {"", " ", "abc", "1.2.3", "1e", "--1", ".", "1e999", "0x10", "1 2"}) {
        EXPECT_FALSE(read(text)) << text;
        EXPECT_EQ(bool(number(text)), false) << text;
    }
    // More digits than 64 bits hold: kept in Wide, the double still the nearest.
    const auto long_ = read("1234567890123456789012345.5");
    ASSERT_TRUE(long_);
    ASSERT_TRUE(long_->wide);
    EXPECT_EQ(long_->nearest, 1234567890123456789012345.5);
}

// Under a locale with a decimal comma and grouping, the locale's own forms are numbers too; their
// decimals come from the shortest text of the double.
TEST_F(ExactSums, LocaleFormsGetTheDecimalOfTheirDouble)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const DecimalReader read;
    const auto comma = read("1000000,4");
    ASSERT_TRUE(comma);
    EXPECT_EQ(comma->coefficient, 10000004);
    EXPECT_EQ(comma->exponent, -1);
    const auto grouped = read("1.234.567,5");
    ASSERT_TRUE(grouped);
    EXPECT_EQ(grouped->coefficient, 12345675);
    EXPECT_EQ(grouped->exponent, -1);
}

// Values near 1e12 with a spread of tenths: doubles lose the tenths in the sum, exact sums do not.
TEST_F(ExactSums, GroupSumsKeepTheDigitsThatDiffer)
{
    std::vector<std::string> a, b;
    for (int i = 0; i < 2001; ++i) {
        a.push_back(i % 2 ? "1000000000000.3" : "1000000000000.5");
        b.push_back(i % 2 ? "1000000000000.2" : "1000000000000.4");
    }
    a.back() = "1000000000000.4"; // the last value on each mean: x.4 and x.3
    b.back() = "1000000000000.3";
    const std::vector<DecimalColumn> groups = {column(a), column(b)};
    const GroupSums sums(groups);
    ASSERT_TRUE(sums.integral());
    EXPECT_EQ(sums.count(0), 2001u);
    EXPECT_EQ(nearestDouble(sums.mean(0)), 1000000000000.4);
    EXPECT_EQ(nearestDouble(sums.mean(0) - sums.mean(1)), 0.1);
    EXPECT_EQ(nearestDouble(sums.grandMean()), 1000000000000.35);
    EXPECT_EQ(nearestDouble(sums.between()), 10.005); // 2 x 2001 x 0.05^2
    // Squares about each mean: 2000 values 0.1 away (the last one on the mean): 20 exactly.
    EXPECT_EQ(nearestDouble(sums.squares(0)), 20.0);
    EXPECT_EQ(nearestDouble(sums.squares(1)), 20.0);
    EXPECT_EQ(nearestDouble(sums.within()), nearestDouble(sums.squares(0) + sums.squares(1)));
}

// Values whose exponents lie too far apart for 64 bits, or whose squares overflow 128 bits, are
// summed in Wide and give the same figures.
TEST_F(ExactSums, ValuesBeyondTheIntegersAreSummedInWide)
{
    const GroupSums spread(column({"1e30", "1e-10", "-1e30"}));
    EXPECT_FALSE(spread.integral());
    EXPECT_EQ(spread.mean(0), Wide("1e-10") / 3);

    const GroupSums aligned(column({"9000000000000000000", "-9000000000000000000", "1"}));
    EXPECT_FALSE(aligned.integral());
    EXPECT_EQ(nearestDouble(aligned.squares(0)), 1.62e38);

    std::vector<std::string> large;
    for (int i = 0; i < 12; ++i)
        large.push_back(i % 2 ? "4e18" : "-4e18");
    large.push_back("1"); // on exponent 0 each deviation fits 63 bits, their squares' sum does not
    const GroupSums squares(column(large));
    EXPECT_FALSE(squares.integral());
    EXPECT_EQ(squares.mean(0), Wide(1) / 13);
    EXPECT_EQ(nearestDouble(squares.squares(0)), 1.92e38);

    const GroupSums digits(column({"12345678901234567890.5", "12345678901234567890.7"}));
    EXPECT_FALSE(digits.integral());
    EXPECT_EQ(digits.mean(0), Wide("12345678901234567890.6"));
    EXPECT_EQ(nearestDouble(digits.squares(0)), 0.02);
}

TEST_F(ExactSums, ColumnMomentsTakeTheOrderStatisticsFromTheDecimals)
{
    const ColumnMoments m =
        columnMoments(column({"1000000000000.3", "1000000000000.1", "1000000000000.6", "1000000000000.2"}));
    EXPECT_EQ(m.mean, 1000000000000.3);
    EXPECT_EQ(m.median, 1000000000000.25);
    EXPECT_DOUBLE_EQ(m.meanMinusMedian, 0.05);
    EXPECT_EQ(m.smallest, 1000000000000.1);
    EXPECT_EQ(m.largest, 1000000000000.6);
    EXPECT_DOUBLE_EQ(m.range, 0.5);
    EXPECT_DOUBLE_EQ(m.squares, 0.14);
    EXPECT_NEAR(m.cubes, 0.027 - 0.008 - 0.001 + 0, 1e-15);
    EXPECT_NEAR(m.fourths, 0.0081 + 0.0016 + 0.0001, 1e-15);

    // Given the sorted doubles, values of up to 15 digits take the median from them; longer ones,
    // whose doubles are not exact, still from the decimals.
    for (const char* whole : {"1000000000000", "1000000000000000"}) {
        const std::string w = whole;
        const DecimalColumn c = column({w + ".3", w + ".1", w + ".6", w + ".2"});
        std::vector<double> sorted = c.values();
        std::sort(sorted.begin(), sorted.end());
        const ColumnMoments s = columnMoments(c, sorted);
        EXPECT_DOUBLE_EQ(s.meanMinusMedian, 0.05) << whole;
        EXPECT_DOUBLE_EQ(s.range, 0.5) << whole;
    }

    const ColumnMoments odd = columnMoments(column({"3", "1e-3", "2"}));
    EXPECT_EQ(odd.median, 2);
    EXPECT_EQ(odd.smallest, 0.001);
}

} // namespace
} // namespace tabrix
