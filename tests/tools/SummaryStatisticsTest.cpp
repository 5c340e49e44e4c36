/*
 * Checks computeSummaryStatistics, readNumericField and ModesList against hand-checked figures,
 * mostly by comparing each statistic's formatted text rather than raw doubles. Every statistic is
 * an optional, and a failure keeps the statistics computed before it and leaves the later ones
 * empty, so several tests check which optionals are set. The numeric reader turns cell texts into
 * values only when every cell parses. The last test builds its own expected modes list from the
 * definition (general texts sorted as bytes) and compares it with ModesList over thousands of
 * generated values.
 */
#include "tools/SummaryStatistics.h"
#include "base/NumberFormat.h"

#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace tabrix {
namespace {

// Formats a statistic the way the report's three-decimal labels do, and gives "(none)" for a
// statistic that was not computed. With this pattern a value below one loses its leading zero, so
// 0.702 shows as ".702".
QString shown(const std::optional<double>& v)
{
    return v ? formatPattern(*v, u"########.000") : QStringLiteral("(none)");
}

class SummaryStatisticsTest : public ::testing::Test {
protected:
    // The C locale makes the decimal point '.', so the expected texts hold on any machine.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

// The worked example; every shown text agrees with Python's statistics module
// (mean, variance, median) and plain sums for the moments.
TEST_F(SummaryStatisticsTest, WorkedExampleToTheLastDigit)
{
    // Sum 40, so the mean is 5. The deviations -3,-1,-1,-1,0,0,2,4 square to 32, and 32/7 gives
    // the sample variance 4.571 and the deviation 2.138.
    const std::vector<double> x = {2, 4, 4, 4, 5, 5, 7, 9};
    const SummaryStatistics r = computeSummaryStatistics(x);
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.count, 8u);
    EXPECT_EQ(shown(r.mean), "5.000");
    EXPECT_EQ(shown(r.geometricMean), "4.603");
    EXPECT_EQ(shown(r.harmonicMean), "4.202");
    EXPECT_EQ(formatGeneral(*r.median), "4.5");
    EXPECT_EQ(shown(r.variance), "4.571");
    EXPECT_EQ(shown(r.standardDeviation), "2.138");
    EXPECT_EQ(shown(r.probableError), "1.442");
    EXPECT_EQ(shown(r.smallest), "2.000");
    EXPECT_EQ(shown(r.largest), "9.000");
    EXPECT_EQ(shown(r.range), "7.000");
    // Three times the mean minus the median, over the deviation: 3 × 0.5 / 2.138 = .702.
    EXPECT_EQ(shown(r.pearsonianSkewness), ".702");
    // The cubed deviations sum to 42 and the fourth powers to 356. Both are divided by n = 8,
    // giving 5.25 and 44.5.
    EXPECT_EQ(shown(r.thirdMoment), "5.250");
    EXPECT_EQ(shown(r.standardizedSkewness), ".537");
    EXPECT_EQ(shown(r.fourthMoment), "44.500");
    // 44.5 / 4.571² − 3 = 2.129 − 3 = −.871, so the kurtosis is excess kurtosis over the sample
    // variance.
    EXPECT_EQ(shown(r.standardizedKurtosis), "-.871");
    EXPECT_DOUBLE_EQ(*r.standardizedKurtosis, -0.8706054687500004);
}

TEST_F(SummaryStatisticsTest, OddCountTakesTheMiddleValue)
{
    // Deviations from the mean 2 are 1,-1,0. The fourth moment is 2/3 and the variance is 1, so
    // the kurtosis is .667 − 3 = −2.333.
    const std::vector<double> x = {3, 1, 2};
    const SummaryStatistics r = computeSummaryStatistics(x);
    EXPECT_EQ(formatGeneral(*r.median), "2");
    EXPECT_EQ(shown(r.geometricMean), "1.817");
    EXPECT_EQ(shown(r.harmonicMean), "1.636");
    EXPECT_EQ(shown(r.fourthMoment), ".667");
    EXPECT_EQ(shown(r.standardizedKurtosis), "-2.333");
}

// Geometric and harmonic means need every value positive; the rest is still computed.
TEST_F(SummaryStatisticsTest, MeansThatNeedPositiveValues)
{
    struct Case {
        std::vector<double> values;
        bool geometric;
        bool harmonic;
    };
    // A zero or any negative value rules out both means. The tiny positive value 0.00001 still
    // allows them.
    const Case cases[] = {
        {{-1, 1, 3}, false, false}, {{0, 1, 2}, false, false},  {{-2, 4}, false, false},
        {{-2, 2}, false, false},    {{0.00001, 1}, true, true}, {{1, 2}, true, true},
    };
    for (const Case& c : cases) {
        const SummaryStatistics r = computeSummaryStatistics(c.values);
        // The value streamed after each expectation names the failing case, since the cases differ
        // in their first value.
        EXPECT_EQ(r.geometricPossible, c.geometric) << c.values[0];
        EXPECT_EQ(r.geometricMean.has_value(), c.geometric) << c.values[0];
        EXPECT_EQ(r.harmonicPossible, c.harmonic) << c.values[0];
        EXPECT_EQ(r.harmonicMean.has_value(), c.harmonic) << c.values[0];
        EXPECT_FALSE(r.failed) << c.values[0];
        EXPECT_TRUE(r.standardizedKurtosis.has_value()) << c.values[0];
    }
    // -1, 1, 3 (Python: variance 4, fourth moment 32/3)
    const SummaryStatistics r = computeSummaryStatistics(std::vector<double>{-1, 1, 3});
    // The mean is 1 and the deviations are -2,0,2: squares 8/2 = 4, fourth powers 32/3 = 10.667.
    EXPECT_EQ(shown(r.variance), "4.000");
    EXPECT_EQ(shown(r.fourthMoment), "10.667");
}

TEST_F(SummaryStatisticsTest, EqualValuesStopAfterTheRange)
{
    // A zero deviation leaves nothing to divide the shape statistics by. They stay empty without
    // marking the run as failed.
    const SummaryStatistics r = computeSummaryStatistics(std::vector<double>{5, 5, 5});
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(shown(r.standardDeviation), ".000");
    EXPECT_EQ(shown(r.range), ".000");
    EXPECT_FALSE(r.pearsonianSkewness);
    EXPECT_FALSE(r.standardizedKurtosis);
}

// Failures keep the rows computed before them and nothing after.
TEST_F(SummaryStatisticsTest, ArithmeticFailuresKeepTheEarlierRows)
{
    // One value has no n − 1 for the variance. Mean, harmonic mean and median are already set;
    // variance and everything from the smallest value on stay empty.
    const SummaryStatistics one = computeSummaryStatistics(std::vector<double>{7});
    EXPECT_TRUE(one.failed);
    EXPECT_EQ(one.count, 1u);
    EXPECT_EQ(shown(one.mean), "7.000");
    EXPECT_EQ(shown(one.harmonicMean), "7.000");
    EXPECT_EQ(formatGeneral(*one.median), "7");
    EXPECT_FALSE(one.variance);
    EXPECT_FALSE(one.smallest);

    const SummaryStatistics none = computeSummaryStatistics(std::vector<double>{});
    EXPECT_TRUE(none.failed);
    EXPECT_EQ(none.count, 0u);
    EXPECT_FALSE(none.mean);

    // The sums are exact, so values near the top of double still have a mean; their squares
    // overflow.
    const SummaryStatistics huge = computeSummaryStatistics(std::vector<double>{1.5e308, 1.5e308});
    EXPECT_FALSE(huge.failed);
    EXPECT_EQ(*huge.mean, 1.5e308);
    EXPECT_EQ(*huge.standardDeviation, 0);
    // The mean is 0, but each squared deviation of 1.5e308 overflows, so the variance fails.
    const SummaryStatistics squares = computeSummaryStatistics(std::vector<double>{1.5e308, -1.5e308});
    EXPECT_TRUE(squares.failed);
    EXPECT_EQ(*squares.mean, 0);
    EXPECT_FALSE(squares.variance);

    // The fourth powers overflow: mean shown, nothing from the sorted values on.
    const SummaryStatistics powers = computeSummaryStatistics(std::vector<double>{1e100, -1e100, 3});
    EXPECT_TRUE(powers.failed);
    EXPECT_TRUE(powers.mean);
    EXPECT_FALSE(powers.median);
    EXPECT_TRUE(powers.sorted.empty());

    // A reciprocal that overflows stops at the harmonic mean.
    const SummaryStatistics tiny = computeSummaryStatistics(std::vector<double>{1e-310, 1});
    EXPECT_TRUE(tiny.failed);
    EXPECT_TRUE(tiny.geometricMean);
    EXPECT_FALSE(tiny.harmonicMean);
}

TEST_F(SummaryStatisticsTest, AFieldIsNumericOnlyWhenEveryCellIs)
{
    // A leading space and an exponent are both accepted.
    const std::vector<std::string> good = {"1", " 2.5", "-3e2"};
    const auto values =
        readNumericField(good.size(), [&](std::size_t i) { return std::string_view(good[i]); });
    ASSERT_TRUE(values);
    EXPECT_EQ(values->values(), (std::vector<double>{1, 2.5, -300}));

    // An empty cell, letters, a decimal comma or a blank make the whole field non-numeric.
    for (const char* bad : {"", "x", "1,5", " "}) {
        const std::vector<std::string> cells = {"1", bad, "3"};
        EXPECT_FALSE(
            readNumericField(cells.size(), [&](std::size_t i) { return std::string_view(cells[i]); }))
            << '"' << bad << '"';
    }
}

TEST_F(SummaryStatisticsTest, ModesListIsInTextOrderWithDuplicates)
{
    const SummaryStatistics r = computeSummaryStatistics(std::vector<double>{9, 10, 10, 2});
    const ModesList modes(r.sorted);
    // The order is by text, not by value, so "10" sorts before "2" and "9".
    EXPECT_EQ(modes.texts(), (QStringList{"10", "10", "2", "9"}));
    EXPECT_EQ(modes.size(), 4u);
    EXPECT_EQ(modes.text(0), "10");
    EXPECT_EQ(modes.text(1), "10");
    EXPECT_EQ(modes.text(3), "9");
    // An index past the end yields an empty string rather than failing.
    EXPECT_EQ(modes.text(4), QString());

    const ModesList mixed(std::vector<double>{-1.5, -0.0, 0, 0.25, 0.25, 1e20});
    // Negative zero prints as "0" and sits beside the positive zero; 1e20 prints in exponent form.
    EXPECT_EQ(mixed.texts(), (QStringList{"-1.5", "0", "0", "0.25", "0.25", "1e+20"}));
}

// The modes list against its definition: every value's general text, sorted as bytes, equal texts
// together. Values with one to seven digits before the point and both signs (a few stretches in
// text order, merged), values from random bits over every exponent (too many stretches: sorted),
// only negative values (one stretch backwards), and distinct values that share a text.
TEST_F(SummaryStatisticsTest, ModesListOrderIsTheTextsSortedAsBytes)
{
    std::uint64_t state = 0x2545F4914F6CDD1Du;
    // A 64-bit linear congruential step. Shifting out the low 11 bits leaves 53 bits, enough for a
    // double's mantissa.
    const auto next = [&] {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return state >> 11;
    };
    std::vector<double> spread, bits, negative;
    for (int i = 0; i < 6000; ++i) {
        // Up to 999999.99, divided by 1 to 1000, so from one to six digits before the point, and a
        // third of them negated.
        const double v = static_cast<double>(next() % 100000000) / 100 / std::pow(10.0, next() % 4);
        spread.push_back(next() % 3 == 0 ? -v : v);
        negative.push_back(-static_cast<double>(next() % 1000000) / 1000);
        // 9007199254740992 is 2^53, so the mantissa falls in [1, 2) and ldexp spreads it over
        // exponents −100 to 99.
        const double mantissa = 1.0 + static_cast<double>(next()) / 9007199254740992.0;
        bits.push_back(std::ldexp(next() % 2 ? mantissa : -mantissa, static_cast<int>(next() % 200) - 100));
    }
    // Distinct doubles such as 0.1 + 0.2 and 0.3, or 1 and the next double above it, alongside
    // negative zero and exact duplicates.
    std::vector<double> shared = {0.1 + 0.2, 0.3, 1, 1 + 2.220446049250313e-16, -0.0, 0, 2, 2};
    for (const auto* values : {&spread, &bits, &negative, &shared}) {
        std::vector<double> sorted = *values;
        std::sort(sorted.begin(), sorted.end());
        std::vector<std::string> texts;
        for (double v : sorted)
            texts.push_back(formatGeneral(v).toStdString());
        // Sorting the texts of the numerically sorted values as bytes gives the expected list.
        std::stable_sort(texts.begin(), texts.end());
        QStringList expected;
        for (const std::string& t : texts)
            expected << QString::fromStdString(t);

        const ModesList modes(sorted);
        ASSERT_EQ(modes.texts(), expected);
        EXPECT_EQ(modes.size(), sorted.size());
        // The number of distinct texts is what std::unique leaves in the byte-sorted list.
        EXPECT_EQ(modes.distinct(),
                  static_cast<std::size_t>(std::unique(texts.begin(), texts.end()) - texts.begin()));
    }
}

} // namespace
} // namespace tabrix
