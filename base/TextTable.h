#pragma once

#include "base/LargeBlockAllocator.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tabrix {

// A rectangle of texts in one flat row-major store. Resizing keeps the cells that lie in both
// the old and the new rectangle; new cells are empty.
//
// Copies share the store until one of them is written (copy on write), so the copies the program
// keeps of a whole matrix (the as-loaded copy, the bookmark) cost nothing until the matrix or the
// copy changes. A copy resized while it shares only narrows or widens what it shows of the store:
// cells beyond the store read as empty until the first write gives the table a store of its own.
class TextTable {
public:
    TextTable() = default;
    TextTable(int rows, int cols);
    TextTable(const TextTable& other);
    TextTable& operator=(const TextTable& other);
    TextTable(TextTable&& other) noexcept;
    TextTable& operator=(TextTable&& other) noexcept;
    ~TextTable() = default;

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool empty() const { return rows_ == 0 || cols_ == 0; }
    bool contains(int r, int c) const { return r >= 0 && c >= 0 && r < rows_ && c < cols_; }

    // Throws std::out_of_range outside the rectangle.
    const std::string& at(int r, int c) const;
    std::string& at(int r, int c);
    // Unchecked access for loops that already know their bounds.
    const std::string& operator()(int r, int c) const
    {
        return r < shownRows_ && c < shownCols_ ? store_->cells[index(r, c)] : kEmpty;
    }
    std::string& operator()(int r, int c)
    {
        if (!owned_)
            own();
        return store_->cells[index(r, c)];
    }
    // Empty text outside the rectangle.
    const std::string& valueOr(int r, int c) const { return contains(r, c) ? (*this)(r, c) : kEmpty; }

    void resize(int rows, int cols);
    // Widens the rectangle to at least rows x cols without touching the store: the new cells read
    // empty, and nothing is allocated for them until the first write.
    void grow(int rows, int cols);
    void clear(); // empties every cell, keeps the size
    void insertRow(int before);
    void removeRow(int r);
    void insertCol(int before);
    void removeCol(int c);
    // Row p + 1 takes the texts of row order[p], for rows 1 .. order.size(), which must be a
    // rearrangement of them; row 0 and the rows after stay.
    void reorderRows(const std::vector<int>& order);

    // Whether both tables read their cells from the same store (a copy not yet written).
    bool sharesStorageWith(const TextTable& other) const
    {
        return store_ != nullptr && store_ == other.store_;
    }

    bool operator==(const TextTable& other) const;

private:
    using Cells = std::vector<std::string, LargeBlockAllocator<std::string>>;
    struct Store {
        int rows = 0;
        int cols = 0;
        Cells cells;
    };

    std::size_t index(int r, int c) const { return static_cast<std::size_t>(r) * store_->cols + c; }
    // Gives the table a store of its own of exactly its size, copying what it shows.
    void own();

    static const std::string kEmpty;

    int rows_ = 0;
    int cols_ = 0;
    // The part of the store this table shows, from (0, 0); the rest of its rectangle is empty.
    int shownRows_ = 0;
    int shownCols_ = 0;
    std::shared_ptr<Store> store_;
    // The store is this table's alone and exactly its size, so a write needs no check. Cleared on
    // both sides of a copy.
    mutable bool owned_ = false;
};

} // namespace tabrix
