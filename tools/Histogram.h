#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace tabrix {

// Equal-width bins from the smallest to the largest value; the last bin includes the largest.
struct Histogram {
    double start = 0;
    double width = 0;
    std::vector<std::size_t> counts;
};

inline constexpr std::size_t kMostHistogramBins = 100;

// Bins by the Freedman-Diaconis rule (bin width 2 IQR / cube root of n, the quartiles
// interpolated linearly), at most 100 of them; by Sturges' rule (log2 n + 1 bins) when the
// quartiles coincide; one bin when every value is equal; none without values.
Histogram histogramOf(std::span<const double> sorted);

} // namespace tabrix
