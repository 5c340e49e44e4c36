#include "query/PresentStep.h"

#include <gtest/gtest.h>

namespace tabrix {
namespace {

TEST(PresentStep, SteppingThroughFiveRecords)
{
    const int rowCount = 6; // five records
    int row = 3;
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i)
        seen.push_back(row = presentNext(row, rowCount));
    EXPECT_EQ(seen, (std::vector<int>{4, 5, 1}));
    EXPECT_EQ(presentPrevious(1), 1); // no wrap backwards
    EXPECT_EQ(presentPrevious(4), 3);
    EXPECT_EQ(presentLast(rowCount), 5);
    EXPECT_EQ(presentFirst(rowCount), 1);
    // A matrix that shrank below the shown record starts again at the first.
    EXPECT_EQ(presentNext(9, rowCount), 1);
}

TEST(PresentStep, LinesForEveryField)
{
    TextTable t(3, 41);
    for (int c = 1; c < 41; ++c) {
        t(0, c) = "F" + std::to_string(c);
        t(2, c) = "v" + std::to_string(c);
    }
    const auto lines = presentLines(t, 2);
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_EQ(lines[39].name, "F40");
    EXPECT_EQ(lines[39].value, "v40");
    const auto outside = presentLines(t, 7);
    ASSERT_EQ(outside.size(), 40u);
    EXPECT_EQ(outside[0].value, "");
}

} // namespace
} // namespace tabrix
