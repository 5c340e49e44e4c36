/*
 * Implements the console's own clipboard over a Matrix and the stores in ConsoleState. Each
 * marked-record and marked-field operation first copies the mark with MarkOps::copyMarkToLit and
 * then checks it with MarkOps::checkMark. It acts only when that check passes, and it always
 * finishes through end(), which places the current cell and sets whether the grid takes focus. The
 * dragged selection runs mouseDown (anchor), then mouseUp (corner, red paint, SelHeld and SelShown
 * set), then copy or cut into SelectionClip, paste at the mark, and unselect, which paints the
 * cells white again. The selection's corners live in ConsoleState's Sel* fields and are read back
 * through heldSelection.
 */
#include "console/ClipboardOps.h"
#include "console/ConsoleMessages.h"

#include "base/Matrix.h"
#include "console/GridEdit.h"
#include "console/MarkOps.h"
#include "core/ConsoleState.h"

#include <algorithm>

namespace tabrix {

namespace ClipboardOps {
namespace {

// The stores hold exactly the record or field they were given.
std::vector<std::string> recordOf(const Matrix& m, int row)
{
    // Copies every column from 0 upwards, so the store's length is Cols() at the time of the copy;
    // pasteMarkedRecord later cuts it to a grid that has since become narrower.
    std::vector<std::string> record;
    record.reserve(static_cast<std::size_t>(m.Cols()));
    for (int c = 0; c < m.Cols(); ++c)
        record.push_back(m.cell(row, c));
    return record;
}

std::vector<std::string> fieldOf(const Matrix& m, int col)
{
    std::vector<std::string> field;
    field.reserve(static_cast<std::size_t>(m.Rows()));
    for (int r = 0; r < m.Rows(); ++r)
        field.push_back(m.cell(r, col));
    return field;
}

enum class Ending { Origin, FirstCell, FirstCellFocused };

// Origin sets (0, 0) directly; both other endings go through GridEdit::moveTo to (1, 1). Only
// FirstCell leaves focusGrid false.
void end(Matrix& m, OpResult& result, Ending ending)
{
    if (ending == Ending::Origin)
        m.setCurrent(0, 0);
    else
        GridEdit::moveTo(m, 1, 1);
    result.focusGrid = ending != Ending::FirstCell;
}

struct Rect {
    int top, left, bottom, right;
};

// SelTop, SelLeft and SelBottom read as 0 when unset; SelRight is taken as stored.
Rect heldSelection(const ConsoleState& s)
{
    return {s.SelTop.value_or(0), s.SelLeft.value_or(0), s.SelBottom.value_or(0), s.SelRight};
}

// A selection held over a matrix that has shrunk since counts as no selection.
bool fitsGrid(const Matrix& m, const Rect& rect)
{
    // An inverted rectangle passes, so storeSelection still replaces SelectionClip and sets
    // SelHeld, although its loops copy nothing (top 5, bottom 3 runs no row).
    if (rect.top > rect.bottom || rect.left > rect.right)
        return true; // an upward or leftward drag covers no cell
    return m.contains(rect.top, rect.left) && m.contains(rect.bottom, rect.right);
}

void paintRect(Matrix& m, const Rect& rect, BgrColor colour)
{
    // The loop bounds clamp the rectangle to the grid: rows -1..10 on a 5-row grid paint rows
    // 0..4, and a rectangle wholly outside paints nothing.
    Matrix::Batch batch(m);
    // Only cells that exist are painted.
    for (int i = std::max(rect.top, 0); i <= std::min(rect.bottom, m.Rows() - 1); ++i)
        for (int j = std::max(rect.left, 0); j <= std::min(rect.right, m.Cols() - 1); ++j)
            m.setColor(i, j, colour);
}

OpResult storeSelection(Matrix& m, ConsoleState& s, bool cut)
{
    OpResult result;
    const Rect rect = heldSelection(s);
    if (!fitsGrid(m, rect))
        return result;
    // The clip is sized one larger than the grid in each direction and indexed by the source
    // coordinates, not by offsets from the rectangle, so pasteSelection reads it back with the
    // same (i, j).
    s.SelectionClip = TextTable(m.Rows() + 1, m.Cols() + 1);
    Matrix::Batch batch(m);
    for (int i = rect.top; i <= rect.bottom; ++i)
        for (int j = rect.left; j <= rect.right; ++j) {
            s.SelectionClip(i, j) = m.cell(i, j);
            if (cut)
                m.setCell(i, j, "");
        }
    // Once the selection is held, mouseUp records no new selection until unselectSelection clears
    // SelHeld. Only a cut reports a change.
    s.SelShown = false;
    s.SelHeld = true;
    result.changed = cut;
    return result;
}

} // namespace

OpResult cutMarkedRecord(Matrix& m, ConsoleState& s)
{
    OpResult result;
    MarkOps::copyMarkToLit(s);
    if (MarkOps::checkMark(m, s, result)) {
        // Refuses when the grid has two rows or fewer, leaving RowClip untouched.
        if (m.Rows() <= 2) {
            result.messages.push_back(ConsoleMessages::cannotDeleteLastRow());
        } else {
            const int row = s.MarkRow.value_or(0);
            s.RowClip = recordOf(m, row);
            GridEdit::removeRow(m, row);
            result.changed = true;
        }
    }
    end(m, result, Ending::Origin);
    return result;
}

OpResult copyMarkedRecord(Matrix& m, ConsoleState& s)
{
    OpResult result;
    MarkOps::copyMarkToLit(s);
    if (MarkOps::checkMark(m, s, result))
        s.RowClip = recordOf(m, s.MarkRow.value_or(0));
    end(m, result, Ending::Origin);
    return result;
}

OpResult pasteMarkedRecord(Matrix& m, ConsoleState& s)
{
    OpResult result;
    MarkOps::copyMarkToLit(s);
    if (MarkOps::checkMark(m, s, result)) {
        // A store shorter than the record fills what it holds; the rest stays.
        const int row = s.MarkRow.value_or(0);
        // A clip of 3 cells on a grid of 5 columns fills columns 0 to 2. An empty clip writes
        // nothing and reports no change.
        const int n = std::min(m.Cols(), static_cast<int>(s.RowClip.size()));
        Matrix::Batch batch(m);
        for (int c = 0; c < n; ++c)
            m.setCell(row, c, s.RowClip[static_cast<std::size_t>(c)]);
        result.changed = n > 0;
    }
    end(m, result, Ending::FirstCell);
    return result;
}

OpResult cutMarkedField(Matrix& m, ConsoleState& s)
{
    OpResult result;
    MarkOps::copyMarkToLit(s);
    if (MarkOps::checkMark(m, s, result)) {
        if (m.Cols() <= 2) {
            result.messages.push_back(ConsoleMessages::cannotDeleteLastColumn());
        } else {
            const int col = s.MarkCol.value_or(0);
            s.ColumnClip = fieldOf(m, col);
            GridEdit::removeCol(m, col);
            result.changed = true;
        }
    }
    end(m, result, Ending::Origin);
    return result;
}

OpResult copyMarkedField(Matrix& m, ConsoleState& s)
{
    OpResult result;
    MarkOps::copyMarkToLit(s);
    if (MarkOps::checkMark(m, s, result))
        s.ColumnClip = fieldOf(m, s.MarkCol.value_or(0));
    end(m, result, Ending::Origin);
    return result;
}

OpResult pasteMarkedField(Matrix& m, ConsoleState& s)
{
    OpResult result;
    MarkOps::copyMarkToLit(s);
    if (MarkOps::checkMark(m, s, result)) {
        const int col = s.MarkCol.value_or(0);
        const int n = std::min(m.Rows(), static_cast<int>(s.ColumnClip.size()));
        Matrix::Batch batch(m);
        for (int r = 0; r < n; ++r)
            m.setCell(r, col, s.ColumnClip[static_cast<std::size_t>(r)]);
        result.changed = n > 0;
    }
    end(m, result, Ending::FirstCellFocused);
    return result;
}

// While a selection is shown the anchor stays put, so the painted rectangle still matches the
// stored corners.
void mouseDown(ConsoleState& s, int row, int col)
{
    if (s.SelShown.value_or(false))
        return;
    s.SelAnchorRow = row;
    s.SelAnchorCol = col;
}

bool mouseUp(Matrix& m, ConsoleState& s, int rowSel, int colSel)
{
    if (s.SelShown.value_or(false) || s.SelHeld)
        return false;
    s.SelEndRow = rowSel;
    s.SelEndCol = static_cast<std::int16_t>(colSel);
    const int anchorRow = s.SelAnchorRow.value_or(0);
    const int anchorCol = s.SelAnchorCol.value_or(0);
    // The end is recorded even for a plain click, but nothing is painted or held.
    if (rowSel == anchorRow && colSel == anchorCol)
        return false; // a plain click
    // Painted from the anchor downwards and rightwards only: a drag that ends above or left of its
    // start paints nothing, yet is held.
    paintRect(m, Rect{anchorRow, anchorCol, rowSel, colSel}, kRed);
    s.SelHeld = true;
    s.SelShown = true;
    s.SelTop = anchorRow;
    s.SelLeft = anchorCol;
    s.SelBottom = rowSel;
    s.SelRight = static_cast<std::int16_t>(colSel);
    return true;
}

OpResult copySelection(Matrix& m, ConsoleState& s)
{
    return storeSelection(m, s, false);
}

OpResult cutSelection(Matrix& m, ConsoleState& s)
{
    return storeSelection(m, s, true);
}

OpResult pasteSelection(Matrix& m, ConsoleState& s)
{
    OpResult result;
    const Rect rect = heldSelection(s);
    Matrix::Batch batch(m);
    // The target cursor (r, c) advances in step with the source (i, j). For example, a selection
    // of rows 2..3 and columns 1..2 pasted at mark (5, 4) writes clip(2,1) to (5,4), clip(2,2) to
    // (5,5), clip(3,1) to (6,4) and clip(3,2) to (6,5).
    int r = s.MarkRow.value_or(0);
    for (int i = rect.top; i <= rect.bottom; ++i, ++r) {
        int c = s.MarkCol.value_or(0);
        for (int j = rect.left; j <= rect.right; ++j, ++c) {
            // Both the grid and the clip are checked, because the clip keeps the dimensions of the
            // grid it was taken from.
            if (!m.contains(r, c) || !s.SelectionClip.contains(i, j)) {
                result.messages.push_back(ConsoleMessages::copyOutsideGrid());
                return result;
            }
            m.setCell(r, c, s.SelectionClip(i, j));
            result.changed = true;
        }
    }
    return result;
}

OpResult unselectSelection(Matrix& m, ConsoleState& s)
{
    OpResult result;
    // Clears both flags and always reports a change, even when no selection was held.
    paintRect(m, heldSelection(s), kWhite);
    s.SelShown = false;
    s.SelHeld = false;
    result.changed = true;
    return result;
}

} // namespace ClipboardOps

} // namespace tabrix
