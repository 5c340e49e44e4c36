/*
 * Tests checkRandomSets, which turns the boxes for sets, number per set, lowest, highest and seed
 * into a request that fits the sheet, and drawRandomSets, which draws sets times number integers
 * from lowest to highest with an Rng. PlayedRng lets a test fix each value drawn and count the
 * calls.
 */
#include "tools/RandomSets.h"
#include "platform/Rng.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <deque>
#include <set>

namespace tabrix {
namespace {

// Plays back the given values, then a counter's steps through [0, 1).
class PlayedRng : public Rng {
public:
    // Queued values are returned first, in order; once they run out, next() steps a counter
    // instead.
    explicit PlayedRng(std::deque<double> values = {}) : values_(std::move(values)) {}
    double next() override
    {
        // Every call is counted, played or stepped, so a test can check one call per number drawn.
        ++calls;
        if (!values_.empty()) {
            const double v = values_.front();
            values_.pop_front();
            return v;
        }
        // 7919 and 100000 share no factor, so the steps visit each of the 100000 fractions before
        // repeating.
        step_ = (step_ + 7919) % 100000;
        return step_ / 100000.0;
    }
    // Reseeding does nothing, so any effect of the seed must come from drawRandomSets's own
    // arithmetic.
    void reseed(unsigned long long) override {}
    int calls = 0;

private:
    std::deque<double> values_;
    long step_ = 0;
};

TEST(RandomSetsCheck, EveryBoxIsCheckedBeforeAnythingIsDrawn)
{
    QLocale::setDefault(QLocale::c());
    struct Case {
        RandomSetsInput input;
        int rows, cols;
        bool ok;
        bool capped;
        int sets, number;
        long long lo, hi;
    };
    // 3000 sets fit on 5000 rows but 3001 do not; a number above 50 is cut to 50 and flagged, and
    // is then still refused when it does not fit the columns, as with 10.
    const Case cases[] = {
        {{"3", "4", "1", "10", "0"}, 10, 5, true, false, 3, 4, 1, 10},
        {{"2.9", "4.99", "-2.5", "7.9", "5"}, 10, 5, true, false, 2, 4, 3, 7}, // fractions dropped
        {{"3", "4", "9", "2", "1"}, 10, 5, true, false, 3, 4, 2, 9},           // taken in increasing order
        {{"abc", "4", "1", "10", "0"}, 10, 5, false, false, 0, 0, 0, 0},
        {{"3", "", "1", "10", "0"}, 10, 5, false, false, 0, 0, 0, 0},
        {{"3", "4", "x", "10", "0"}, 10, 5, false, false, 0, 0, 0, 0},
        {{"3", "4", "1", "10", "seed"}, 10, 5, false, false, 0, 0, 0, 0},
        {{"10", "4", "1", "10", "0"}, 10, 5, true, false, 10, 4, 1, 10}, // every row, the names' row too
        {{"11", "4", "1", "10", "0"}, 10, 5, false, false, 0, 0, 0, 0},
        {{"3000", "4", "1", "10", "0"}, 5000, 5, true, false, 3000, 4, 1, 10},
        {{"3001", "4", "1", "10", "0"}, 5000, 5, false, false, 0, 0, 0, 0},
        {{"3", "6", "1", "10", "0"}, 10, 5, false, false, 0, 0, 0, 0},
        {{"3", "80", "1", "10", "0"}, 10, 60, true, true, 3, 50, 1, 10},
        {{"3", "80", "1", "10", "0"}, 10, 10, false, true, 0, 0, 0, 0},
        {{"-1", "4", "1", "10", "0"}, 10, 5, false, false, 0, 0, 0, 0},
        {{"0", "0", "1", "10", "0"}, 10, 5, true, false, 0, 0, 1, 10},
    };
    for (const Case& c : cases) {
        const RandomSetsCheck check = checkRandomSets(c.input, c.rows, c.cols);
        const auto label = c.input.sets + '/' + c.input.number + '/' + c.input.lowest + '/' + c.input.highest;
        EXPECT_EQ(check.request.has_value(), c.ok) << label.toStdString();
        EXPECT_EQ(check.numberCapped, c.capped) << label.toStdString();
        if (check.request && c.ok) {
            EXPECT_EQ(check.request->sets, c.sets);
            EXPECT_EQ(check.request->number, c.number);
            EXPECT_EQ(check.request->lowest, c.lo);
            EXPECT_EQ(check.request->highest, c.hi);
        }
    }
}

// 1000 sets of 50 take 50000 calls, one per number; the counter's fractions spread over [0, 1), so
// every value 1 to 10 appears, highest included.
TEST(RandomSets, HighestIsIncludedAndEveryNumberDrawsOnce)
{
    PlayedRng rng;
    const std::vector<long long> numbers = drawRandomSets({1000, 50, 1, 10, 0}, rng);
    EXPECT_EQ(rng.calls, 50000);
    ASSERT_EQ(numbers.size(), 50000u);
    const std::set<long long> seen(numbers.begin(), numbers.end());
    EXPECT_EQ(seen, (std::set<long long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// Worked by hand: number = lowest + floor(frac(seed / 100000 + r) * (highest - lowest + 1)).
TEST(RandomSets, TheSeedShiftsTheGeneratorsValues)
{
    // With seed 0, 0.95 gives 1 + floor(9.5) = 10 and 0.999999999 gives 1 + floor(9.99999999) =
    // 10, so values just under 1 stay within highest; the second draw uses the three played values
    // left over.
    PlayedRng rng({0.0, 0.95, 0.999999999, 0.625, 0.25, 0.75});
    EXPECT_EQ(drawRandomSets({1, 3, 1, 10, 0}, rng), (std::vector<long long>{1, 10, 10}));
    // seed 50000 shifts by 0.5: 0.625 -> .125, 0.25 -> .75, 0.75 -> .25
    EXPECT_EQ(drawRandomSets({1, 3, 1, 10, 50000}, rng), (std::vector<long long>{2, 8, 3}));
}

TEST(RandomSets, SeedZeroStillAdvancesAndEqualBoundsGiveOneNumber)
{
    // Seed 0 on 0 to 9: 0.1 gives floor(1.0) = 1, 0.5 gives 5 and 0.9 gives 9.
    PlayedRng rng({0.1, 0.5, 0.9});
    EXPECT_EQ(drawRandomSets({1, 3, 0, 9, 0}, rng), (std::vector<long long>{1, 5, 9}));
    // Three sets of one number: 0.875 gives floor(8.75) = 8.
    PlayedRng negative({0.125, 0.5, 0.875}); // shifted by -1: the same fractions
    EXPECT_EQ(drawRandomSets({3, 1, 0, 9, -100000}, negative), (std::vector<long long>{1, 5, 8}));
    // Lowest equal to highest leaves a range of one, so floor(frac * 1) is 0 and all 1000 numbers
    // are 5.
    PlayedRng same;
    for (long long v : drawRandomSets({20, 50, 5, 5, 123}, same))
        ASSERT_EQ(v, 5);
}

} // namespace
} // namespace tabrix
