#pragma once

#include <span>

namespace tabrix {

// Sorts doubles ascending, as std::sort does, by the bits of their values (a least significant
// digit radix sort: a few linear passes instead of n log n comparisons). -0 comes before 0; NaNs
// go to the ends by their sign.
void radixSort(std::span<double> values);

} // namespace tabrix
