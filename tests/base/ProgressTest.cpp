#include "base/Progress.h"

#include <gtest/gtest.h>

#include <vector>

namespace tabrix {

namespace {

// Parts of a task report within their share of the whole, and a stop asked for in one part
// stops the whole and every other part.
TEST(Progress, PartsReportTheirShareAndStopTogether)
{
    std::vector<double> heard;
    bool stop = false;
    const Progress whole([&](double f) {
        heard.push_back(f);
        return !stop;
    });
    const Progress first = whole.part(0, 0.25);
    const Progress second = whole.part(0.25, 1);
    const Progress inner = second.part(0.5, 1); // 0.625 .. 1 of the whole

    EXPECT_TRUE(first.report(1, 2));
    EXPECT_TRUE(first.report(5, 2)); // past its end: the end of its share
    EXPECT_TRUE(second.report(0, 4));
    EXPECT_TRUE(inner.report(1, 2));
    EXPECT_TRUE(whole.report(0, 0)); // nothing to do counts as done
    EXPECT_EQ(heard, (std::vector<double>{0.125, 0.25, 0.25, 0.8125, 1.0}));
    EXPECT_FALSE(whole.stopped());

    stop = true;
    EXPECT_FALSE(inner.report(2, 2));
    EXPECT_TRUE(first.stopped());
    EXPECT_TRUE(whole.stopped());
    const std::size_t told = heard.size();
    EXPECT_FALSE(first.report(1, 2)); // stopped for good, without asking again
    EXPECT_EQ(heard.size(), told);

    const Progress nobody;
    EXPECT_TRUE(nobody.report(1, 2));
    EXPECT_FALSE(nobody.part(0, 0.5).stopped());
}

} // namespace

} // namespace tabrix
