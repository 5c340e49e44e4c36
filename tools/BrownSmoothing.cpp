/*
 * Runs Brown's quadratic exponential smoothing over a column of observations and summarises the
 * periods as the grid shows them. smoothBrown checks alpha and, when A, B and C are all 0, derives
 * them from the first three observations. It then steps through the periods and records each
 * smoothed value, difference and percentage. summarizeShown computes the averages, MAD and MSE,
 * and the final model gives the forecasts. summarizeShown first tries sumCents, which sums the
 * two-decimal values exactly in integer cents, and falls back to summing rounded doubles when a
 * value or the sum of squares is too large.
 */
#include "tools/BrownSmoothing.h"

#include "tools/ExactSums.h"

#include <cmath>

namespace tabrix {

// 1.234 becomes 123.4, which rounds to 123 and gives 1.23; if x * 100 is not finite, x is returned
// unchanged.
double roundToCents(double x)
{
    const double scaled = std::round(x * 100.0);
    return std::isfinite(scaled) ? scaled / 100.0 : x;
}

namespace {

// Values beyond this many cents are summed as doubles: their hundredths need more than a double's
// 52 bits, so the text shown holds no exact cents anyway.
constexpr double kCentsLimit = 0x1p52 / 100.0;

// x in whole cents, rounded as the grid shows it: to nearest on the exact binary value, halves
// away from zero. The fused product gives the part of 100 x that the rounded product lost.
std::int64_t centsOf(double x)
{
    // When the product lands exactly on a half, std::round goes away from zero; if lost shows that
    // the exact 100 x lies on the zero side, the result steps back one cent. For example, p = 12.5
    // with lost < 0 gives 12, not 13.
    const double p = x * 100.0;
    const double lost = std::fma(x, 100.0, -p);
    double r = std::round(p);
    if (p - r == 0.5 && lost > 0)
        r += 1;
    else if (p - r == -0.5 && lost < 0)
        r -= 1;
    return static_cast<std::int64_t>(r);
}

// The averages, MAD and MSE of the columns as shown, summed exactly in whole cents.
bool sumCents(const std::vector<SmoothedPeriod>& periods, SmoothingResult& result)
{
    // Each cent value stays below 2^52, so the signed sums cannot overflow for any realistic count
    // of periods.
    Int128 observed = 0, smoothed = 0, difference = 0, percent = 0, absolute = 0;
    UInt128 squares = 0;
    // The squares stay at most half the unsigned range, so casting them to Int128 for the MSE
    // keeps them non-negative.
    const UInt128 squaresLimit = ~UInt128(0) >> 1;
    for (const SmoothedPeriod& p : periods) {
        // A NaN fails the comparison too, so it also sends the run to the double fallback.
        for (double v : {p.observed, p.smoothed, p.difference, p.percent.value_or(0.0)})
            if (!(std::fabs(v) < kCentsLimit))
                return false;
        const std::int64_t d = centsOf(p.difference);
        observed += centsOf(p.observed);
        smoothed += centsOf(p.smoothed);
        difference += d;
        if (p.percent)
            percent += centsOf(*p.percent);
        const auto magnitude = static_cast<std::uint64_t>(d < 0 ? -d : d);
        absolute += magnitude;
        const UInt128 square = static_cast<UInt128>(magnitude) * magnitude;
        if (square > squaresLimit - squares)
            return false;
        squares += square;
    }
    const Wide count(static_cast<std::uint64_t>(periods.size()));
    const auto average = [&](const Wide& cents, int digits) {
        // For example, differences of 0.10 and -0.20 give cents of 10 and -20: MAD = 30 / 2 / 100
        // = 0.15, and MSE = (100 + 400) / 2 / 10000 = 0.025, the square cents being divided by
        // 10000.
        return nearestDouble(cents / count / (digits == 2 ? Wide(100) : Wide(10000)));
    };
    result.averageObserved = average(wideOf(observed), 2);
    result.averageSmoothed = average(wideOf(smoothed), 2);
    result.averageDifference = average(wideOf(difference), 2);
    result.averagePercent = average(wideOf(percent), 2);
    result.mad = average(wideOf(absolute), 2);
    result.mse = average(wideOf(static_cast<Int128>(squares)), 4);
    return true;
}

void summarizeShown(const std::vector<SmoothedPeriod>& periods, SmoothingResult& result)
{
    if (sumCents(periods, result))
        return;
    // Each value is rounded to cents before summing, so the fallback still averages the values as
    // shown, but in double arithmetic.
    double sumObserved = 0, sumSmoothed = 0, sumDifference = 0, sumPercent = 0, sumAbs = 0, sumSquares = 0;
    for (const SmoothedPeriod& p : periods) {
        const double shownDifference = roundToCents(p.difference);
        sumObserved += roundToCents(p.observed);
        sumSmoothed += roundToCents(p.smoothed);
        sumDifference += shownDifference;
        if (p.percent)
            sumPercent += roundToCents(*p.percent);
        sumAbs += std::fabs(shownDifference);
        sumSquares += shownDifference * shownDifference;
    }
    // smoothBrown returns before this call when there are no periods, so count is at least 1.
    const auto count = static_cast<double>(periods.size());
    result.averageObserved = sumObserved / count;
    result.averageSmoothed = sumSmoothed / count;
    result.averageDifference = sumDifference / count;
    result.averagePercent = sumPercent / count;
    result.mad = sumAbs / count;
    result.mse = sumSquares / count;
}

} // namespace

SmoothingResult smoothBrown(const SmoothingInput& input)
{
    SmoothingResult result;
    const double alpha = input.alpha;
    // Written as a negation so that a NaN alpha is rejected too.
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
        // These values make the model reproduce the first three observations exactly. For 1, 2 and
        // 4 they give c = 1, b = -0.5 and a = 1, so the smoothed values are 1, 2 and 4 and the
        // first three errors are 0.
        c = first[0] - 2.0 * first[1] + first[2];
        b = (first[1] - first[0]) - 1.5 * c;
        a = first[0] - b - c / 2.0;
    }

    // With alpha 0.3, these are keepA = 0.343, gainB = 0.2295 and gainC = 0.027.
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
        // The one-step-ahead forecast, made before the observation corrects the model.
        const double smoothed = a + b + 0.5 * c;
        const double d = smoothed - observed;
        a = observed + keepA * d;
        // b uses the old c, so c must be updated after b.
        b = (b + c) - gainB * d;
        c = c - gainC * d;
        // The failing period is not recorded, so periods holds only the periods before it.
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
    // Checked after the loop, which does nothing when there are no observations.
    if (n == 0) {
        result.failure = SmoothingFailure::NoPeriods;
        return result;
    }

    summarizeShown(result.periods, result);
    result.finalA = a;
    result.finalB = b;
    result.finalC = c;
    result.future.reserve(n > 0 ? n - 1 : 0);
    // Extends the final model m = 1..N-1 periods ahead; a single observation gives no forecasts.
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
    // failedPeriod stays 0 here; the periods, averages and final A, B and C remain set, and only
    // the forecasts are cleared.
    if (!finite) {
        result.failure = SmoothingFailure::Overflow;
        result.future.clear();
    }
    return result;
}

} // namespace tabrix
