#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tabrix {

// A rectangle of texts. Resizing keeps the cells that lie in both the old and the new rectangle;
// new cells are empty.
//
// The cells live in tiles of a few thousand cells (a band of rows by a band of columns), each
// held by a shared pointer, so the copies the program keeps of a whole matrix (the as-loaded copy,
// the bookmark, the tables an undo step holds) share them: a write copies the one tile it falls
// in, never the table. Each table sees the part of a tile it has written or was copied with;
// the rest of the tile reads as empty. Rows and columns are reached through maps from their
// numbers to the places (slots) that hold them, so inserting, removing and rearranging rows or
// columns moves numbers, not cells: a new row or column takes a slot no copy shares, and one
// removed leaves its slot behind until enough of them make it worth laying the table out afresh.
class TextTable {
public:
    TextTable() = default;
    TextTable(int rows, int cols);
    TextTable(const TextTable& other) = default;
    TextTable& operator=(const TextTable& other) = default;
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
        const int s = slot(r), k = colSlot(c);
        const TileRef& t = tiles_[tileIndex(s, k)];
        const int i = s & rowMask(), j = k & colMask();
        return i < t.h && j < t.w ? t.p->cells[static_cast<std::size_t>(i) * t.p->w + j] : kEmpty;
    }
    std::string& operator()(int r, int c)
    {
        const int s = slot(r), k = colSlot(c);
        TileRef& t = tiles_[tileIndex(s, k)];
        const int i = s & rowMask(), j = k & colMask();
        if (i < t.h && j < t.w && t.p.use_count() == 1)
            return t.p->cells[static_cast<std::size_t>(i) * t.p->w + j];
        return writable(t, s, k);
    }
    // Empty text outside the rectangle.
    const std::string& valueOr(int r, int c) const { return contains(r, c) ? (*this)(r, c) : kEmpty; }

    void resize(int rows, int cols);
    // Widens the rectangle to at least rows x cols: the new cells read empty, and nothing is
    // allocated for them until the first write.
    void grow(int rows, int cols);
    void clear(); // empties every cell, keeps the size
    void insertRow(int before);
    void removeRow(int r);
    void insertCol(int before);
    void removeCol(int c);
    // Row p + 1 takes the texts of row order[p], for rows 1 .. order.size(), which must be a
    // rearrangement of them; row 0 and the rows after stay.
    void reorderRows(const std::vector<int>& order);

    // Whether this table reads every cell it has from tiles the other also holds in the same
    // place (a copy not yet written).
    bool sharesStorageWith(const TextTable& other) const;
    // The tiles holding this table's cells, and how many of them the other holds too.
    std::size_t tileCount() const;
    std::size_t tilesSharedWith(const TextTable& other) const;

    bool operator==(const TextTable& other) const;

private:
    struct Tile {
        Tile(int rows, int cols);
        int h;
        int w;
        std::unique_ptr<std::string[]> cells;
    };
    // A tile as this table sees it: its first h rows and w columns hold this table's cells.
    struct TileRef {
        std::shared_ptr<Tile> p;
        int h = 0;
        int w = 0;
    };

    int slot(int r) const { return rowMap_ ? (*rowMap_)[static_cast<std::size_t>(r)] : r; }
    int colSlot(int c) const { return colMap_ ? (*colMap_)[static_cast<std::size_t>(c)] : c; }
    int rowMask() const { return (1 << rowShift_) - 1; }
    int colMask() const { return (1 << colShift_) - 1; }
    std::size_t tileIndex(int s, int k) const
    {
        return static_cast<std::size_t>(s >> rowShift_) * static_cast<std::size_t>(tileCols_) +
               static_cast<std::size_t>(k >> colShift_);
    }
    // The cell in row slot s and column slot k made this table's own: its tile copied if
    // shared, or widened.
    std::string& writable(TileRef& t, int s, int k);
    // Lays the tile grid out again for rowEnd_ x colEnd_ slots, keeping the tiles that still fit.
    void fitGrid();
    // Limits every tile to the first rows x cols slots (what lies beyond is cut off).
    void cutTiles(int rows, int cols);
    // A row (column) slot for a new row (column): one no copy shares, so filling it costs no copy.
    int newRowSlot();
    int newColSlot();
    static std::vector<int>& ownMap(std::shared_ptr<std::vector<int>>& map, int size);
    // The table laid out afresh, every row and column in the slot of its number.
    void relayout();
    void relayoutIfSparse();
    void chooseTiles(int cols);

    static const std::string kEmpty;

    int rows_ = 0;
    int cols_ = 0;
    // Tiles are (1 << rowShift_) row slots by (1 << colShift_) column slots.
    int rowShift_ = 12;
    int colShift_ = 0;
    // Slots below these have been handed out; tiles hold nothing at or beyond them.
    int rowEnd_ = 0;
    int colEnd_ = 0;
    int tileCols_ = 0;
    std::vector<TileRef> tiles_;
    // Row r is held in row slot (*rowMap_)[r], column c in column slot (*colMap_)[c]; without a
    // map, in the slot of the same number. Shared between copies.
    std::shared_ptr<std::vector<int>> rowMap_;
    std::shared_ptr<std::vector<int>> colMap_;
};

} // namespace tabrix
