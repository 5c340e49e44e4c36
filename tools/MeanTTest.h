#pragma once

#include "tools/DecimalColumn.h"
#include "tools/ToolData.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace tabrix {

struct FieldSummary {
    std::size_t n = 0;
    double mean = 0;
    double sd = 0; // sample standard deviation (n - 1)
};

// Student's two-sample t-test on pooled variance for one pair of fields.
struct TPair {
    double t = 0;  // |mean_a - mean_b| / (Sp * sqrt(1/n_a + 1/n_b))
    double p = 1;  // two-sided probability of a |t| at least this large by chance
    double df = 0; // n_a + n_b - 2
    Significance significance = Significance::None;
};

enum class TTestFailure {
    None,
    TooFewValues,     // a field with fewer than two values (field)
    ZeroVariancePair, // two fields that both have no variation (field, other)
    Overflow,         // a field's values beyond double range (field)
};

struct MeanTTestResult {
    TTestFailure failure = TTestFailure::None;
    std::size_t field = 0; // index of the field the failure names
    std::size_t other = 0;
    std::vector<FieldSummary> fields;
    // pairs[r][c] for r > c: the r-th against the c-th field.
    std::vector<std::vector<TPair>> pairs;
};

// Two-sided probability of Student's t with df degrees of freedom beyond |t|.
double tTwoSidedProbability(double t, double df);

FieldSummary summarize(std::span<const double> values);
// The means, the sums of squares and the differences of the means are exact in the fields'
// decimals; t is rounded to double once. Doubles given here are taken as their shortest texts.
MeanTTestResult meanTTest(std::span<const DecimalColumn> fields);
MeanTTestResult meanTTest(std::span<const std::vector<double>> fields);

} // namespace tabrix
