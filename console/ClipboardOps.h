#pragma once

#include "base/OpResult.h"

namespace tabrix {

class Matrix;
struct ConsoleState;

// The console's own clipboard: one record (RowClip), one field (ColumnClip) and one dragged
// selection (SelectionClip). A refused operation leaves every store as it was.
namespace ClipboardOps {

OpResult cutMarkedRecord(Matrix& m, ConsoleState& s);
OpResult copyMarkedRecord(Matrix& m, ConsoleState& s);
OpResult pasteMarkedRecord(Matrix& m, ConsoleState& s);
OpResult cutMarkedField(Matrix& m, ConsoleState& s);
OpResult copyMarkedField(Matrix& m, ConsoleState& s);
OpResult pasteMarkedField(Matrix& m, ConsoleState& s);

// Mouse down on cell (row, col): becomes the selection anchor unless a selection is shown.
void mouseDown(ConsoleState& s, int row, int col);
// Mouse up with the grid's selection corner at (rowSel, colSel): records and paints a selection
// unless one is shown or held. Returns whether a selection was recorded.
bool mouseUp(Matrix& m, ConsoleState& s, int rowSel, int colSel);

OpResult copySelection(Matrix& m, ConsoleState& s);
OpResult cutSelection(Matrix& m, ConsoleState& s);
// Pastes with the selection's top-left cell at the mark ((0, 0) without one); stops with
// " Attempt to copy outside dimensioned area, copy not completed" at the first cell that does
// not fit, keeping what was pasted.
OpResult pasteSelection(Matrix& m, ConsoleState& s);
OpResult unselectSelection(Matrix& m, ConsoleState& s);

} // namespace ClipboardOps

} // namespace tabrix
