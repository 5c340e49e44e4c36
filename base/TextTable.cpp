#include "base/TextTable.h"

#include <algorithm>
#include <iterator>

namespace tabrix {

namespace {
void checkSize(int rows, int cols)
{
    if (rows < 0 || cols < 0)
        throw std::invalid_argument("negative table size");
}

std::size_t area(int rows, int cols)
{
    return static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
}
} // namespace

const std::string TextTable::kEmpty;

TextTable::TextTable(int rows, int cols)
{
    checkSize(rows, cols);
    rows_ = rows;
    cols_ = cols;
}

TextTable::TextTable(const TextTable& other)
    : rows_(other.rows_), cols_(other.cols_), shownRows_(other.shownRows_), shownCols_(other.shownCols_),
      store_(other.store_)
{
    other.owned_ = false;
}

TextTable& TextTable::operator=(const TextTable& other)
{
    if (this != &other) {
        rows_ = other.rows_;
        cols_ = other.cols_;
        shownRows_ = other.shownRows_;
        shownCols_ = other.shownCols_;
        store_ = other.store_;
        owned_ = false;
        other.owned_ = false;
    }
    return *this;
}

TextTable::TextTable(TextTable&& other) noexcept
    : rows_(other.rows_), cols_(other.cols_), shownRows_(other.shownRows_), shownCols_(other.shownCols_),
      store_(std::move(other.store_)), owned_(other.owned_)
{
    other.rows_ = other.cols_ = other.shownRows_ = other.shownCols_ = 0;
    other.owned_ = false;
}

TextTable& TextTable::operator=(TextTable&& other) noexcept
{
    if (this != &other) {
        rows_ = other.rows_;
        cols_ = other.cols_;
        shownRows_ = other.shownRows_;
        shownCols_ = other.shownCols_;
        store_ = std::move(other.store_);
        owned_ = other.owned_;
        other.rows_ = other.cols_ = other.shownRows_ = other.shownCols_ = 0;
        other.owned_ = false;
    }
    return *this;
}

const std::string& TextTable::at(int r, int c) const
{
    if (!contains(r, c))
        throw std::out_of_range("cell outside the table");
    return (*this)(r, c);
}

std::string& TextTable::at(int r, int c)
{
    if (!contains(r, c))
        throw std::out_of_range("cell outside the table");
    return (*this)(r, c);
}

void TextTable::own()
{
    const bool alone = store_ && store_.use_count() == 1;
    if (alone && store_->rows == rows_ && store_->cols == cols_ && shownRows_ == rows_ &&
        shownCols_ == cols_) {
        owned_ = true;
        return;
    }
    auto next = std::make_shared<Store>();
    next->rows = rows_;
    next->cols = cols_;
    if (store_ && !alone && store_->rows == rows_ && store_->cols == cols_ && shownRows_ == rows_ &&
        shownCols_ == cols_) {
        next->cells = store_->cells;
    } else {
        next->cells.resize(area(rows_, cols_));
        for (int r = 0; r < shownRows_; ++r) {
            auto from = store_->cells.begin() + static_cast<std::ptrdiff_t>(index(r, 0));
            auto to = next->cells.begin() + static_cast<std::ptrdiff_t>(area(r, cols_));
            if (alone)
                std::move(from, from + shownCols_, to);
            else
                std::copy(from, from + shownCols_, to);
        }
    }
    store_ = std::move(next);
    shownRows_ = rows_;
    shownCols_ = cols_;
    owned_ = true;
}

void TextTable::resize(int rows, int cols)
{
    checkSize(rows, cols);
    if (!store_ || store_.use_count() > 1) {
        // Nothing of its own yet: only what it shows changes.
        rows_ = rows;
        cols_ = cols;
        shownRows_ = std::min(shownRows_, rows);
        shownCols_ = std::min(shownCols_, cols);
        owned_ = false;
        return;
    }
    own();
    Cells& cells = store_->cells;
    if (cols == cols_) {
        cells.resize(area(rows, cols));
    } else {
        Cells next(area(rows, cols));
        const int keepRows = std::min(rows, rows_);
        const int keepCols = std::min(cols, cols_);
        for (int r = 0; r < keepRows; ++r) {
            auto from = cells.begin() + static_cast<std::ptrdiff_t>(index(r, 0));
            std::move(from, from + keepCols, next.begin() + static_cast<std::ptrdiff_t>(area(r, cols)));
        }
        cells = std::move(next);
    }
    store_->rows = shownRows_ = rows_ = rows;
    store_->cols = shownCols_ = cols_ = cols;
}

void TextTable::grow(int rows, int cols)
{
    checkSize(rows, cols);
    if (rows <= rows_ && cols <= cols_)
        return;
    rows_ = std::max(rows_, rows);
    cols_ = std::max(cols_, cols);
    owned_ = false;
}

void TextTable::clear()
{
    if (store_ && store_.use_count() == 1) {
        for (auto& cell : store_->cells)
            cell.clear();
        return;
    }
    store_.reset();
    shownRows_ = shownCols_ = 0;
    owned_ = false;
}

void TextTable::insertRow(int before)
{
    if (before < 0 || before > rows_)
        throw std::out_of_range("row outside the table");
    own();
    store_->cells.insert(store_->cells.begin() + static_cast<std::ptrdiff_t>(index(before, 0)),
                         static_cast<std::size_t>(cols_), std::string());
    store_->rows = shownRows_ = ++rows_;
}

void TextTable::removeRow(int r)
{
    if (r < 0 || r >= rows_)
        throw std::out_of_range("row outside the table");
    own();
    auto first = store_->cells.begin() + static_cast<std::ptrdiff_t>(index(r, 0));
    store_->cells.erase(first, first + cols_);
    store_->rows = shownRows_ = --rows_;
}

void TextTable::insertCol(int before)
{
    if (before < 0 || before > cols_)
        throw std::out_of_range("column outside the table");
    own();
    Cells next(area(rows_, cols_ + 1));
    auto out = next.begin();
    for (int r = 0; r < rows_; ++r) {
        auto row = store_->cells.begin() + static_cast<std::ptrdiff_t>(index(r, 0));
        out = std::move(row, row + before, out);
        ++out;
        out = std::move(row + before, row + cols_, out);
    }
    store_->cells = std::move(next);
    store_->cols = shownCols_ = ++cols_;
}

void TextTable::removeCol(int c)
{
    if (c < 0 || c >= cols_)
        throw std::out_of_range("column outside the table");
    own();
    Cells& cells = store_->cells;
    auto out = cells.begin();
    for (int r = 0; r < rows_; ++r) {
        auto row = cells.begin() + static_cast<std::ptrdiff_t>(index(r, 0));
        for (int k = 0; k < cols_; ++k) {
            if (k == c)
                continue;
            if (out != row + k)
                *out = std::move(row[k]);
            ++out;
        }
    }
    cells.erase(out, cells.end());
    store_->cols = shownCols_ = --cols_;
}

void TextTable::reorderRows(const std::vector<int>& order)
{
    own();
    Cells& cells = store_->cells;
    Cells next(order.size() * static_cast<std::size_t>(cols_));
    for (std::size_t p = 0; p < order.size(); ++p) {
        auto from = cells.begin() + static_cast<std::ptrdiff_t>(index(order[p], 0));
        std::move(from, from + cols_, next.begin() + static_cast<std::ptrdiff_t>(p * cols_));
    }
    std::move(next.begin(), next.end(), cells.begin() + static_cast<std::ptrdiff_t>(index(1, 0)));
}

bool TextTable::operator==(const TextTable& other) const
{
    if (rows_ != other.rows_ || cols_ != other.cols_)
        return false;
    if (store_ == other.store_ && shownRows_ == other.shownRows_ && shownCols_ == other.shownCols_)
        return true;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c)
            if ((*this)(r, c) != other(r, c))
                return false;
    return true;
}

} // namespace tabrix
