#pragma once

#include "tools/DecimalColumn.h"
#include "tools/StatTable.h"
#include "tools/ToolData.h"

#include <cstddef>
#include <span>
#include <vector>

namespace tabrix {

enum class AnovaFailure {
    None,
    TooFewGroups,      // fewer than two groups
    EmptyGroup,        // a group without values (group)
    NoWithinDf,        // N - K is 0: every group a single value
    NoWithinVariation, // every group constant, so F has no denominator
    Overflow,          // sums beyond double range
};

struct AnovaResult {
    AnovaFailure failure = AnovaFailure::None;
    std::size_t group = 0;
    std::vector<std::size_t> sizes;
    std::vector<double> means;
    // |mean_r - mean_c|, from the exact means.
    std::vector<std::vector<double>> differences;
    double ssb = 0; // between groups
    double ssw = 0; // within groups
    std::size_t df1 = 0;
    std::size_t df2 = 0;
    double msb = 0;
    double msw = 0;
    double f = 0;
    double alpha = 1; // upper tail of F(df1, df2) beyond f
    Significance significance = Significance::None;
};

// Probability of the F distribution with df1 and df2 degrees of freedom beyond f.
double fUpperProbability(double f, double df1, double df2);

// One-way analysis of variance, each field one group. The means and the sums of squares are
// exact in the groups' decimals (a large common part costs no digits) and rounded to double
// once; doubles given here are taken as their shortest texts.
AnovaResult oneWayAnova(std::span<const DecimalColumn> groups);
AnovaResult oneWayAnova(std::span<const std::vector<double>> groups);

enum class TukeyFailure {
    None,
    TableTooNarrow, // no column for this many means
    TableTooShort,  // no row for these degrees of freedom
};

struct TukeyResult {
    TukeyFailure failure = TukeyFailure::None;
    // False when the within-groups df is below the tables' first row (5): no critical differences.
    bool available = false;
    std::size_t tableRow = 0; // from 1
    std::size_t tableColumn = 0;
    double q05 = 0;
    double q01 = 0;
    // The critical differences for the harmonic mean of the group sizes.
    double harmonicSize = 0;
    double hsd05 = 0;
    double hsd01 = 0;
    // K x K absolute differences of the means, and per pair whether it exceeds its critical
    // difference (Tukey-Kramer: q * sqrt(MSW / 2 * (1/n_i + 1/n_j))).
    std::vector<std::vector<double>> differences;
    std::vector<std::vector<Significance>> significance;
};

// Row i of the tables serves df i + 4 (the last row every df beyond it); column j serves j + 1 means.
TukeyResult tukeyHsd(const AnovaResult& anova, const StatTable& q05, const StatTable& q01);

} // namespace tabrix
