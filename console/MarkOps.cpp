/*
 * Implements the mark operations over a Matrix and the shared ConsoleState, whose optional fields
 * are read with value_or so an unset field counts as 0 or false. MarkRow and MarkCol hold the
 * mark, MarkLitRow and MarkLitCol the cell last painted for it, and MarkRequest arms the next grid
 * click. gridClicked hands such clicks to placeMarkByClick, which unpaints the old cell and paints
 * the new one; setMark, showMark and removeMark act on the current cell or the stored mark
 * directly.
 */
#include "console/MarkOps.h"
#include "console/ConsoleMessages.h"

#include "base/Matrix.h"
#include "console/GridEdit.h"
#include "core/ConsoleState.h"

#include <algorithm>

namespace tabrix {

namespace MarkOps {

bool hasMark(const Matrix& m, const ConsoleState& s)
{
    return s.MarkActive.value_or(false) && m.contains(s.MarkRow.value_or(0), s.MarkCol.value_or(0));
}

bool checkMark(const Matrix& m, ConsoleState& s, OpResult& out)
{
    // Cleared first, so a passing check also drops a report left by an earlier failed one.
    s.NoMarkReported = false;
    if (hasMark(m, s))
        return true;
    s.NoMarkReported = true;
    out.messages.push_back(ConsoleMessages::markNotSet());
    return false;
}

OpResult setMark(Matrix& m, ConsoleState& s)
{
    OpResult result;
    // The warning does not stop the operation: the current cell replaces the old mark.
    if (s.MarkRow.value_or(0) > 0)
        result.messages.push_back(ConsoleMessages::markAlreadySelected());
    s.MarkRow = m.Row();
    s.MarkCol = m.Col();
    s.MarkActive = true;
    s.MarkNew = true;
    s.NoMarkReported = false;
    m.setCellBackColor(kRed);
    GridEdit::moveTo(m, 1, 1);
    result.changed = true;
    result.focusGrid = true;
    return result;
}

OpResult showMark(Matrix& m, ConsoleState& s)
{
    OpResult result;
    const int row = s.MarkRow.value_or(0);
    const int col = s.MarkCol.value_or(0);
    if (row == 0) {
        result.messages.push_back(ConsoleMessages::markNotActive());
        return result;
    }
    // A mark left outside a matrix that has shrunk cannot be shown.
    if (!m.contains(row, col))
        return result;
    m.setCurrent(row, col);
    m.setCellBackColor(kRed);
    result.changed = true;
    result.focusGrid = true;
    return result;
}

OpResult removeMark(Matrix& m, ConsoleState& s)
{
    OpResult result;
    s.NoMarkReported = false;
    // The old cell is unpainted before its coordinates are zeroed; with no mark set, (0, 0) is
    // passed to the paint.
    GridEdit::paint(m, s.MarkRow.value_or(0), s.MarkCol.value_or(0), kWhite);
    s.MarkRow = 0;
    s.MarkCol = 0;
    s.MarkLitRow = 0;
    s.MarkLitCol = 0;
    s.MarkActive = false;
    s.MarkLit = false;
    m.setFixedCols(0);
    m.setFixedRows(0);
    m.setCurrent(0, 0);
    result.changed = true;
    result.focusGrid = true;
    return result;
}

void copyMarkToLit(ConsoleState& s)
{
    s.MarkLitRow = s.MarkRow;
    s.MarkLitCol = s.MarkCol;
}

void armMark(ConsoleState& s)
{
    s.MarkRequest = true;
}

bool gridClicked(Matrix& m, ConsoleState& s, int row, int col)
{
    if (!m.contains(row, col))
        return false;
    m.setCurrent(row, col);
    // While a selection is shown the click keeps the existing anchor.
    if (!s.SelShown.value_or(false)) {
        s.SelAnchorRow = row;
        s.SelAnchorCol = col;
    }
    bool placed = false;
    // The armed request is used up by this one click; MarkNew set here makes the placed cell red.
    if (s.MarkRequest) {
        s.MarkLit = true;
        s.MarkNew = true;
        s.MarkActive = true;
        s.MarkRequest = false;
        placeMarkByClick(m, s);
        placed = true;
    } else if (s.MarkActive.value_or(false) && !s.MarkLit.value_or(false)) {
        placeMarkByClick(m, s);
        placed = true;
    }
    // Made current again so the clicked cell ends current whatever placeMarkByClick did in
    // between.
    m.setCurrent(row, col);
    return placed;
}

void placeMarkByClick(Matrix& m, ConsoleState& s)
{
    const int row = m.Row();
    const int col = m.Col();
    s.MarkRow = row;
    s.MarkCol = col;
    s.SelAnchorRow = row;
    s.SelAnchorCol = col;

    // The previous mark cell may lie beyond a matrix that has shrunk since.
    const int litRow = std::min(s.MarkLitRow.value_or(0), m.Rows() - 1);
    const int litCol = std::min(s.MarkLitCol.value_or(0), m.Cols() - 1);
    Matrix::Batch batch(m);
    GridEdit::paint(m, litRow, litCol, kWhite);

    s.MarkLitRow = row;
    s.MarkLitCol = col;
    // Green first, then red over it when MarkNew is set, so a new mark ends red and a moved one
    // green.
    m.setColor(row, col, kGreen);
    s.MarkLit = true;
    if (s.MarkNew.value_or(false)) {
        m.setColor(row, col, kRed);
        s.MarkNew = false;
    }
    // Row 0 and column 0 become ordinary cells, so they too can be marked.
    m.setFixedCols(0);
    m.setFixedRows(0);
}

} // namespace MarkOps

} // namespace tabrix
