#include "console/StructureOps.h"
#include "console/ConsoleMessages.h"

#include "base/Matrix.h"
#include "console/GridEdit.h"
#include "console/MarkOps.h"
#include "core/ConsoleState.h"

#include <algorithm>
#include <vector>

namespace tabrix {

namespace StructureOps {
namespace {

const std::string kZero = "0";

// Every structure operation works on a copy of the mark.
int markRow(const ConsoleState& s)
{
    return s.MarkRow.value_or(0);
}
int markCol(const ConsoleState& s)
{
    return s.MarkCol.value_or(0);
}

enum class Where { After, Before };

OpResult addRecord(Matrix& m, ConsoleState& s, Where where)
{
    OpResult result;
    result.changed = true;
    const bool marked = MarkOps::hasMark(m, s);
    MarkOps::copyMarkToLit(s);
    if (!marked) {
        // The grid grows before the mark is looked at, so the new record stays at the end.
        m.setRows(m.Rows() + 1);
        result.messages.push_back(ConsoleMessages::noRowMarked());
    } else if (where == Where::After) {
        GridEdit::insertRow(m, markRow(s) + 1, kZero);
    } else {
        // Nothing goes before the field-name row: a mark there inserts before record 1.
        GridEdit::insertRow(m, std::max(markRow(s), 1), kZero);
    }
    GridEdit::moveTo(m, 1, 1);
    result.focusGrid = where == Where::After;
    return result;
}

} // namespace

OpResult addRecordAfterMark(Matrix& m, ConsoleState& s)
{
    return addRecord(m, s, Where::After);
}

OpResult addRecordBeforeMark(Matrix& m, ConsoleState& s)
{
    return addRecord(m, s, Where::Before);
}

OpResult addFieldLeftOfMark(Matrix& m, ConsoleState& s)
{
    OpResult result;
    result.changed = true;
    const bool marked = MarkOps::hasMark(m, s);
    MarkOps::copyMarkToLit(s);
    if (!marked) {
        Matrix::Batch batch(m);
        m.setCols(m.Cols() + 1);
        for (int r = 0; r < m.Rows(); ++r)
            m.setCell(r, m.Cols() - 1, kZero);
        result.messages.push_back(ConsoleMessages::noColumnMarked());
    } else {
        GridEdit::insertCol(m, markCol(s), kZero);
    }
    m.setCurrent(0, 0);
    return result;
}

OpResult addFieldRightOfMark(Matrix& m, ConsoleState& s)
{
    OpResult result;
    result.changed = true;
    const bool marked = MarkOps::hasMark(m, s);
    MarkOps::copyMarkToLit(s);
    if (!marked) {
        m.setCols(m.Cols() + 1);
        result.messages.push_back(ConsoleMessages::noColumnMarked());
    } else {
        const int col = markCol(s) + 1;
        GridEdit::insertCol(m, col, kZero);
        // The fill ends on the last row of the new field.
        m.setCurrent(m.Rows() - 1, col);
    }
    return result;
}

OpResult deleteMarkedRecord(Matrix& m, ConsoleState& s)
{
    OpResult result;
    const bool marked = MarkOps::hasMark(m, s);
    MarkOps::copyMarkToLit(s);
    if (!marked) {
        result.messages.push_back(ConsoleMessages::noRowMarked());
    } else if (m.Rows() <= 2) {
        // The only record stays: refused before anything moves.
        result.messages.push_back(ConsoleMessages::cannotDeleteLastRow());
        return result;
    } else {
        GridEdit::removeRow(m, markRow(s));
        result.changed = true;
    }
    GridEdit::moveTo(m, 1, 1);
    result.focusGrid = true;
    return result;
}

OpResult deleteMarkedField(Matrix& m, ConsoleState& s)
{
    OpResult result;
    const bool marked = MarkOps::hasMark(m, s);
    MarkOps::copyMarkToLit(s);
    if (!marked) {
        result.messages.push_back(ConsoleMessages::noColumnMarked());
    } else if (m.Cols() <= 2) {
        result.messages.push_back(ConsoleMessages::cannotDeleteLastColumn());
        return result;
    } else {
        GridEdit::removeCol(m, markCol(s));
        result.changed = true;
    }
    GridEdit::moveTo(m, 1, 1);
    result.focusGrid = true;
    return result;
}

OpResult clearCell(Matrix& m)
{
    OpResult result;
    m.setText("");
    result.changed = true;
    result.focusGrid = true;
    return result;
}

OpResult clearMarkedRow(Matrix& m, ConsoleState& s)
{
    OpResult result;
    if (MarkOps::checkMark(m, s, result)) {
        Matrix::Batch batch(m);
        for (int c = 0; c < m.Cols(); ++c)
            m.setCell(markRow(s), c, "");
        result.changed = true;
    }
    GridEdit::moveTo(m, 1, 1);
    result.focusGrid = true;
    return result;
}

OpResult clearMarkedColumn(Matrix& m, ConsoleState& s)
{
    OpResult result;
    if (MarkOps::checkMark(m, s, result)) {
        Matrix::Batch batch(m);
        for (int r = 0; r < m.Rows(); ++r)
            m.setCell(r, markCol(s), "");
        result.changed = true;
    }
    GridEdit::moveTo(m, 1, 1);
    result.focusGrid = true;
    return result;
}

OpResult clearMatrix(Matrix& m)
{
    OpResult result;
    m.clear();
    result.changed = true;
    return result;
}

namespace {

// Which of `count` lines to keep: every line that holds text, and empty ones only where removing
// them would leave fewer than two lines (one record or field). Removal runs from the first line on,
// as repeated deletions would. Returns the positions, at the time of removal, of the lines removed.
std::vector<int> chooseKept(const std::vector<bool>& holdsText, std::vector<int>& kept, bool& refused)
{
    const int count = static_cast<int>(holdsText.size());
    std::vector<int> removedAt;
    int remaining = count;
    for (int i = 0; i < count; ++i) {
        if (holdsText[i]) {
            kept.push_back(i);
        } else if (remaining > 2) {
            removedAt.push_back(i - static_cast<int>(removedAt.size()));
            --remaining;
        } else {
            kept.push_back(i);
            refused = true;
        }
    }
    return removedAt;
}

} // namespace

OpResult compactMatrix(Matrix& m, ConsoleState& s)
{
    OpResult result;
    const TextTable& cells = m.table();
    const int rows = m.Rows();
    const int cols = m.Cols();
    std::vector<bool> rowHoldsText(rows, false);
    std::vector<bool> colHoldsText(cols, false);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (!cells(r, c).empty()) {
                rowHoldsText[r] = true;
                colHoldsText[c] = true;
            }

    // Removing an empty column never empties a row, nor the reverse, so one pass finds all.
    std::vector<int> keptCols, keptRows;
    bool colRefused = false, rowRefused = false;
    const std::vector<int> colsRemoved = chooseKept(colHoldsText, keptCols, colRefused);
    const std::vector<int> rowsRemoved = chooseKept(rowHoldsText, keptRows, rowRefused);
    if (colRefused)
        result.messages.push_back(ConsoleMessages::cannotDeleteLastColumn());
    if (rowRefused)
        result.messages.push_back(ConsoleMessages::cannotDeleteLastRow());
    if (colsRemoved.empty() && rowsRemoved.empty())
        return result;

    TextTable compacted(static_cast<int>(keptRows.size()), static_cast<int>(keptCols.size()));
    for (int r = 0; r < compacted.rows(); ++r)
        for (int c = 0; c < compacted.cols(); ++c)
            compacted(r, c) = cells(keptRows[r], keptCols[c]);
    GridEdit::replaceTexts(m, std::move(compacted));

    // Each removal went through the mark: it is left inactive on the index last removed.
    const int last = rowsRemoved.empty() ? colsRemoved.back() : rowsRemoved.back();
    s.MarkRow = last;
    s.MarkCol = last;
    s.MarkLitRow = last;
    s.MarkLitCol = last;
    s.MarkActive = false;
    result.changed = true;
    return result;
}

} // namespace StructureOps

} // namespace tabrix
