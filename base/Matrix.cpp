#include "base/Matrix.h"

#include <algorithm>
#include <utility>

namespace tabrix {

Matrix::Matrix(int rows, int cols) : cells_(rows, cols) {}

void Matrix::setRows(int rows)
{
    resize(rows, Cols());
}
void Matrix::setCols(int cols)
{
    resize(Rows(), cols);
}

void Matrix::resize(int rows, int cols)
{
    if (rows < 1 || cols < 1)
        throw OutOfRange("the grid needs at least one row and one column");
    if (rows == Rows() && cols == Cols())
        return;
    if (colors_.empty()) {
        cells_.resize(rows, cols);
        changed_ = true;
        clampCursor();
        notifyLayout();
        return;
    }
    std::vector<BgrColor> next(static_cast<std::size_t>(rows) * cols, kDefaultColor);
    const int keepRows = std::min(rows, Rows());
    const int keepCols = std::min(cols, Cols());
    for (int r = 0; r < keepRows; ++r)
        std::copy_n(colors_.begin() + static_cast<std::ptrdiff_t>(index(r, 0)), keepCols,
                    next.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(r) * cols));
    cells_.resize(rows, cols);
    colors_ = std::move(next);
    changed_ = true;
    clampCursor();
    notifyLayout();
}

void Matrix::setFixedRows(int n)
{
    fixedRows_ = std::clamp(n, 0, 1);
    notifyLayout();
}

void Matrix::setFixedCols(int n)
{
    fixedCols_ = std::clamp(n, 0, 1);
    notifyLayout();
}

void Matrix::check(int r, int c) const
{
    if (!cells_.contains(r, c))
        throw OutOfRange("Subscript out of range");
}

void Matrix::setRow(int r)
{
    check(r, 0);
    row_ = r;
    rowSel_ = r;
    notifyCurrent();
}

void Matrix::setCol(int c)
{
    check(0, c);
    col_ = c;
    colSel_ = c;
    notifyCurrent();
}

void Matrix::setCurrent(int r, int c)
{
    check(r, c);
    row_ = rowSel_ = r;
    col_ = colSel_ = c;
    notifyCurrent();
}

void Matrix::setRowSel(int r)
{
    check(r, 0);
    rowSel_ = r;
}

void Matrix::setColSel(int c)
{
    check(0, c);
    colSel_ = c;
}

const std::string& Matrix::cell(int r, int c) const
{
    check(r, c);
    return cells_(r, c);
}

void Matrix::setCell(int r, int c, std::string text)
{
    check(r, c);
    // Reading through the const table keeps a shared store shared when nothing changes.
    if (std::as_const(cells_)(r, c) != text) {
        changed_ = true;
        cells_(r, c) = std::move(text);
    }
    if (batchDepth_ > 0)
        batchDirty_ = true;
    else if (observer_)
        observer_->cellChanged(r, c);
}

BgrColor Matrix::color(int r, int c) const
{
    check(r, c);
    return colors_.empty() ? kDefaultColor : colors_[index(r, c)];
}

void Matrix::setColor(int r, int c, BgrColor color)
{
    check(r, c);
    if (colors_.empty() && color != kDefaultColor)
        colors_.assign(static_cast<std::size_t>(Rows()) * Cols(), kDefaultColor);
    if (!colors_.empty())
        colors_[index(r, c)] = color;
    if (batchDepth_ > 0)
        batchDirty_ = true;
    else if (observer_)
        observer_->cellChanged(r, c);
}

void Matrix::resetColors()
{
    std::vector<BgrColor>().swap(colors_);
    notifyLayout();
}

void Matrix::clear()
{
    cells_.clear();
    changed_ = true;
    notifyLayout();
}

void Matrix::insertRow(int before)
{
    cells_.insertRow(before);
    changed_ = true;
    if (!colors_.empty())
        colors_.insert(colors_.begin() + static_cast<std::ptrdiff_t>(index(before, 0)),
                       static_cast<std::size_t>(Cols()), kDefaultColor);
    notifyLayout();
}

void Matrix::removeRow(int r)
{
    if (Rows() <= 1)
        throw OutOfRange("the grid needs at least one row");
    cells_.removeRow(r);
    changed_ = true;
    if (!colors_.empty()) {
        auto first = colors_.begin() + static_cast<std::ptrdiff_t>(index(r, 0));
        colors_.erase(first, first + Cols());
    }
    clampCursor();
    notifyLayout();
}

void Matrix::insertCol(int before)
{
    const int oldCols = Cols();
    cells_.insertCol(before);
    changed_ = true;
    if (colors_.empty()) {
        notifyLayout();
        return;
    }
    std::vector<BgrColor> next;
    next.reserve(static_cast<std::size_t>(Rows()) * Cols());
    for (int r = 0; r < Rows(); ++r) {
        auto row = colors_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(r) * oldCols);
        next.insert(next.end(), row, row + before);
        next.push_back(kDefaultColor);
        next.insert(next.end(), row + before, row + oldCols);
    }
    colors_ = std::move(next);
    notifyLayout();
}

void Matrix::removeCol(int c)
{
    if (Cols() <= 1)
        throw OutOfRange("the grid needs at least one column");
    const int oldCols = Cols();
    cells_.removeCol(c);
    changed_ = true;
    std::size_t out = 0;
    for (std::size_t i = 0; i < colors_.size(); ++i)
        if (static_cast<int>(i % oldCols) != c)
            colors_[out++] = colors_[i];
    colors_.resize(out);
    clampCursor();
    notifyLayout();
}

void Matrix::assign(TextTable table)
{
    if (table.rows() < 1 || table.cols() < 1)
        throw OutOfRange("the grid needs at least one row and one column");
    cells_ = std::move(table);
    changed_ = true;
    std::vector<BgrColor>().swap(colors_);
    clampCursor();
    notifyLayout();
}

void Matrix::clampCursor()
{
    row_ = std::min(row_, Rows() - 1);
    col_ = std::min(col_, Cols() - 1);
    rowSel_ = std::min(rowSel_, Rows() - 1);
    colSel_ = std::min(colSel_, Cols() - 1);
}

void Matrix::notifyLayout()
{
    if (batchDepth_ > 0)
        batchDirty_ = true;
    else if (observer_)
        observer_->layoutChanged();
}

void Matrix::notifyCurrent()
{
    if (batchDepth_ == 0 && observer_)
        observer_->currentChanged(row_, col_);
}

Matrix::Batch::Batch(Matrix& m) : m_(m)
{
    ++m_.batchDepth_;
}

Matrix::Batch::~Batch()
{
    if (--m_.batchDepth_ == 0) {
        if (m_.batchDirty_) {
            m_.batchDirty_ = false;
            m_.notifyLayout();
        }
        m_.notifyCurrent();
    }
}

} // namespace tabrix
