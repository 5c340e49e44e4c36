#include "tools/MeanTTest.h"

#include <boost/math/distributions/students_t.hpp>

#include <algorithm>
#include <cmath>

namespace tabrix {

double tTwoSidedProbability(double t, double df)
{
    if (!std::isfinite(t))
        return 0.0;
    const boost::math::students_t dist(df);
    return 2.0 * boost::math::cdf(boost::math::complement(dist, std::fabs(t)));
}

FieldSummary summarize(std::span<const double> values)
{
    FieldSummary s;
    s.n = values.size();
    if (s.n == 0)
        return s;
    double sum = 0;
    for (double v : values)
        sum += v;
    double mean = sum / static_cast<double>(s.n);
    if (!std::isfinite(mean)) { // the sum overflowed; the mean itself may not
        mean = 0;
        for (double v : values)
            mean += v / static_cast<double>(s.n);
    }
    s.mean = mean;
    // Deviations from the mean (no cancellation for a large common offset), scaled by the
    // largest so that values near the limits of double do not overflow when squared.
    double scale = 0;
    for (double v : values)
        scale = std::max(scale, std::fabs(v - mean));
    if (!std::isfinite(scale))
        s.sd = scale;
    if (scale == 0 || !std::isfinite(scale))
        return s;
    double squares = 0;
    for (double v : values) {
        const double d = (v - mean) / scale;
        squares += d * d;
    }
    s.sd = s.n > 1 ? std::sqrt(squares / static_cast<double>(s.n - 1)) * scale : 0.0;
    return s;
}

MeanTTestResult meanTTest(std::span<const std::vector<double>> fields)
{
    MeanTTestResult result;
    const std::size_t k = fields.size();
    result.fields.reserve(k);
    for (std::size_t i = 0; i < k; ++i) {
        const FieldSummary s = summarize(fields[i]);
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
        result.pairs[r].resize(r);
        for (std::size_t c = 0; c < r; ++c) {
            const FieldSummary& a = result.fields[r];
            const FieldSummary& b = result.fields[c];
            const double na = static_cast<double>(a.n);
            const double nb = static_cast<double>(b.n);
            TPair pair;
            pair.df = na + nb - 2.0;
            // Pooled standard deviation, scaled so that huge deviations do not overflow when squared.
            const double scale = std::max(a.sd, b.sd);
            const double ra = scale > 0 ? a.sd / scale : 0.0;
            const double rb = scale > 0 ? b.sd / scale : 0.0;
            const double sp = scale * std::sqrt(((na - 1.0) * ra * ra + (nb - 1.0) * rb * rb) / pair.df);
            if (sp == 0.0) {
                result.failure = TTestFailure::ZeroVariancePair;
                result.field = r;
                result.other = c;
                return result;
            }
            pair.t = std::fabs(a.mean - b.mean) / (sp * std::sqrt(1.0 / na + 1.0 / nb));
            pair.p = tTwoSidedProbability(pair.t, pair.df);
            pair.significance = significanceOfProbability(pair.p);
            result.pairs[r][c] = pair;
        }
    }
    return result;
}

} // namespace tabrix
