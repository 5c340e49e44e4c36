/*
 * Builds a histogram from values already sorted ascending, using a local interpolating quantile
 * for the quartiles.
 */
#include "tools/Histogram.h"

#include <algorithm>
#include <cmath>

namespace tabrix {

namespace {

// Interpolates linearly between neighbouring sorted values. For {1, 2, 3, 4} and p 0.25, at is
// 0.75 and the result is 1 + 0.75 * 1 = 1.75.
double quantile(std::span<const double> sorted, double p)
{
    const double at = p * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (at - static_cast<double>(below)) * (sorted[above] - sorted[below]);
}

} // namespace

Histogram histogramOf(std::span<const double> sorted)
{
    Histogram h;
    if (sorted.empty())
        return h;
    const double low = sorted.front();
    const double range = sorted.back() - low;
    h.start = low;
    // Also catches an infinite range, which would make the width infinite; width stays 0 in both
    // cases.
    if (!(range > 0) || !std::isfinite(range)) {
        h.counts.assign(1, sorted.size());
        return h;
    }
    const auto n = static_cast<double>(sorted.size());
    const double iqr = quantile(sorted, 0.75) - quantile(sorted, 0.25);
    double bins = iqr > 0 ? std::ceil(range / (2 * iqr / std::cbrt(n))) : std::ceil(std::log2(n)) + 1;
    bins = std::clamp(bins, 1.0, static_cast<double>(kMostHistogramBins));
    const auto count = static_cast<std::size_t>(bins);
    h.width = range / bins;
    h.counts.assign(count, 0);
    for (double x : sorted) {
        // The largest value lands at index count and is clamped into the last bin.
        const auto bin = static_cast<std::size_t>((x - low) / h.width);
        ++h.counts[std::min(bin, count - 1)];
    }
    return h;
}

} // namespace tabrix
