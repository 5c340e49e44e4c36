#include "base/TextTable.h"

#include <algorithm>
#include <iterator>

namespace tabrix {

namespace {
const std::string kEmpty;

void checkSize(int rows, int cols)
{
    if (rows < 0 || cols < 0)
        throw std::invalid_argument("negative table size");
}
} // namespace

TextTable::TextTable(int rows, int cols)
{
    checkSize(rows, cols);
    rows_ = rows;
    cols_ = cols;
    cells_.resize(static_cast<std::size_t>(rows) * cols);
}

const std::string& TextTable::at(int r, int c) const
{
    if (!contains(r, c))
        throw std::out_of_range("cell outside the table");
    return cells_[index(r, c)];
}

std::string& TextTable::at(int r, int c)
{
    if (!contains(r, c))
        throw std::out_of_range("cell outside the table");
    return cells_[index(r, c)];
}

const std::string& TextTable::valueOr(int r, int c) const
{
    return contains(r, c) ? cells_[index(r, c)] : kEmpty;
}

void TextTable::resize(int rows, int cols)
{
    checkSize(rows, cols);
    if (cols == cols_) {
        cells_.resize(static_cast<std::size_t>(rows) * cols);
        rows_ = rows;
        return;
    }
    Cells next(static_cast<std::size_t>(rows) * cols);
    const int keepRows = std::min(rows, rows_);
    const int keepCols = std::min(cols, cols_);
    for (int r = 0; r < keepRows; ++r) {
        auto from = cells_.begin() + static_cast<std::ptrdiff_t>(index(r, 0));
        std::move(from, from + keepCols,
                  next.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(r) * cols));
    }
    cells_ = std::move(next);
    rows_ = rows;
    cols_ = cols;
}

void TextTable::clear()
{
    for (auto& cell : cells_)
        cell.clear();
}

void TextTable::insertRow(int before)
{
    if (before < 0 || before > rows_)
        throw std::out_of_range("row outside the table");
    cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(index(before, 0)),
                  static_cast<std::size_t>(cols_), std::string());
    ++rows_;
}

void TextTable::removeRow(int r)
{
    if (r < 0 || r >= rows_)
        throw std::out_of_range("row outside the table");
    auto first = cells_.begin() + static_cast<std::ptrdiff_t>(index(r, 0));
    cells_.erase(first, first + cols_);
    --rows_;
}

void TextTable::insertCol(int before)
{
    if (before < 0 || before > cols_)
        throw std::out_of_range("column outside the table");
    Cells next(static_cast<std::size_t>(rows_) * (cols_ + 1));
    auto out = next.begin();
    for (int r = 0; r < rows_; ++r) {
        auto row = cells_.begin() + static_cast<std::ptrdiff_t>(index(r, 0));
        out = std::move(row, row + before, out);
        ++out;
        out = std::move(row + before, row + cols_, out);
    }
    cells_ = std::move(next);
    ++cols_;
}

void TextTable::removeCol(int c)
{
    if (c < 0 || c >= cols_)
        throw std::out_of_range("column outside the table");
    auto out = cells_.begin();
    for (int r = 0; r < rows_; ++r) {
        auto row = cells_.begin() + static_cast<std::ptrdiff_t>(index(r, 0));
        for (int k = 0; k < cols_; ++k) {
            if (k == c)
                continue;
            if (out != row + k)
                *out = std::move(row[k]);
            ++out;
        }
    }
    cells_.erase(out, cells_.end());
    --cols_;
}

} // namespace tabrix
