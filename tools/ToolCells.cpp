/*
 * valuesToFirstEmpty collects a field's numbers from record 1 down to the first empty cell. It
 * then only checks whether anything lies below that gap. significanceOfProbability grades a
 * probability against two thresholds.
 */
#include "tools/ToolCells.h"

namespace tabrix {

LeadingValues valuesToFirstEmpty(std::span<const CellNumber> cells)
{
    LeadingValues result;
    std::size_t i = 0;
    for (; i < cells.size() && !cells[i].empty; ++i) {
        if (!cells[i].value) {
            // Records count from 1, so cells 4, "x" give record 2, and the values gathered so far
            // are dropped.
            result.notNumberRecord = i + 1;
            result.values = DecimalColumn();
            return result;
        }
        result.values.push_back(cells[i].decimal);
    }
    // One non-empty cell below the gap is enough; the scan stops there.
    for (; i < cells.size(); ++i) {
        if (!cells[i].empty) {
            result.valuesBelowGap = true;
            break;
        }
    }
    return result;
}

} // namespace tabrix

namespace tabrix {

Significance significanceOfProbability(double p)
{
    if (p <= 0.01)
        return Significance::At99;
    if (p <= 0.05)
        return Significance::At95;
    return Significance::None;
}

} // namespace tabrix
