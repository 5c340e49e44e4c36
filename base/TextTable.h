#pragma once

#include "base/LargeBlockAllocator.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace tabrix {

// A rectangle of texts in one flat row-major vector. Resizing keeps the cells that lie in both
// the old and the new rectangle; new cells are empty.
class TextTable {
public:
    TextTable() = default;
    TextTable(int rows, int cols);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool empty() const { return rows_ == 0 || cols_ == 0; }
    bool contains(int r, int c) const { return r >= 0 && c >= 0 && r < rows_ && c < cols_; }

    // Throws std::out_of_range outside the rectangle.
    const std::string& at(int r, int c) const;
    std::string& at(int r, int c);
    // Unchecked access for loops that already know their bounds.
    const std::string& operator()(int r, int c) const { return cells_[index(r, c)]; }
    std::string& operator()(int r, int c) { return cells_[index(r, c)]; }
    // Empty text outside the rectangle.
    const std::string& valueOr(int r, int c) const;

    void resize(int rows, int cols);
    void clear(); // empties every cell, keeps the size
    void insertRow(int before);
    void removeRow(int r);
    void insertCol(int before);
    void removeCol(int c);

    bool operator==(const TextTable&) const = default;

private:
    std::size_t index(int r, int c) const { return static_cast<std::size_t>(r) * cols_ + c; }
    int rows_ = 0;
    int cols_ = 0;
    using Cells = std::vector<std::string, LargeBlockAllocator<std::string>>;
    Cells cells_;
};

} // namespace tabrix
