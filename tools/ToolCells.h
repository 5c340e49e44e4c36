#pragma once

#include "tools/DecimalColumn.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace tabrix {

// A cell of a chosen field as the analysis tools see it: empty (nothing but blanks), a number,
// or a text that is not a number.
struct CellNumber {
    bool empty = true;
    std::optional<double> value;
    DecimalNumber decimal; // the value as written, when there is one

    static CellNumber blank() { return {}; }
    static CellNumber number(double v) { return {false, v, DecimalNumber::fromDouble(v)}; }
    static CellNumber number(const DecimalNumber& d) { return {false, d.nearest, d}; }
    static CellNumber text() { return {false, std::nullopt, {}}; }
};

// The values of a field from record 1 down to its first empty cell.
struct LeadingValues {
    DecimalColumn values;
    // Record (from 1) of the first cell above the gap that is not a number; 0 when all are.
    std::size_t notNumberRecord = 0;
    // A cell below the first empty cell holds something, so values were left out.
    bool valuesBelowGap = false;
};

LeadingValues valuesToFirstEmpty(std::span<const CellNumber> cells);

} // namespace tabrix

namespace tabrix {

// How strongly a result differs from chance, for the tools' green/red and cyan cells.
enum class Significance { None, At95, At99 };

// From a probability of chance: at most .01 is At99, at most .05 At95.
Significance significanceOfProbability(double p);

} // namespace tabrix
