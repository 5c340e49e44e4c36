/*
 * fieldNumbers turns each record of a chosen field into a blank, a number or a text, using
 * DecimalReader. valuesToFirstEmpty then takes the numbers down to the first gap and reports a
 * non-number or leftover cells. A probability is graded by significanceOfProbability, and
 * significanceColour turns the grade into a cell colour. checkDataFailure pairs a fixed message
 * and title with the caller's reason.
 */
#include "tools/ToolData.h"

namespace tabrix {

std::vector<CellNumber> fieldNumbers(const ChosenField& field)
{
    const DecimalReader read;
    std::vector<CellNumber> cells;
    // records() is Rows() - 1, so a matrix without rows gives -1, and the reserve is kept at 0 for
    // it.
    cells.reserve(field.records() > 0 ? static_cast<std::size_t>(field.records()) : 0);
    for (int r = 1; r <= field.records(); ++r) {
        const std::string& text = field.text(r);
        // A cell of spaces and tabs only, or an empty one, counts as blank; anything else is
        // parsed.
        if (text.find_first_not_of(" \t") == std::string::npos)
            cells.push_back(CellNumber::blank());
        else if (const std::optional<DecimalNumber> v = read(text))
            cells.push_back(CellNumber::number(*v));
        else
            cells.push_back(CellNumber::text());
    }
    return cells;
}

LeadingValues valuesToFirstEmpty(std::span<const CellNumber> cells)
{
    LeadingValues result;
    std::size_t i = 0;
    for (; i < cells.size() && !cells[i].empty; ++i) {
        if (!cells[i].value) {
            result.notNumberRecord = i + 1;
            result.values = DecimalColumn();
            return result;
        }
        result.values.push_back(cells[i].decimal);
    }
    for (; i < cells.size(); ++i) {
        if (!cells[i].empty) {
            result.valuesBelowGap = true;
            break;
        }
    }
    return result;
}

Significance significanceOfProbability(double p)
{
    // Both bounds are inclusive: 0.01 is At99 and 0.05 is At95. A NaN fails both tests and is
    // None.
    if (p <= 0.01)
        return Significance::At99;
    if (p <= 0.05)
        return Significance::At95;
    return Significance::None;
}

BgrColor significanceColour(Significance s, BgrColor atNinetyFive)
{
    switch (s) {
    case Significance::At99: return kCyan;
    case Significance::At95: return atNinetyFive;
    case Significance::None: break;
    }
    return kWhite;
}

ToolFailure checkDataFailure(const QString& reason)
{
    return {{QStringLiteral("Input error - check data and/or matrix dimensions"), reason},
            QStringLiteral("Input error - correct and continue")};
}

} // namespace tabrix
