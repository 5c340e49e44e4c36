#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace tabrix {

// Quadratic (triple) exponential smoothing in Brown's error-correction form: the model
// A + B*T + C*T^2/2 is corrected after each period by the one-step-ahead error.
struct SmoothingInput {
    // One entry a period; nothing for a cell that is empty or not a number.
    std::vector<std::optional<double>> observed;
    // All three 0: start from the first three observations.
    double a = 0;
    double b = 0;
    double c = 0;
    double alpha = 0.3;
};

struct SmoothedPeriod {
    double observed = 0;
    double smoothed = 0;
    double difference = 0;         // observed - smoothed
    std::optional<double> percent; // none when the observation is 0
};

enum class SmoothingFailure {
    None,
    Alpha,       // alpha not strictly between 0 and 1; nothing computed
    Observation, // a period without a number (failedPeriod)
    NoPeriods,   // nothing to average
    Overflow,    // a value beyond double range (failedPeriod, or 0 for the summary)
};

struct SmoothingResult {
    SmoothingFailure failure = SmoothingFailure::None;
    std::size_t failedPeriod = 0;
    // The periods computed, 1..N or those before the failure.
    std::vector<SmoothedPeriod> periods;
    // The rest is set only when the run succeeded. The averages, MAD and MSE are taken over the
    // values as shown (two decimals); an empty percentage counts 0 and every average divides by N.
    double averageObserved = 0;
    double averageSmoothed = 0;
    double averageDifference = 0;
    double averagePercent = 0;
    double mad = 0;
    double mse = 0;
    double finalA = 0;
    double finalB = 0;
    double finalC = 0;
    // Forecasts for periods N+1 .. 2N-1.
    std::vector<double> future;
};

SmoothingResult smoothBrown(const SmoothingInput& input);

// x rounded to two decimals, halves away from zero, as the result grid shows it.
double roundToCents(double x);

} // namespace tabrix
