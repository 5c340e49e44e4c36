#pragma once

#include "base/TextTable.h"

#include <string>

namespace tabrix {

// A matrix of records x fields as a survey's data look: numbers with decimals in most fields,
// text in every fourth, identifiers "R1".. and names "Field 1"...
inline TextTable surveyTable(int records, int fields)
{
    TextTable table(records + 1, fields + 1);
    table(0, 0) = "Id";
    for (int c = 1; c <= fields; ++c)
        table(0, c) = "Field " + std::to_string(c);
    for (int r = 1; r <= records; ++r) {
        table(r, 0) = "R" + std::to_string(r);
        for (int c = 1; c <= fields; ++c) {
            const unsigned h = static_cast<unsigned>(r) * 2654435761u + static_cast<unsigned>(c) * 40503u;
            table(r, c) = c % 4 == 0 ? "Item " + std::to_string(h % 100000)
                                     : std::to_string(h % 100000) + "." + std::to_string(h % 8 * 125);
        }
    }
    return table;
}

} // namespace tabrix
