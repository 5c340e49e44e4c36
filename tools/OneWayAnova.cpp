/*
 * Runs a one-way ANOVA over groups of values and a Tukey-Kramer follow-up. oneWayAnova checks the
 * groups and builds exact sums once. It fills sizes, means, mean differences, sums of squares and
 * degrees of freedom before any check that can fail on them. tukeyHsd then takes that result with
 * two critical-value tables and marks each pair of means.
 */
#include "tools/OneWayAnova.h"

#include "tools/ExactSums.h"

#include <boost/math/distributions/fisher_f.hpp>

#include <cmath>

namespace tabrix {

double fUpperProbability(double f, double df1, double df2)
{
    // An infinite f lies beyond every finite value, so its tail is 0.
    if (!std::isfinite(f))
        return 0.0;
    const boost::math::fisher_f dist(df1, df2);
    return boost::math::cdf(boost::math::complement(dist, f));
}

AnovaResult oneWayAnova(std::span<const std::vector<double>> groups)
{
    const std::vector<DecimalColumn> columns = decimalColumns(groups);
    return oneWayAnova(std::span<const DecimalColumn>(columns));
}

AnovaResult oneWayAnova(std::span<const DecimalColumn> groups)
{
    AnovaResult result;
    const std::size_t k = groups.size();
    if (k < 2) {
        result.failure = AnovaFailure::TooFewGroups;
        return result;
    }
    // Every group is checked before any sum is built, so the first empty one is the one named.
    for (std::size_t j = 0; j < k; ++j) {
        if (groups[j].empty()) {
            result.failure = AnovaFailure::EmptyGroup;
            result.group = j;
            return result;
        }
    }
    const GroupSums sums(groups);
    for (std::size_t j = 0; j < k; ++j) {
        result.sizes.push_back(sums.count(j));
        result.means.push_back(nearestDouble(sums.mean(j)));
    }
    result.differences.assign(k, std::vector<double>(k, 0.0));
    for (std::size_t r = 0; r < k; ++r)
        for (std::size_t c = 0; c < k; ++c)
            result.differences[r][c] = nearestDouble(abs(sums.mean(r) - sums.mean(c)));
    const Wide ssb = sums.between();
    const Wide ssw = sums.within();
    result.ssb = nearestDouble(ssb);
    result.ssw = nearestDouble(ssw);
    result.df1 = k - 1;
    // df2 is N - K; a sums.total() of 7 over 3 groups gives 4.
    result.df2 = sums.total() - k;
    // Overflow is reported before the df checks, with the non-finite ssb or ssw kept in the
    // result.
    if (!std::isfinite(result.ssb) || !std::isfinite(result.ssw)) {
        result.failure = AnovaFailure::Overflow;
        return result;
    }
    if (result.df2 == 0) {
        result.failure = AnovaFailure::NoWithinDf;
        return result;
    }
    const Wide msb = ssb / Wide(static_cast<std::uint64_t>(result.df1));
    const Wide msw = ssw / Wide(static_cast<std::uint64_t>(result.df2));
    result.msb = nearestDouble(msb);
    result.msw = nearestDouble(msw);
    if (msw == 0) {
        result.failure = AnovaFailure::NoWithinVariation;
        return result;
    }
    result.f = nearestDouble(msb / msw);
    result.alpha =
        fUpperProbability(result.f, static_cast<double>(result.df1), static_cast<double>(result.df2));
    result.significance = significanceOfProbability(result.alpha);
    return result;
}

TukeyResult tukeyHsd(const AnovaResult& anova, const StatTable& q05, const StatTable& q01)
{
    TukeyResult result;
    const std::size_t k = anova.means.size();
    result.significance.assign(k, std::vector<Significance>(k, Significance::None));
    // Reuses the AnovaResult's exact differences when they are present; otherwise they come from
    // the rounded means.
    if (anova.differences.size() == k) {
        result.differences = anova.differences;
    } else {
        result.differences.assign(k, std::vector<double>(k, 0.0));
        for (std::size_t r = 0; r < k; ++r)
            for (std::size_t c = 0; c < k; ++c)
                result.differences[r][c] = std::fabs(anova.means[r] - anova.means[c]);
    }

    // Below a df2 of 5 the tables have no row, so only the differences are returned and available
    // stays false.
    if (anova.df2 < 5 || k < 2)
        return result;
    // The row is df2 - 4, capped at 22: a df2 of 5 uses row 1, and any df2 from 26 up uses row 22.
    // Three means use column 2.
    result.tableRow = std::min<std::size_t>(anova.df2 - 4, 22);
    result.tableColumn = k - 1;
    if (q05.columns < result.tableColumn || q01.columns < result.tableColumn) {
        result.failure = TukeyFailure::TableTooNarrow;
        return result;
    }
    if (q05.rows < result.tableRow || q01.rows < result.tableRow) {
        result.failure = TukeyFailure::TableTooShort;
        return result;
    }
    result.available = true;
    result.q05 = q05.at(result.tableRow, result.tableColumn);
    result.q01 = q01.at(result.tableRow, result.tableColumn);
    double reciprocals = 0;
    for (std::size_t n : anova.sizes)
        reciprocals += 1.0 / static_cast<double>(n);
    // The harmonic mean of the sizes: sizes 4, 4 and 8 give 3 / 0.625 = 4.8.
    result.harmonicSize = static_cast<double>(k) / reciprocals;
    result.hsd05 = result.q05 * std::sqrt(anova.msw / result.harmonicSize);
    result.hsd01 = result.q01 * std::sqrt(anova.msw / result.harmonicSize);
    for (std::size_t r = 0; r < k; ++r) {
        for (std::size_t c = 0; c < k; ++c) {
            const double spread = std::sqrt(
                anova.msw / 2.0 *
                (1.0 / static_cast<double>(anova.sizes[r]) + 1.0 / static_cast<double>(anova.sizes[c])));
            const double d = result.differences[r][c];
            // The 99% test comes first, so a pair past both critical differences is marked At99;
            // the diagonal's zero difference stays None.
            if (d > result.q01 * spread)
                result.significance[r][c] = Significance::At99;
            else if (d > result.q05 * spread)
                result.significance[r][c] = Significance::At95;
        }
    }
    return result;
}

} // namespace tabrix
