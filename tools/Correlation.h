#pragma once

#include "tools/DecimalColumn.h"
#include "tools/StatTable.h"
#include "tools/ToolData.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace tabrix {

enum class CorrelationFailure {
    None,
    NoRecords,   // nothing to correlate
    NotNumber,   // a cell that is empty or not a number (field, record from 1)
    NoVariation, // a field whose values are all equal (field)
};

struct CorrelationResult {
    CorrelationFailure failure = CorrelationFailure::None;
    std::size_t field = 0;
    std::size_t record = 0;
    std::size_t records = 0; // N
    std::size_t fields = 0;  // K
    std::vector<double> r;   // K x K, row by row

    double at(std::size_t a, std::size_t b) const { return r[a * fields + b]; }
};

// Pearson's r between every pair of fields over all records; every field has one cell a record.
// The sums of products are exact in the fields' decimals; r is rounded to double at the end.
CorrelationResult correlate(std::span<const DecimalColumn> fields);
// The same over the cells of the fields: a cell that is empty or not a number fails the run.
CorrelationResult correlateCells(std::span<const std::vector<CellNumber>> fields);
// Doubles taken as their shortest texts.
CorrelationResult correlate(std::span<const std::vector<std::optional<double>>> fields);

struct CriticalR {
    double df = 0;  // the label of the table row used
    double c95 = 0; // |r| beyond this is significant at the 95% level
    double c99 = 0;
};

enum class CriticalLookup { Found, NoRow, TableTooNarrow };

// The table row with the largest degrees of freedom not above N - 2; columns 1 and 2 hold the
// critical values at the 95% and 99% levels.
CriticalLookup criticalRFor(const StatTable& table, std::size_t records, CriticalR& out);

// Compares r as shown (four decimals) with the critical values.
Significance significanceOfR(double r, const CriticalR& critical);

} // namespace tabrix
