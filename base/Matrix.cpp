/*
 * Keeps the grid's texts in a TextTable and its colours in a flat row-major vector, which stays
 * empty until a cell gets a non-default colour. Each public change checks its subscripts and gives
 * a MatrixChange to the recorder, when one is set, then does the work in a do-method. The
 * do-methods bracket changes to the grid's shape with before and after notices to the observer.
 * revert and replay use the do-methods or detach the recorder, so undoing and redoing record
 * nothing. A Batch holds back cell and cursor notices until the outermost Batch ends.
 */
#include "base/Matrix.h"

#include <algorithm>
#include <utility>

namespace tabrix {

namespace {
// The product is taken in size_t, so a 50000 x 50000 grid counts 2.5e9 cells without overflowing
// int.
std::size_t area(int rows, int cols)
{
    return static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
}

// Colours of a rows x cols grid laid out again for a grid of newRows x newCols.
std::vector<BgrColor> reshaped(const std::vector<BgrColor>& colors, int rows, int cols, int newRows,
                               int newCols)
{
    // Cells outside the old grid get kDefaultColor. For a 2x3 grid reshaped to 2x2, row 1 starts
    // at index 3 in the old vector and at index 2 in the new one, and its first two colours are
    // copied there.
    std::vector<BgrColor> next(area(newRows, newCols), kDefaultColor);
    const int keepRows = std::min(rows, newRows);
    const int keepCols = std::min(cols, newCols);
    for (int r = 0; r < keepRows; ++r)
        std::copy_n(colors.begin() + static_cast<std::ptrdiff_t>(area(r, cols)), keepCols,
                    next.begin() + static_cast<std::ptrdiff_t>(area(r, newCols)));
    return next;
}
} // namespace

std::size_t MatrixChange::cost() const
{
    // A string's own buffer is counted only above 15 bytes of capacity. Shorter texts are taken to
    // fit inside sizeof(std::string).
    std::size_t bytes = sizeof(MatrixChange) + before.capacity() + after.capacity();
    for (const std::string& text : line)
        bytes += sizeof(std::string) + (text.capacity() > 15 ? text.capacity() : 0);
    bytes += lineColors.size() * sizeof(BgrColor) + colors.size() * sizeof(BgrColor);
    bytes += order.size() * sizeof(int);
    // Whole tables are counted as if nothing else held them.
    bytes += area(table.rows(), table.cols()) * sizeof(std::string);
    bytes += area(newTable.rows(), newTable.cols()) * sizeof(std::string);
    return bytes;
}

Matrix::Matrix(int rows, int cols) : cells_(rows, cols) {}

void Matrix::setRows(int rows)
{
    resize(rows, Cols());
}
void Matrix::setCols(int cols)
{
    resize(Rows(), cols);
}

void Matrix::record(MatrixChange change)
{
    if (recorder_)
        recorder_->record(std::move(change));
}

void Matrix::resize(int rows, int cols)
{
    // The grid never goes below one row and one column.
    if (rows < 1 || cols < 1)
        throw OutOfRange("the grid needs at least one row and one column");
    if (rows == Rows() && cols == Cols())
        return;
    if (recorder_) {
        MatrixChange change;
        change.kind = MatrixChange::Kind::Resize;
        change.rows = Rows();
        change.cols = Cols();
        change.newRows = rows;
        change.newCols = cols;
        // Only a shrink keeps the old table and colours, since growing cuts no cell and revert can
        // simply shrink back.
        if (rows < Rows() || cols < Cols()) {
            change.table = cells_;
            change.colors = colors_;
        }
        record(std::move(change));
    }
    doResize(rows, cols);
}

void Matrix::doResize(int rows, int cols)
{
    changed_ = true;
    const int oldRows = Rows();
    const int oldCols = Cols();
    // Rows change first at the old width, then columns. The observer sees two separate steps, each
    // bracketed by its about-to and done notices.
    if (rows != oldRows) {
        if (observer_) {
            if (rows < oldRows)
                observer_->rowsAboutToBeRemoved(rows, oldRows - rows);
            else
                observer_->rowsAboutToBeInserted(oldRows, rows - oldRows);
        }
        cells_.resize(rows, oldCols);
        if (!colors_.empty())
            colors_.resize(area(rows, oldCols), kDefaultColor);
        clampCursor();
        if (observer_) {
            if (rows < oldRows)
                observer_->rowsRemoved();
            else
                observer_->rowsInserted();
        }
    }
    if (cols != oldCols) {
        if (observer_) {
            if (cols < oldCols)
                observer_->colsAboutToBeRemoved(cols, oldCols - cols);
            else
                observer_->colsAboutToBeInserted(oldCols, cols - oldCols);
        }
        cells_.resize(rows, cols);
        if (!colors_.empty())
            colors_ = reshaped(colors_, rows, oldCols, rows, cols);
        clampCursor();
        if (observer_) {
            if (cols < oldCols)
                observer_->colsRemoved();
            else
                observer_->colsInserted();
        }
    }
}

void Matrix::setFixedRows(int n)
{
    // Fixed rows and columns are limited to 0 or 1, so 5 becomes 1 and -2 becomes 0.
    n = std::clamp(n, 0, 1);
    if (n == fixedRows_)
        return;
    if (observer_)
        observer_->fixedAboutToChange(n, fixedCols_);
    fixedRows_ = n;
    if (observer_)
        observer_->fixedSettled();
}

void Matrix::setFixedCols(int n)
{
    n = std::clamp(n, 0, 1);
    if (n == fixedCols_)
        return;
    if (observer_)
        observer_->fixedAboutToChange(fixedRows_, n);
    fixedCols_ = n;
    if (observer_)
        observer_->fixedSettled();
}

void Matrix::check(int r, int c) const
{
    if (!cells_.contains(r, c))
        throw OutOfRange("Subscript out of range");
}

// Setting the current row also moves the selection row to it.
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

// This moves only the selection end and sends no notice.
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
    if (const std::string& old = std::as_const(cells_)(r, c); old != text) {
        changed_ = true;
        if (recorder_) {
            MatrixChange change;
            change.kind = MatrixChange::Kind::Cell;
            change.row = r;
            change.col = c;
            change.before = old;
            change.after = text;
            record(std::move(change));
        }
        cells_(r, c) = std::move(text);
    }
    // The notice goes out even when the text did not change. Inside a Batch the change is only
    // marked.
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
    // With no colour vector, every cell reads as kDefaultColor.
    const BgrColor old = colors_.empty() ? kDefaultColor : colors_[index(r, c)];
    if (old != color && recorder_) {
        MatrixChange change;
        change.kind = MatrixChange::Kind::Color;
        change.row = r;
        change.col = c;
        change.colorBefore = old;
        change.colorAfter = color;
        record(std::move(change));
    }
    // The colour vector is made on the first non-default colour. Setting the default on an empty
    // vector leaves it empty.
    if (colors_.empty() && color != kDefaultColor)
        colors_.assign(area(Rows(), Cols()), kDefaultColor);
    if (!colors_.empty())
        colors_[index(r, c)] = color;
    if (batchDepth_ > 0)
        batchDirty_ = true;
    else if (observer_)
        observer_->cellChanged(r, c);
}

void Matrix::resetColors()
{
    if (!colors_.empty() && recorder_) {
        MatrixChange change;
        change.kind = MatrixChange::Kind::ResetColors;
        change.colors = colors_;
        record(std::move(change));
    }
    // Swapping with an empty vector frees the storage and returns the matrix to having no colours.
    std::vector<BgrColor>().swap(colors_);
    notifyCells();
}

void Matrix::clear()
{
    if (recorder_) {
        MatrixChange change;
        change.kind = MatrixChange::Kind::Clear;
        change.table = cells_;
        record(std::move(change));
    }
    cells_.clear();
    changed_ = true;
    notifyCells();
}

void Matrix::insertRow(int before)
{
    // before may equal Rows(), which appends a row at the end.
    if (before < 0 || before > Rows())
        throw OutOfRange("Subscript out of range");
    if (recorder_) {
        MatrixChange change;
        change.kind = MatrixChange::Kind::InsertRow;
        change.row = before;
        record(std::move(change));
    }
    doInsertRow(before, nullptr, nullptr);
}

void Matrix::doInsertRow(int before, std::vector<std::string>* cells, const std::vector<BgrColor>* colors)
{
    if (observer_)
        observer_->rowsAboutToBeInserted(before, 1);
    cells_.insertRow(before);
    changed_ = true;
    // Restored texts are moved out of the caller's vector, which is why revert passes a copy.
    // Empty texts leave the new row's cells as they are.
    if (cells)
        for (int c = 0; c < Cols() && c < static_cast<int>(cells->size()); ++c)
            if (std::string& text = (*cells)[static_cast<std::size_t>(c)]; !text.empty())
                cells_(before, c) = std::move(text);
    // When the restored line has colours but the matrix has none, the vector is first filled at
    // the size before the insert; Rows() already counts the new row, hence the - 1.
    if (colors && !colors->empty() && colors_.empty())
        colors_.assign(area(Rows() - 1, Cols()), kDefaultColor);
    if (!colors_.empty()) {
        const auto at = colors_.begin() + static_cast<std::ptrdiff_t>(index(before, 0));
        if (colors && !colors->empty())
            colors_.insert(at, colors->begin(), colors->end());
        else
            colors_.insert(at, static_cast<std::size_t>(Cols()), kDefaultColor);
    }
    if (observer_)
        observer_->rowsInserted();
}

void Matrix::removeRow(int r)
{
    // This is checked before the subscript, so the last row is never removed.
    if (Rows() <= 1)
        throw OutOfRange("the grid needs at least one row");
    check(r, 0);
    if (recorder_) {
        MatrixChange change;
        change.kind = MatrixChange::Kind::RemoveRow;
        change.row = r;
        change.line.reserve(static_cast<std::size_t>(Cols()));
        // The row's texts and colours are kept so revert can put the row back as it was.
        for (int c = 0; c < Cols(); ++c)
            change.line.push_back(std::as_const(cells_)(r, c));
        if (!colors_.empty()) {
            const auto first = colors_.begin() + static_cast<std::ptrdiff_t>(index(r, 0));
            change.lineColors.assign(first, first + Cols());
        }
        record(std::move(change));
    }
    doRemoveRow(r);
}

void Matrix::doRemoveRow(int r)
{
    if (observer_)
        observer_->rowsAboutToBeRemoved(r, 1);
    cells_.removeRow(r);
    changed_ = true;
    if (!colors_.empty()) {
        auto first = colors_.begin() + static_cast<std::ptrdiff_t>(index(r, 0));
        colors_.erase(first, first + Cols());
    }
    clampCursor();
    if (observer_)
        observer_->rowsRemoved();
}

void Matrix::insertCol(int before)
{
    if (before < 0 || before > Cols())
        throw OutOfRange("Subscript out of range");
    if (recorder_) {
        MatrixChange change;
        change.kind = MatrixChange::Kind::InsertCol;
        change.col = before;
        record(std::move(change));
    }
    doInsertCol(before, nullptr, nullptr);
}

void Matrix::doInsertCol(int before, std::vector<std::string>* cells, const std::vector<BgrColor>* colors)
{
    if (observer_)
        observer_->colsAboutToBeInserted(before, 1);
    const int oldCols = Cols();
    cells_.insertCol(before);
    changed_ = true;
    if (cells)
        for (int r = 0; r < Rows() && r < static_cast<int>(cells->size()); ++r)
            if (std::string& text = (*cells)[static_cast<std::size_t>(r)]; !text.empty())
                cells_(r, before) = std::move(text);
    if (colors && !colors->empty() && colors_.empty())
        colors_.assign(area(Rows(), oldCols), kDefaultColor);
    // Colours are rebuilt row by row: the first before colours, then the restored or default
    // colour, then the rest. With oldCols 3 and before 1, [a b c] becomes [a x b c].
    if (!colors_.empty()) {
        std::vector<BgrColor> next;
        next.reserve(area(Rows(), Cols()));
        for (int r = 0; r < Rows(); ++r) {
            auto row = colors_.begin() + static_cast<std::ptrdiff_t>(area(r, oldCols));
            next.insert(next.end(), row, row + before);
            next.push_back(colors && !colors->empty() ? (*colors)[static_cast<std::size_t>(r)]
                                                      : kDefaultColor);
            next.insert(next.end(), row + before, row + oldCols);
        }
        colors_ = std::move(next);
    }
    if (observer_)
        observer_->colsInserted();
}

void Matrix::removeCol(int c)
{
    if (Cols() <= 1)
        throw OutOfRange("the grid needs at least one column");
    check(0, c);
    if (recorder_) {
        MatrixChange change;
        change.kind = MatrixChange::Kind::RemoveCol;
        change.col = c;
        change.line.reserve(static_cast<std::size_t>(Rows()));
        for (int r = 0; r < Rows(); ++r)
            change.line.push_back(std::as_const(cells_)(r, c));
        if (!colors_.empty())
            for (int r = 0; r < Rows(); ++r)
                change.lineColors.push_back(colors_[index(r, c)]);
        record(std::move(change));
    }
    doRemoveCol(c);
}

void Matrix::doRemoveCol(int c)
{
    if (observer_)
        observer_->colsAboutToBeRemoved(c, 1);
    const int oldCols = Cols();
    cells_.removeCol(c);
    changed_ = true;
    std::size_t out = 0;
    // Compacts in place, keeping each colour whose column i % oldCols is not c. Removing column 1
    // of a 2x3 grid drops indices 1 and 4. An empty vector is left empty.
    for (std::size_t i = 0; i < colors_.size(); ++i)
        if (static_cast<int>(i % oldCols) != c)
            colors_[out++] = colors_[i];
    colors_.resize(out);
    clampCursor();
    if (observer_)
        observer_->colsRemoved();
}

void Matrix::reorderRows(const std::vector<int>& order)
{
    // order needs fewer entries than the grid has rows, and each entry must lie from 1 to Rows() -
    // 1.
    if (static_cast<int>(order.size()) >= Rows())
        throw OutOfRange("Subscript out of range");
    for (int from : order)
        if (from < 1 || from >= Rows())
            throw OutOfRange("Subscript out of range");
    if (recorder_) {
        MatrixChange change;
        change.kind = MatrixChange::Kind::Reorder;
        change.order = order;
        record(std::move(change));
    }
    doReorderRows(order);
}

void Matrix::doReorderRows(const std::vector<int>& order)
{
    cells_.reorderRows(order);
    changed_ = true;
    notifyCells();
}

void Matrix::assign(TextTable table)
{
    if (table.rows() < 1 || table.cols() < 1)
        throw OutOfRange("the grid needs at least one row and one column");
    if (recorder_) {
        MatrixChange change;
        change.kind = MatrixChange::Kind::Replace;
        change.table = cells_;
        change.colors = colors_;
        change.newTable = table;
        record(std::move(change));
    }
    // A replaced table starts with no colours.
    setTable(std::move(table), {});
}

void Matrix::setTable(TextTable table, std::vector<BgrColor> colors)
{
    // The size goes first, announced as rows and columns at the end, then every cell at once.
    if (table.rows() != Rows() || table.cols() != Cols()) {
        // The colours are dropped before the resize, so doResize has nothing to reshape; the new
        // ones are set right after.
        std::vector<BgrColor>().swap(colors_);
        doResize(table.rows(), table.cols());
    }
    cells_ = std::move(table);
    colors_ = std::move(colors);
    changed_ = true;
    clampCursor();
    notifyCells();
}

void Matrix::load(TextTable table, std::vector<BgrColor> colors)
{
    if (table.rows() < 1 || table.cols() < 1)
        throw OutOfRange("the grid needs at least one row and one column");
    // Unlike assign, load records nothing and sends one reset bracket instead of resize and cell
    // notices, even when the size changes.
    if (observer_)
        observer_->aboutToReset();
    cells_ = std::move(table);
    colors_ = std::move(colors);
    changed_ = true;
    clampCursor();
    if (observer_)
        observer_->resetDone();
}

void Matrix::revert(const MatrixChange& change)
{
    using Kind = MatrixChange::Kind;
    switch (change.kind) {
    case Kind::Cell: {
        // The recorder is detached so putting the old text back is not recorded itself, then it is
        // restored.
        MatrixRecorder* recorder = std::exchange(recorder_, nullptr);
        setCell(change.row, change.col, change.before);
        recorder_ = recorder;
        break;
    }
    case Kind::Color: {
        MatrixRecorder* recorder = std::exchange(recorder_, nullptr);
        setColor(change.row, change.col, change.colorBefore);
        recorder_ = recorder;
        break;
    }
    case Kind::InsertRow: doRemoveRow(change.row); break;
    case Kind::RemoveRow: {
        // A copy is passed because doInsertRow moves the texts out.
        std::vector<std::string> line = change.line;
        doInsertRow(change.row, &line, &change.lineColors);
        break;
    }
    case Kind::InsertCol: doRemoveCol(change.col); break;
    case Kind::RemoveCol: {
        std::vector<std::string> line = change.line;
        doInsertCol(change.col, &line, &change.lineColors);
        break;
    }
    case Kind::Resize:
        doResize(change.rows, change.cols);
        if (!change.table.empty()) {
            // The cells the shrink cut come back from the table kept of them.
            for (int r = 0; r < change.rows; ++r)
                for (int c = (r < change.newRows ? change.newCols : 0); c < change.cols; ++c)
                    if (!change.table(r, c).empty())
                        cells_(r, c) = change.table(r, c);
            if (!change.colors.empty())
                colors_ = change.colors;
            notifyCells();
        }
        break;
    case Kind::Clear:
        cells_ = change.table;
        changed_ = true;
        notifyCells();
        break;
    case Kind::ResetColors:
        colors_ = change.colors;
        notifyCells();
        break;
    case Kind::Replace: setTable(change.table, change.colors); break;
    case Kind::Reorder: {
        // Row order[p] took the texts of row p + 1 back.
        std::vector<int> back(change.order.size());
        for (std::size_t p = 0; p < change.order.size(); ++p)
            back[static_cast<std::size_t>(change.order[p] - 1)] = static_cast<int>(p) + 1;
        doReorderRows(back);
        break;
    }
    }
}

void Matrix::replay(const MatrixChange& change)
{
    using Kind = MatrixChange::Kind;
    // The recorder stays detached for the whole switch, so clear and resetColors, which would
    // record on their own, add nothing.
    MatrixRecorder* recorder = std::exchange(recorder_, nullptr);
    switch (change.kind) {
    case Kind::Cell: setCell(change.row, change.col, change.after); break;
    case Kind::Color: setColor(change.row, change.col, change.colorAfter); break;
    case Kind::InsertRow: doInsertRow(change.row, nullptr, nullptr); break;
    case Kind::RemoveRow: doRemoveRow(change.row); break;
    case Kind::InsertCol: doInsertCol(change.col, nullptr, nullptr); break;
    case Kind::RemoveCol: doRemoveCol(change.col); break;
    case Kind::Resize: doResize(change.newRows, change.newCols); break;
    case Kind::Clear: clear(); break;
    case Kind::ResetColors: resetColors(); break;
    // The replay uses no colours, matching what assign did.
    case Kind::Replace: setTable(change.newTable, {}); break;
    case Kind::Reorder: doReorderRows(change.order); break;
    }
    recorder_ = recorder;
}

void Matrix::clampCursor()
{
    // Rows() and Cols() are at least 1, so this only pulls a cursor left outside by a shrink back
    // to the last row or column.
    row_ = std::min(row_, Rows() - 1);
    col_ = std::min(col_, Cols() - 1);
    rowSel_ = std::min(rowSel_, Rows() - 1);
    colSel_ = std::min(colSel_, Cols() - 1);
}

void Matrix::notifyCells()
{
    if (batchDepth_ > 0)
        batchDirty_ = true;
    else if (observer_)
        observer_->cellsChanged();
}

void Matrix::notifyCurrent()
{
    // Cursor notices are held back during a batch; the outermost Batch sends one when it ends.
    if (batchDepth_ == 0 && observer_)
        observer_->currentChanged(row_, col_);
}

Matrix::Batch::Batch(Matrix& m) : m_(m)
{
    ++m_.batchDepth_;
}

Matrix::Batch::~Batch()
{
    // Only the end of the outermost Batch notifies. It sends cellsChanged when something was
    // marked, and it always sends currentChanged.
    if (--m_.batchDepth_ == 0) {
        if (m_.batchDirty_) {
            m_.batchDirty_ = false;
            m_.notifyCells();
        }
        m_.notifyCurrent();
    }
}

} // namespace tabrix
