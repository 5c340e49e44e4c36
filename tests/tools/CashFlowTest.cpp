// Expected rates from scipy 1.10 offline: scipy.optimize.brentq on sum cf_i / (1 + r)^i over
// -0.9999 .. 10; present values and paybacks by hand.
#include "tools/CashFlow.h"

#include <gtest/gtest.h>

#include <vector>

namespace tabrix {
namespace {

TEST(CashFlow, WorkedExample)
{
    const std::vector<double> flows{-100, 60, 60};
    const CashFlowResult r = analyseCashFlow(flows, 10);
    ASSERT_FALSE(r.failed);
    ASSERT_TRUE(r.payback.has_value());
    EXPECT_EQ(*r.payback, 3u);
    // -100/1.1 + 60/1.21 + 60/1.331
    EXPECT_NEAR(r.presentValue, 3.7565740045078755, 1e-12);
    ASSERT_EQ(r.rateOutcome, RateOutcome::Found);
    EXPECT_NEAR(r.rate, 0.13066238629180757, 1e-12);
    EXPECT_FALSE(r.outlayExceedsIncome);
    EXPECT_FALSE(r.severalRates);
}

struct RateCase {
    const char* name;
    std::vector<double> flows;
    double cost;
    RateOutcome outcome;
    double rate;
    bool outlayExceedsIncome;
    double total;
    bool severalRates;
};

TEST(CashFlow, Rates)
{
    const RateCase cases[] = {
        // A loss shows its (negative) rate beside the note of how much the outlay exceeds the income.
        {"loss with early income",
         {-100, 10, 10},
         10,
         RateOutcome::Found,
         -0.6298437881283576,
         true,
         -80,
         false},
        {"loss over six periods",
         {-100, 10, 10, 10, 10, 10, 10},
         10,
         RateOutcome::Found,
         -0.12894923114859777,
         true,
         -40,
         false},
        // -1, 100: (1 + r) = 100, a rate of 9900%.
        {"above 1000%", {-1, 100}, 10, RateOutcome::Exceeds1000, 0, false, 99, false},
        {"cost of capital sign ignored",
         {-100, 60, 60},
         -10,
         RateOutcome::Found,
         0.13066238629180757,
         false,
         20,
         false},
        // -100, 230, -132 has the rates 10% and 20% (v = 1/1.1 and 1/1.2 solve 132v^2 - 230v + 100 = 0).
        {"two rates, nearer 10%", {-100, 230, -132}, 11, RateOutcome::Found, 0.1, true, -2, true},
        {"two rates, nearer 20%", {-100, 230, -132}, 18, RateOutcome::Found, 0.2, true, -2, true},
        // Income that never repays anything: all flows negative.
        {"only outlays", {-10, -20}, 10, RateOutcome::NotFound, 0, true, -30, false},
        // Break-even: the rate is 0.
        {"break-even", {-100, 50, 50}, 5, RateOutcome::Found, 0.0, false, 0, false},
        // Tenths that sum to nothing in decimals (as doubles to -5.6e-17, a loss): none.
        {"break-even in tenths", {-0.1, -0.2, 0.3}, 5, RateOutcome::Found, 0.0, false, 0, false},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CashFlowResult r = analyseCashFlow(c.flows, c.cost);
        ASSERT_FALSE(r.failed);
        EXPECT_EQ(r.rateOutcome, c.outcome);
        if (c.outcome == RateOutcome::Found) {
            EXPECT_NEAR(r.rate, c.rate, 1e-10);
        }
        EXPECT_EQ(r.outlayExceedsIncome, c.outlayExceedsIncome && c.total < 0);
        EXPECT_DOUBLE_EQ(r.total, c.total);
        EXPECT_EQ(r.severalRates, c.severalRates);
    }
}

TEST(CashFlow, NoOutlayMeansNoRate)
{
    const std::vector<double> flows{0, 5, 10};
    const CashFlowResult r = analyseCashFlow(flows, 10);
    EXPECT_EQ(r.rateOutcome, RateOutcome::NotComputed);
    ASSERT_TRUE(r.payback.has_value());
    EXPECT_EQ(*r.payback, 1u);
    // 5/1.21 + 10/1.331
    EXPECT_NEAR(r.presentValue, 5 / 1.21 + 10 / 1.331, 1e-12);
}

TEST(CashFlow, NeverPaidBack)
{
    const std::vector<double> flows{-100, 10, 10};
    EXPECT_FALSE(analyseCashFlow(flows, 10).payback.has_value());
    EXPECT_FALSE(analyseCashFlow({}, 10).payback.has_value());
    EXPECT_EQ(analyseCashFlow({}, 10).presentValue, 0.0);
}

TEST(CashFlow, LongSeries)
{
    // 100000 periods: an outlay of 1000 and 1 a period for ever after; the rate solves
    // 1000 = sum v^i (i = 1..99999) ~ v / (1 - v), so r ~ 0.1%, and the sums must not overflow.
    std::vector<double> flows(100000, 1.0);
    flows[0] = -1000;
    const CashFlowResult r = analyseCashFlow(flows, 5);
    ASSERT_FALSE(r.failed);
    ASSERT_EQ(r.rateOutcome, RateOutcome::Found);
    EXPECT_NEAR(r.rate, 0.000999, 0.000002);
}

TEST(CashFlow, OverflowFails)
{
    const std::vector<double> flows{-1e308, -1e308, 5};
    EXPECT_TRUE(analyseCashFlow(flows, 10).failed);
}

} // namespace
} // namespace tabrix
