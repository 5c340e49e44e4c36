#include "console/BookmarkOps.h"
#include "console/ConsoleMessages.h"

#include "base/Matrix.h"
#include "console/GridEdit.h"
#include "core/ConsoleState.h"

#include <algorithm>

namespace tabrix {

namespace BookmarkOps {
namespace {

// A database text file and keyboard entry keep only the values in LoadedMatrix (rows 1 .. records,
// columns 1 .. fields of a table sized records + 2 by fields + 2) and the identifiers and names
// apart, in RecordIds and FieldNames from entry 1. The other loads copy whole grids.
bool valuesKeptApart(const ConsoleState& s)
{
    return s.LastLoad == LoadKind::DatabaseFile || s.LastLoad == LoadKind::Keyboard;
}

const std::string& entry(const NameArray& list, int k)
{
    return list.valueOr(static_cast<std::size_t>(k));
}

// Cyan on odd rows over fields 1 .. fields, white on even rows over fields 1 .. fields - 1 (the
// last field of even rows keeps its colour); cells beyond the grid are left alone.
void paintStripes(Matrix& m, int rows, int fields)
{
    Matrix::Batch batch(m);
    const int lastRow = std::min(rows, m.Rows()) - 1;
    for (int i = 0; i <= lastRow; ++i) {
        const bool odd = i % 2 == 1;
        const int lastCol = std::min(odd ? fields : fields - 1, m.Cols() - 1);
        for (int j = 1; j <= lastCol; ++j)
            m.setColor(i, j, odd ? kCyan : kWhite);
    }
}

} // namespace

BookmarkResult takeBookmark(Matrix& m, ConsoleState& s)
{
    BookmarkResult result;
    s.BookmarkCells = m.table();
    s.BookmarkRows = m.Rows();
    s.BookmarkCols = m.Cols();
    s.BookmarkTaken = true;
    GridEdit::moveTo(m, 1, 1);
    result.showBookmarkWindow = true;
    return result;
}

BookmarkResult showBookmark(Matrix& m, ConsoleState& s)
{
    BookmarkResult result;
    if (s.BookmarkTaken)
        result.showBookmarkWindow = true;
    else
        result.messages.push_back(ConsoleMessages::noBookmarkToShow());
    GridEdit::moveTo(m, 1, 1);
    return result;
}

OpResult restoreBookmark(Matrix& m, ConsoleState& s)
{
    OpResult result;
    if (s.BookmarkTaken) {
        TextTable cells = s.BookmarkCells;
        cells.resize(std::max(s.BookmarkRows.value_or(cells.rows()), 1),
                     std::max(s.BookmarkCols.value_or(cells.cols()), 1));
        GridEdit::replaceTexts(m, std::move(cells));
        result.changed = true;
    } else {
        result.messages.push_back(ConsoleMessages::nothingBookmarked());
    }
    GridEdit::moveTo(m, 1, 1);
    result.focusGrid = true;
    return result;
}

OpResult restoreMatrixData(Matrix& m, ConsoleState& s)
{
    OpResult result;
    result.changed = true;
    // Counts for the stripes; Empty paints nothing.
    int stripeRows = s.LoadedRows.value_or(0);
    int stripeFields = s.LoadedFields.value_or(0);
    if (!s.NewDatabase) {
        const TextTable& copy = s.LoadedMatrix;
        if (valuesKeptApart(s)) {
            const int records = std::max(copy.rows() - 2, 0);
            const int fields = std::max(copy.cols() - 2, 0);
            TextTable cells(records + 1, fields + 1);
            // The database file leaves the corner as it found it; keyboard entry writes name 0 there.
            cells(0, 0) = s.LastLoad == LoadKind::Keyboard ? entry(s.FieldNames, 0) : m.cell(0, 0);
            for (int c = 1; c <= fields; ++c)
                cells(0, c) = entry(s.FieldNames, c);
            for (int r = 1; r <= records; ++r) {
                cells(r, 0) = entry(s.RecordIds, r);
                for (int c = 1; c <= fields; ++c)
                    cells(r, c) = copy(r, c);
            }
            GridEdit::replaceTexts(m, std::move(cells));
            stripeRows = records + 1;
            stripeFields = fields;
        } else {
            if (!s.LoadedRows)
                s.LoadedRows = m.Rows();
            if (!s.LoadedFields)
                s.LoadedFields = m.Cols();
            stripeRows = *s.LoadedRows;
            // The Access load counts the identifier column among its fields (it records the
            // grid's Cols); the delimited loads do not. Either way the grid comes back at the
            // size it was loaded with.
            stripeFields = s.LastLoad == LoadKind::Access ? *s.LoadedFields - 1 : *s.LoadedFields;
            TextTable cells(std::max(stripeRows, 1), std::max(stripeFields + 1, 1));
            for (int r = 0; r < cells.rows(); ++r)
                for (int c = 0; c < cells.cols(); ++c)
                    cells(r, c) = copy.valueOr(r, c);
            GridEdit::replaceTexts(m, std::move(cells));
        }
    }
    if (!s.NewDatabase || (s.LoadedRows && s.LoadedFields))
        paintStripes(m, stripeRows, stripeFields);
    GridEdit::moveTo(m, 1, 1);
    result.focusGrid = true;
    return result;
}

} // namespace BookmarkOps

} // namespace tabrix
