#include "tools/BrownSmoothing.h"

#include <cmath>

namespace tabrix {

double roundToCents(double x)
{
    const double scaled = std::round(x * 100.0);
    return std::isfinite(scaled) ? scaled / 100.0 : x;
}

SmoothingResult smoothBrown(const SmoothingInput& input)
{
    SmoothingResult result;
    const double alpha = input.alpha;
    if (!(alpha > 0.0 && alpha < 1.0)) {
        result.failure = SmoothingFailure::Alpha;
        return result;
    }
    const auto& x = input.observed;
    const std::size_t n = x.size();

    double a = input.a;
    double b = input.b;
    double c = input.c;
    if (a == 0.0 && b == 0.0 && c == 0.0) {
        // The origin lies one period before the first observation; a missing one counts 0.
        double first[3] = {0, 0, 0};
        for (std::size_t t = 0; t < 3 && t < n; ++t) {
            if (!x[t]) {
                result.failure = SmoothingFailure::Observation;
                result.failedPeriod = t + 1;
                return result;
            }
            first[t] = *x[t];
        }
        c = first[0] - 2.0 * first[1] + first[2];
        b = (first[1] - first[0]) - 1.5 * c;
        a = first[0] - b - c / 2.0;
    }

    const double keepA = std::pow(1.0 - alpha, 3.0);
    const double gainB = 1.5 * alpha * alpha * (2.0 - alpha);
    const double gainC = alpha * alpha * alpha;
    result.periods.reserve(n);
    for (std::size_t t = 0; t < n; ++t) {
        if (!x[t]) {
            result.failure = SmoothingFailure::Observation;
            result.failedPeriod = t + 1;
            return result;
        }
        const double observed = *x[t];
        const double smoothed = a + b + 0.5 * c;
        const double d = smoothed - observed;
        a = observed + keepA * d;
        b = (b + c) - gainB * d;
        c = c - gainC * d;
        if (!std::isfinite(smoothed) || !std::isfinite(d) || !std::isfinite(a) || !std::isfinite(b) ||
            !std::isfinite(c)) {
            result.failure = SmoothingFailure::Overflow;
            result.failedPeriod = t + 1;
            return result;
        }
        SmoothedPeriod period{observed, smoothed, observed - smoothed, std::nullopt};
        if (observed != 0.0)
            period.percent = 100.0 * (observed - smoothed) / observed;
        result.periods.push_back(period);
    }
    if (n == 0) {
        result.failure = SmoothingFailure::NoPeriods;
        return result;
    }

    double sumObserved = 0, sumSmoothed = 0, sumDifference = 0, sumPercent = 0, sumAbs = 0, sumSquares = 0;
    for (const SmoothedPeriod& p : result.periods) {
        const double shownDifference = roundToCents(p.difference);
        sumObserved += roundToCents(p.observed);
        sumSmoothed += roundToCents(p.smoothed);
        sumDifference += shownDifference;
        if (p.percent)
            sumPercent += roundToCents(*p.percent);
        sumAbs += std::fabs(shownDifference);
        sumSquares += shownDifference * shownDifference;
    }
    const double count = static_cast<double>(n);
    result.averageObserved = sumObserved / count;
    result.averageSmoothed = sumSmoothed / count;
    result.averageDifference = sumDifference / count;
    result.averagePercent = sumPercent / count;
    result.mad = sumAbs / count;
    result.mse = sumSquares / count;
    result.finalA = a;
    result.finalB = b;
    result.finalC = c;
    result.future.reserve(n > 0 ? n - 1 : 0);
    for (std::size_t m = 1; m < n; ++m) {
        const double md = static_cast<double>(m);
        result.future.push_back(a + b * md + c * md * md / 2.0);
    }
    bool finite = true;
    for (double v : result.future)
        finite = finite && std::isfinite(v);
    for (double v : {result.averageObserved, result.averageSmoothed, result.averageDifference,
                     result.averagePercent, result.mad, result.mse})
        finite = finite && std::isfinite(v);
    if (!finite) {
        result.failure = SmoothingFailure::Overflow;
        result.future.clear();
    }
    return result;
}

} // namespace tabrix
