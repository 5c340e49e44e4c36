#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace tabrix {

enum class RateOutcome {
    NotComputed, // no flow below 0: nothing was invested
    Found,       // rate holds the rate of return
    Exceeds1000, // the only rates lie above 1000%
    NotFound,    // no rate of return between -99.99% and 1000%
};

struct CashFlowResult {
    bool failed = false;                // a flow or a sum beyond double range
    std::optional<std::size_t> payback; // first period (from 1) whose discounted running sum is >= 0
    double presentValue = 0;            // sum of cf_i / (1 + k)^i
    double total = 0;                   // sum of the flows
    bool outlayExceedsIncome = false;   // an outlay was seen and the flows sum below 0
    RateOutcome rateOutcome = RateOutcome::NotComputed;
    double rate = 0; // a fraction: 0.1307 for 13.07%
    // The flows change sign more than once and more than one rate fits them; rate is the one
    // nearest the cost of capital.
    bool severalRates = false;
};

// Flows of periods 1..N; the cost of capital in percent (its sign is ignored). The rate of
// return solves sum cf_i / (1 + r)^i = 0 for r in -99.99% .. 1000% by Newton steps kept inside
// a bracket (bisection where a step leaves it).
CashFlowResult analyseCashFlow(std::span<const double> flows, double costOfCapitalPercent);

} // namespace tabrix
