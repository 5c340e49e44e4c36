#pragma once

#include "base/Matrix.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tabrix {

// Makes m a matrix whose column c + 1 holds the field named names[c] with the given values (a
// column shorter than the longest ends in empty cells), and the records R1, R2, ...
inline void fillFields(Matrix& m, const std::vector<std::string>& names,
                       const std::vector<std::vector<std::string>>& columns)
{
    std::size_t records = 0;
    for (const auto& column : columns)
        records = std::max(records, column.size());
    m.resize(static_cast<int>(records) + 1, static_cast<int>(names.size()) + 1);
    for (std::size_t c = 0; c < names.size(); ++c) {
        m.setCell(0, static_cast<int>(c) + 1, names[c]);
        for (std::size_t r = 0; r < columns[c].size(); ++r)
            m.setCell(static_cast<int>(r) + 1, static_cast<int>(c) + 1, columns[c][r]);
    }
    for (int r = 1; r < m.Rows(); ++r)
        m.setCell(r, 0, "R" + std::to_string(r));
}

} // namespace tabrix
