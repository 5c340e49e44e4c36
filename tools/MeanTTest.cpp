/*
 * Computes per-field summaries and pairwise pooled-variance t-tests from exact decimal sums,
 * converting to double only at the end. Both meanTTest overloads reach the DecimalColumn one. It
 * validates every field before testing any pair and reports the first failure by index.
 */
#include "tools/MeanTTest.h"

#include "tools/ExactSums.h"

#include <boost/math/distributions/students_t.hpp>

#include <algorithm>
#include <cmath>

namespace tabrix {

double tTwoSidedProbability(double t, double df)
{
    // An infinite t has no tail beyond it; a t of 0 gives 1.
    if (!std::isfinite(t))
        return 0.0;
    const boost::math::students_t dist(df);
    return 2.0 * boost::math::cdf(boost::math::complement(dist, std::fabs(t)));
}

namespace {

FieldSummary summaryOf(const GroupSums& sums, std::size_t j)
{
    FieldSummary s;
    s.n = sums.count(j);
    if (s.n == 0)
        return s;
    s.mean = nearestDouble(sums.mean(j));
    // A single value gives sd 0 instead of a division by zero.
    s.sd = s.n > 1 ? nearestDouble(sqrt(sums.squares(j) / Wide(static_cast<std::uint64_t>(s.n - 1)))) : 0.0;
    return s;
}

} // namespace

FieldSummary summarize(std::span<const double> values)
{
    const DecimalColumn column(values);
    return summaryOf(GroupSums(column), 0);
}

MeanTTestResult meanTTest(std::span<const std::vector<double>> fields)
{
    const std::vector<DecimalColumn> columns = decimalColumns(fields);
    return meanTTest(std::span<const DecimalColumn>(columns));
}

MeanTTestResult meanTTest(std::span<const DecimalColumn> fields)
{
    MeanTTestResult result;
    const std::size_t k = fields.size();
    // One set of sums for all fields, so that the differences of the means are exact too.
    const GroupSums sums(fields);
    result.fields.reserve(k);
    for (std::size_t i = 0; i < k; ++i) {
        const FieldSummary s = summaryOf(sums, i);
        // Fields are checked in order, and the first failure ends the run, so result.fields holds
        // only the fields before it.
        if (s.n < 2) {
            result.failure = TTestFailure::TooFewValues;
            result.field = i;
            return result;
        }
        if (!std::isfinite(s.mean) || !std::isfinite(s.sd)) {
            result.failure = TTestFailure::Overflow;
            result.field = i;
            return result;
        }
        result.fields.push_back(s);
    }
    result.pairs.resize(k);
    for (std::size_t r = 0; r < k; ++r) {
        // Row r holds r entries, one for each earlier field; with three fields the rows hold 0, 1
        // and 2 pairs.
        result.pairs[r].resize(r);
        for (std::size_t c = 0; c < r; ++c) {
            const std::size_t na = sums.count(r);
            const std::size_t nb = sums.count(c);
            TPair pair;
            pair.df = static_cast<double>(na + nb - 2);
            // (n - 1) s^2 is the group's sum of squares, exact.
            const Wide pooled =
                (sums.squares(r) + sums.squares(c)) / Wide(static_cast<std::uint64_t>(na + nb - 2));
            // When both fields are constant the denominator is zero, so no t exists for them.
            if (pooled == 0) {
                result.failure = TTestFailure::ZeroVariancePair;
                result.field = r;
                result.other = c;
                return result;
            }
            const Wide spread = sqrt(pooled * (Wide(1) / Wide(static_cast<std::uint64_t>(na)) +
                                               Wide(1) / Wide(static_cast<std::uint64_t>(nb))));
            // The difference is taken between the exact means, with one rounding at the end.
            pair.t = nearestDouble(abs(sums.mean(r) - sums.mean(c)) / spread);
            pair.p = tTwoSidedProbability(pair.t, pair.df);
            pair.significance = significanceOfProbability(pair.p);
            result.pairs[r][c] = pair;
        }
    }
    return result;
}

} // namespace tabrix
