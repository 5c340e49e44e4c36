#include "tools/Histogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace tabrix {
namespace {

// Worked by hand: 1..100 has quartiles 25.75 and 75.25 (linear interpolation), so the
// Freedman-Diaconis width is 2 * 49.5 / 100^(1/3) = 21.33 and 99 / 21.33 gives 5 bins of 19.8.
TEST(Histogram, FreedmanDiaconisBins)
{
    std::vector<double> x(100);
    std::iota(x.begin(), x.end(), 1.0);
    const Histogram h = histogramOf(x);
    EXPECT_EQ(h.counts, (std::vector<std::size_t>{20, 20, 20, 20, 20}));
    EXPECT_DOUBLE_EQ(h.start, 1);
    EXPECT_DOUBLE_EQ(h.width, 19.8);
}

TEST(Histogram, SturgesWhenTheQuartilesMeetAndOneBinForEqualValues)
{
    // 5 values: log2 5 + 1 rounds up to 4 bins of width 1 over 1..5.
    const Histogram sturges = histogramOf(std::vector<double>{1, 1, 1, 1, 5});
    EXPECT_EQ(sturges.counts, (std::vector<std::size_t>{4, 0, 0, 1}));
    EXPECT_EQ(histogramOf(std::vector<double>{3, 3, 3}).counts, (std::vector<std::size_t>{3}));
    EXPECT_TRUE(histogramOf({}).counts.empty());
}

TEST(Histogram, BinsAreCappedAndEveryValueCounted)
{
    // A few far outliers make the Freedman-Diaconis count huge.
    std::vector<double> x(1000, 0.0);
    for (int i = 0; i < 1000; ++i)
        x[i] = i % 10;
    x.back() = 1e6;
    std::sort(x.begin(), x.end());
    const Histogram h = histogramOf(x);
    EXPECT_EQ(h.counts.size(), kMostHistogramBins);
    EXPECT_EQ(std::accumulate(h.counts.begin(), h.counts.end(), std::size_t{0}), 1000u);
    EXPECT_EQ(h.counts.back(), 1u);
}

} // namespace
} // namespace tabrix
