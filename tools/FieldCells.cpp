/*
 * Turns one matrix column into a CellNumber per record, skipping row 0. A cell is blank when it
 * holds only spaces and tabs, a number when DecimalReader reads it, and text otherwise.
 */
#include "tools/FieldCells.h"

#include "base/Matrix.h"
#include "tools/DecimalColumn.h"

namespace tabrix {

std::vector<CellNumber> recordCells(const Matrix& matrix, int col)
{
    const DecimalReader read;
    std::vector<CellNumber> cells;
    // A matrix with 0 or 1 rows has no records, so nothing is reserved.
    cells.reserve(matrix.Rows() > 1 ? matrix.Rows() - 1 : 0);
    for (int r = 1; r < matrix.Rows(); ++r) {
        const std::string& text = matrix.cell(r, col);
        if (text.find_first_not_of(" \t") == std::string::npos)
            cells.push_back(CellNumber::blank());
        else if (const std::optional<DecimalNumber> v = read(text))
            cells.push_back(CellNumber::number(*v));
        else
            cells.push_back(CellNumber::text());
    }
    return cells;
}

} // namespace tabrix
