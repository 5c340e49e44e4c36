/*
 * Collects a sheet's non-empty cells as row, column and text while counting the sheet's size, its
 * cell count and its text bytes against the limits. The first refusal is kept in error_, and after
 * it every addRepeated and take fails. take then builds the table once, sized by the largest row
 * and column seen.
 */
#include "files/formats/SheetCells.h"

#include <algorithm>
#include <climits>

namespace tabrix {

bool SheetCells::refuse(long long rows, long long cols)
{
    error_ = TableFile::tooLarge("the sheet reaches " + std::to_string(rows) + " rows and " +
                                 std::to_string(cols) + " columns, more than " +
                                 std::to_string(limits_.maxCells) + " cells");
    return false;
}

bool SheetCells::claim(long long rows, long long cols)
{
    if (rows <= 0 || cols <= 0)
        return true;
    // Rows and columns must fit the int fields of Cell, and the product is tested by division so
    // it cannot overflow: with maxCells 1000 and 3 columns, up to 333 rows pass.
    if (rows > INT_MAX || cols > INT_MAX || rows > static_cast<long long>(limits_.maxCells) / cols)
        return refuse(rows, cols);
    return true;
}

bool SheetCells::add(long long row, long long col, std::string text)
{
    return addRepeated(row, col, 1, text);
}

bool SheetCells::addRepeated(long long row, long long col, long long count, const std::string& text)
{
    if (error_)
        return false;
    // Empty text and counts of zero or less are accepted without storing anything or growing the
    // sheet.
    if (text.empty() || count <= 0)
        return true;
    const long long rows = std::max(rows_, row + 1);
    const long long cols = std::max(cols_, col + count);
    if (row < 0 || col < 0 || !claim(rows, cols))
        return false;
    if (cells_.size() + static_cast<std::size_t>(count) > limits_.maxCells)
        return refuse(rows, cols);
    const std::size_t bytes = text.size() * static_cast<std::size_t>(count);
    if (textBytes_ + bytes > limits_.maxTextBytes) {
        error_ = TableFile::tooLarge("its cells hold more than " +
                                     std::to_string(limits_.maxTextBytes >> 20) + " MB of text");
        return false;
    }
    // Every check has passed before any state changes, so a refused run leaves nothing half added.
    textBytes_ += bytes;
    rows_ = rows;
    cols_ = cols;
    for (long long k = 0; k < count; ++k)
        cells_.push_back(Cell{static_cast<int>(row), static_cast<int>(col + k), text});
    return true;
}

std::optional<TextTable> SheetCells::take()
{
    if (error_)
        return std::nullopt;
    // rows_ and cols_ start at 1, so the table is at least 1 x 1 even when no cell was added.
    TextTable table(static_cast<int>(rows_), static_cast<int>(cols_));
    for (Cell& cell : cells_)
        table(cell.row, cell.col) = std::move(cell.text);
    cells_.clear();
    cells_.shrink_to_fit();
    return table;
}

} // namespace tabrix
