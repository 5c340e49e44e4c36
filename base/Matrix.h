#pragma once

#include "base/BgrColor.h"
#include "base/MatrixChange.h"
#include "base/TextTable.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tabrix {

class OutOfRange : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Told about every change so a view can follow; Matrix itself knows nothing of views. Rows and
// columns inserted or removed are announced before and after the change, so a view keeps what
// it shows of the others; only a replacement of every cell (a load) is a reset.
class MatrixObserver {
public:
    virtual ~MatrixObserver() = default;
    virtual void cellChanged(int row, int col) = 0;
    virtual void cellsChanged() = 0; // many cells at once, the size unchanged
    virtual void rowsAboutToBeInserted(int first, int count) = 0;
    virtual void rowsInserted() = 0;
    virtual void rowsAboutToBeRemoved(int first, int count) = 0;
    virtual void rowsRemoved() = 0;
    virtual void colsAboutToBeInserted(int first, int count) = 0;
    virtual void colsInserted() = 0;
    virtual void colsAboutToBeRemoved(int first, int count) = 0;
    virtual void colsRemoved() = 0;
    // FixedRows or FixedCols is about to become these (the matrix still has the old ones).
    virtual void fixedAboutToChange(int fixedRows, int fixedCols) = 0;
    virtual void fixedSettled() = 0;
    virtual void aboutToReset() = 0;
    virtual void resetDone() = 0;
    virtual void currentChanged(int row, int col) = 0;
};

// The console grid's store: Rows x Cols texts, fixed row/column settings, cell colours,
// the current cell (Row, Col, Text) and the far corner of the selection (RowSel, ColSel).
class Matrix {
public:
    Matrix(int rows = 10, int cols = 10);

    int Rows() const { return cells_.rows(); }
    int Cols() const { return cells_.cols(); }
    void setRows(int rows);
    void setCols(int cols);
    void resize(int rows, int cols);

    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    void setFixedRows(int n);
    void setFixedCols(int n);

    // The current cell. Setting it outside the grid throws OutOfRange.
    int Row() const { return row_; }
    int Col() const { return col_; }
    void setRow(int r);
    void setCol(int c);
    void setCurrent(int r, int c);
    const std::string& Text() const { return cells_(row_, col_); }
    void setText(std::string text) { setCell(row_, col_, std::move(text)); }

    int RowSel() const { return rowSel_; }
    int ColSel() const { return colSel_; }
    void setRowSel(int r);
    void setColSel(int c);

    // Direct cell access; throws OutOfRange outside the grid.
    const std::string& cell(int r, int c) const;
    void setCell(int r, int c, std::string text);
    bool contains(int r, int c) const { return cells_.contains(r, c); }

    BgrColor color(int r, int c) const;
    void setColor(int r, int c, BgrColor color);
    void setCellBackColor(BgrColor color) { setColor(row_, col_, color); }
    void resetColors();
    // Whether any cell has a colour of its own.
    bool painted() const { return !colors_.empty(); }

    void clear(); // empties every cell, keeps size and colours

    // Structure changes that keep colours travelling with their cells.
    void insertRow(int before);
    void removeRow(int r);
    void insertCol(int before);
    void removeCol(int c);

    // Rearranges the texts of rows 1 .. order.size(): row p + 1 takes those of row order[p].
    // Row 0 and the colours stay where they are.
    void reorderRows(const std::vector<int>& order);

    const TextTable& table() const { return cells_; }
    const std::vector<BgrColor>& colors() const { return colors_; }
    // Replaces every cell at once; colours are reset. The size change is announced as rows and
    // columns removed or added at the end.
    void assign(TextTable table);
    // A load: every cell, colour and setting replaced, announced as a reset and never recorded.
    void load(TextTable table, std::vector<BgrColor> colors = {});

    // Whether any cell or the size changed since the matrix was last loaded or saved. Every
    // edit sets it; loaders and a successful save clear it. Colours, the current cell and the
    // fixed settings are not part of the data and leave it alone.
    bool Changed() const { return changed_; }
    void setChanged(bool changed) { changed_ = changed; }

    void setObserver(MatrixObserver* observer) { observer_ = observer; }
    MatrixObserver* observer() const { return observer_; }
    // Every change of cells, colours or size is handed to the recorder while one is set.
    void setRecorder(MatrixRecorder* recorder) { recorder_ = recorder; }
    MatrixRecorder* recorder() const { return recorder_; }

    // Takes a recorded change back (undo) or again (redo). The recorder is not told.
    void revert(const MatrixChange& change);
    void replay(const MatrixChange& change);

    // Holds back per-cell notifications; the outermost guard sends one change of many cells.
    // Rows and columns inserted or removed are still announced as they happen.
    class Batch {
    public:
        explicit Batch(Matrix& m);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Matrix& m_;
    };

private:
    void check(int r, int c) const;
    void clampCursor();
    void notifyCells();
    void notifyCurrent();
    void record(MatrixChange change);
    // The steps themselves, told to the observer and not recorded.
    void doInsertRow(int before, std::vector<std::string>* cells, const std::vector<BgrColor>* colors);
    void doRemoveRow(int r);
    void doInsertCol(int before, std::vector<std::string>* cells, const std::vector<BgrColor>* colors);
    void doRemoveCol(int c);
    void doResize(int rows, int cols);
    void setTable(TextTable table, std::vector<BgrColor> colors);
    void doReorderRows(const std::vector<int>& order);
    std::size_t index(int r, int c) const { return static_cast<std::size_t>(r) * Cols() + c; }

    TextTable cells_;
    // Empty while every cell has the default colour, so a loaded matrix costs nothing for them.
    std::vector<BgrColor> colors_;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 0;
    int col_ = 0;
    int rowSel_ = 0;
    int colSel_ = 0;
    MatrixObserver* observer_ = nullptr;
    MatrixRecorder* recorder_ = nullptr;
    int batchDepth_ = 0;
    bool batchDirty_ = false;
    bool changed_ = false;
};

} // namespace tabrix
