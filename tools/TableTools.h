#pragma once

#include "base/Matrix.h"

#include <string>

class QLineEdit;
class QWidget;

namespace tabrix {

class App;
class Dialogs;

// What the random-set and prime tools share: both write a table over the whole matrix.

// The grid's row and column counts, as the largest usable number of sets and of entries per set.
void showGridLimits(const Matrix& matrix, QLineEdit* maxSets, QLineEdit* maxNumber);

// The message for a box without a number or a table larger than the grid.
void reportInputError(Dialogs& dialogs);

// Empties every cell of the matrix, then writes the numbers row by row from row 0, perRow to a
// row from column 0, as plain digits.
template <class Numbers> void writeTable(Matrix& matrix, const Numbers& numbers, int perRow)
{
    Matrix::Batch batch(matrix);
    matrix.clear();
    for (std::size_t i = 0; i < numbers.size(); ++i)
        matrix.setCell(static_cast<int>(i / static_cast<std::size_t>(perRow)),
                       static_cast<int>(i % static_cast<std::size_t>(perRow)), std::to_string(numbers[i]));
}

// A table was written: the tool window unloads and the console shows the table.
void closeOverConsole(App& app, QWidget* window);

} // namespace tabrix
