// Expected t and p from scipy 1.10 offline: scipy.stats.ttest_ind(a, b) (pooled variance),
// and scipy.stats.t.sf for single probabilities; means and deviations by hand.
#include "tools/MeanTTest.h"

#include <gtest/gtest.h>

namespace tabrix {
namespace {

// Each field has standard deviation 1, so the pooled variance is 1 and the standard error is
// sqrt(1/3 + 1/3) = 0.8165; the means differ by 3, giving t = 3 / 0.8165 = 3.674 on 3 + 3 - 2 = 4
// degrees of freedom.
TEST(MeanTTest, WorkedExample)
{
    const std::vector<std::vector<double>> fields{{1, 2, 3}, {4, 5, 6}};
    const MeanTTestResult r = meanTTest(fields);
    ASSERT_EQ(r.failure, TTestFailure::None);
    EXPECT_DOUBLE_EQ(r.fields[0].mean, 2.0);
    EXPECT_DOUBLE_EQ(r.fields[1].mean, 5.0);
    EXPECT_DOUBLE_EQ(r.fields[0].sd, 1.0);
    EXPECT_DOUBLE_EQ(r.fields[1].sd, 1.0);
    // Pairs form a lower triangle indexed by the later field first, so the only pair of two fields
    // sits at row 1, column 0.
    const TPair& p = r.pairs[1][0];
    EXPECT_NEAR(p.t, 3.6742346141747673, 1e-12);
    EXPECT_EQ(p.df, 4.0);
    EXPECT_NEAR(p.p, 0.021311641128756727, 1e-12);
    // p = 0.0213 is below 0.05 but not below 0.01, so the pair is marked At95 rather than At99.
    EXPECT_EQ(p.significance, Significance::At95);
}

// One two-field comparison: fields a and b with the t, p and level they should give.
struct PairCase {
    const char* name;
    std::vector<double> a;
    std::vector<double> b;
    double t;
    double p;
    Significance significance;
};

TEST(MeanTTest, PairsAgainstScipy)
{
    // 1..1000 against 21..1020: a shift of 20 against a standard deviation near 289 leaves p about
    // 0.12 even with 1998 degrees of freedom.
    std::vector<double> thousand, shifted;
    for (int i = 1; i <= 1000; ++i) {
        thousand.push_back(i);
        shifted.push_back(i + 20);
    }
    const PairCase cases[] = {
        {"unequal sizes",
         {2.5, 3.1, 4.7, 5.0},
         {6.2, 7.1, 5.9, 8.8, 7.7, 6.0, 9.1},
         4.246548669476336,
         0.0021533968395483828,
         Significance::At99},
        // Values near 1e9 lose every digit in sums of squares taken from raw sums.
        {"large offset",
         {1e9 + 1, 1e9 + 2, 1e9 + 3},
         {1e9 + 4, 1e9 + 5, 1e9 + 6},
         3.6742346141747673,
         0.021311641128756727,
         Significance::At95},
        {"one field constant",
         {5, 5, 5, 5},
         {1, 2, 3, 4, 5},
         2.494438257849294,
         0.04132721853841512,
         Significance::At95},
        {"identical means", {1, 2, 3}, {3, 2, 1}, 0.0, 1.0, Significance::None},
        {"not significant", thousand, shifted, 1.5484193222775275, 0.12167974320356599, Significance::None},
        // A huge t has a tiny probability, never a negative one.
        {"huge t",
         {0, 0.001, 0.002},
         {0.9, 0.901, 0.902},
         1102.2703842524297,
         4.064398772769443e-12,
         Significance::At99},
    };
    // SCOPED_TRACE tags each failing expectation with the case name, since every case shares this
    // loop.
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::vector<double>> fields{c.a, c.b};
        const MeanTTestResult r = meanTTest(fields);
        ASSERT_EQ(r.failure, TTestFailure::None);
        // The tolerance grows with t: about 1.1e-6 for the huge t near 1102, 1e-9 for a t of 0.
        EXPECT_NEAR(r.pairs[1][0].t, c.t, 1e-9 * (1 + c.t));
        // The relative term suits the tiny p of the huge-t case, and the 1e-15 floor keeps each
        // bound above zero.
        EXPECT_NEAR(r.pairs[1][0].p, c.p, 1e-9 * c.p + 1e-15);
        EXPECT_EQ(r.pairs[1][0].significance, c.significance);
    }
}

// Scaling the 2.5% critical value by 1.0001 and 0.9999 puts the two-sided p just under and just
// over 0.05 with 10 degrees of freedom.
TEST(MeanTTest, ProbabilityOfLargeT)
{
    // The older integration showed .12 for this t; scipy: 2 * t.sf(734.85, 4).
    EXPECT_NEAR(tTwoSidedProbability(734.85, 4), 2.0575533023901456e-11, 1e-20);
    EXPECT_EQ(significanceOfProbability(tTwoSidedProbability(734.85, 4)), Significance::At99);
    // Just above and below the 5% line with 10 df (scipy: t.isf(0.025, 10) = 2.2281388519649385).
    EXPECT_EQ(significanceOfProbability(tTwoSidedProbability(2.2281388519649385 * 1.0001, 10)),
              Significance::At95);
    EXPECT_EQ(significanceOfProbability(tTwoSidedProbability(2.2281388519649385 * 0.9999, 10)),
              Significance::None);
}

// Row i of pairs holds i entries, one per earlier field; fields 0 and 2 are equal, so their t is
// exactly 0, and fields 1 and 2 repeat the worked example.
TEST(MeanTTest, ThreeFieldsFillTheLowerTriangle)
{
    const std::vector<std::vector<double>> fields{{1, 2, 3}, {4, 5, 6}, {1, 2, 3}};
    const MeanTTestResult r = meanTTest(fields);
    ASSERT_EQ(r.failure, TTestFailure::None);
    ASSERT_EQ(r.pairs.size(), 3u);
    EXPECT_EQ(r.pairs[2].size(), 2u);
    EXPECT_NEAR(r.pairs[2][1].t, 3.6742346141747673, 1e-12);
    EXPECT_DOUBLE_EQ(r.pairs[2][0].t, 0.0);
}

// field is the index of the field the failure is reported at, and 0 for a case that succeeds.
struct FailureCase {
    const char* name;
    std::vector<std::vector<double>> fields;
    TTestFailure failure;
    std::size_t field;
};

TEST(MeanTTest, Failures)
{
    // Each field needs two or more values; fields 1 and 2 are both constant, so their pooled
    // variance is zero and the failure is reported at index 2, while field 0 varies.
    const FailureCase cases[] = {
        {"no value", {{1, 2}, {}}, TTestFailure::TooFewValues, 1},
        {"single value", {{7}, {1, 2}}, TTestFailure::TooFewValues, 0},
        {"both constant", {{1, 2, 3}, {4, 4}, {5, 5, 5}}, TTestFailure::ZeroVariancePair, 2},
        {"near the limit of double", {{1e308, -1e308, 1e308}, {1, 2}}, TTestFailure::None, 0},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MeanTTestResult r = meanTTest(c.fields);
        EXPECT_EQ(r.failure, c.failure);
        EXPECT_EQ(r.field, c.field);
    }
}

// Numbers are read up to the first blank; valuesBelowGap tells whether a number follows it, and
// notNumberRecord gives the 1-based record of text met before the blank, or 0.
TEST(MeanTTest, ValuesStopAtTheFirstEmptyCell)
{
    const CellNumber cells[] = {CellNumber::number(1), CellNumber::number(2), CellNumber::blank(),
                                CellNumber::number(9)};
    const LeadingValues v = valuesToFirstEmpty(cells);
    EXPECT_EQ(v.values.values(), (std::vector<double>{1, 2}));
    EXPECT_TRUE(v.valuesBelowGap);
    EXPECT_EQ(v.notNumberRecord, 0u);

    // A blank first cell yields no values, though the numbers after it still set valuesBelowGap.
    const CellNumber firstEmpty[] = {CellNumber::blank(), CellNumber::number(3), CellNumber::number(4)};
    const LeadingValues e = valuesToFirstEmpty(firstEmpty);
    EXPECT_TRUE(e.values.empty());
    EXPECT_TRUE(e.valuesBelowGap);

    const CellNumber text[] = {CellNumber::number(1), CellNumber::text(), CellNumber::number(3)};
    EXPECT_EQ(valuesToFirstEmpty(text).notNumberRecord, 2u);
    // Text below the gap is not read.
    const CellNumber textBelow[] = {CellNumber::number(1), CellNumber::blank(), CellNumber::text()};
    EXPECT_EQ(valuesToFirstEmpty(textBelow).notNumberRecord, 0u);
}

} // namespace
} // namespace tabrix
