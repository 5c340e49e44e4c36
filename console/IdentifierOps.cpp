/*
 * Carries out three console commands directly on the matrix and the console state: numbering the
 * records, turning the current cell into the mark for Edit by Record, and fixing or unfixing the
 * header row and column. Each command works only through Matrix, GridEdit and the state it is
 * given.
 */
#include "console/IdentifierOps.h"

#include "base/Matrix.h"
#include "console/GridEdit.h"
#include "core/ConsoleState.h"

#include <string>

namespace tabrix {

namespace IdentifierOps {

OpResult autoIdRecords(Matrix& m, bool accepted)
{
    OpResult result;
    // The loop starts at row 1, so a matrix with only row 0 gets no identifiers; with 4 rows, rows
    // 1 to 3 get "10", "20" and "30" in column 0.
    if (accepted && m.Rows() > 1) {
        Matrix::Batch batch(m);
        for (int r = 1; r < m.Rows(); ++r)
            m.setCell(r, 0, std::to_string(10LL * r));
        result.changed = true;
    }
    GridEdit::moveTo(m, 1, 1);
    result.focusGrid = true;
    return result;
}

void editByRecord(const Matrix& m, ConsoleState& s)
{
    s.MarkRow = m.Row();
    s.MarkCol = m.Col();
    s.PresentRow = m.Row();
    s.MarkActive = true;
    s.MarkNew = true;
    s.NoMarkReported = false;
}

bool applyHeaderItem(Matrix& m, int item)
{
    // "Columns" in the captions name the header row and "Rows" the header column.
    switch (item) {
    // The current cell leaves row 0 before that row is fixed, and keeps its column.
    case 0:
        GridEdit::moveTo(m, 1, m.Col());
        m.setFixedRows(1);
        break;
    case 1:
        m.setCol(0);
        m.setFixedCols(1);
        break;
    case 2:
        m.setRow(0);
        m.setFixedRows(0);
        break;
    case 3:
        m.setCol(0);
        m.setFixedCols(0);
        break;
    default: return false;
    }
    // Paints whichever cell is current after the switch, e.g. (1, c) for item 0 or (r, 0) for item
    // 1.
    m.setCellBackColor(kWhite);
    return true;
}

} // namespace IdentifierOps

} // namespace tabrix
