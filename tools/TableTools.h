#pragma once

class Dialogs;
class Matrix;
class QLineEdit;

namespace tabrix {

// What the random-set and prime tools share: both write a table over the whole matrix.

// The grid's row and column counts, as the largest usable number of sets and of entries per set.
void showGridLimits(const Matrix& matrix, QLineEdit* maxSets, QLineEdit* maxNumber);

// The message for a box without a number or a table larger than the grid.
void reportInputError(Dialogs& dialogs);

} // namespace tabrix
