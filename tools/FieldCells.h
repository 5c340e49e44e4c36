#pragma once

#include "tools/ToolCells.h"

#include <vector>

namespace tabrix {

class Matrix;

// The cells of one column of the matrix in records 1 to the last, as numbers under the user's
// locale; a cell of blanks only is empty.
std::vector<CellNumber> recordCells(const Matrix& matrix, int col);

} // namespace tabrix
