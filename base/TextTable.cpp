/*
 * Keeps a table of strings in tiles of about 4096 cells, reached through shared pointers so that
 * several tables can hold the same tile; writable gives a table its own tile before a write
 * whenever the tile is shared, missing or too small. Rows and columns are found through slots:
 * without a map, row r is slot r, and once rows or columns are inserted, removed or reordered an
 * owned map turns positions into slots. rowEnd_ and colEnd_ count the slots handed out, and
 * fitGrid sizes tiles_ to them. Removed slots are never given again, so relayoutIfSparse rebuilds
 * the table compactly when unused slots outnumber the live ones by more than a tile.
 */
#include "base/TextTable.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace tabrix {

namespace {
// A size of zero is allowed; only negative sizes throw.
void checkSize(int rows, int cols)
{
    if (rows < 0 || cols < 0)
        throw std::invalid_argument("negative table size");
}

// How many tiles of 1 << shift cover n.
int tilesFor(int n, int shift)
{
    // For example, n = 40 with shift 5 gives (39 >> 5) + 1 = 2 tiles, and n = 0 gives none.
    return n <= 0 ? 0 : ((n - 1) >> shift) + 1;
}

// About 4096 cells to a tile: as many columns as the table has up to 128, and rows for the rest.
constexpr int kTileShift = 12;
// With the widest tiles of 128 columns, rowShift_ becomes 12 - 7 = 5, so each tile has 32 rows.
constexpr int kMaxColShift = 7;
} // namespace

const std::string TextTable::kEmpty;

// Cells are row-major with w to a row; the count is multiplied as size_t so large tiles do not
// overflow int.
TextTable::Tile::Tile(int rows, int cols)
    : h(rows), w(cols),
      cells(new std::string[static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols)])
{
}

// chooseTiles must run before fitGrid, which needs the shifts; every tile starts null and is made
// on first write.
TextTable::TextTable(int rows, int cols)
{
    checkSize(rows, cols);
    chooseTiles(cols);
    rows_ = rowEnd_ = rows;
    cols_ = colEnd_ = cols;
    fitGrid();
}

// The moved-from table is left at size 0 with no maps; its tiles_ is cleared explicitly because a
// moved-from vector need not be empty.
TextTable::TextTable(TextTable&& other) noexcept
    : rows_(std::exchange(other.rows_, 0)), cols_(std::exchange(other.cols_, 0)), rowShift_(other.rowShift_),
      colShift_(other.colShift_), rowEnd_(std::exchange(other.rowEnd_, 0)),
      colEnd_(std::exchange(other.colEnd_, 0)), tileCols_(std::exchange(other.tileCols_, 0)),
      tiles_(std::move(other.tiles_)), rowMap_(std::move(other.rowMap_)), colMap_(std::move(other.colMap_))
{
    other.tiles_.clear();
}

TextTable& TextTable::operator=(TextTable&& other) noexcept
{
    if (this != &other) {
        rows_ = std::exchange(other.rows_, 0);
        cols_ = std::exchange(other.cols_, 0);
        rowShift_ = other.rowShift_;
        colShift_ = other.colShift_;
        rowEnd_ = std::exchange(other.rowEnd_, 0);
        colEnd_ = std::exchange(other.colEnd_, 0);
        tileCols_ = std::exchange(other.tileCols_, 0);
        tiles_ = std::move(other.tiles_);
        other.tiles_.clear();
        rowMap_ = std::move(other.rowMap_);
        colMap_ = std::move(other.colMap_);
    }
    return *this;
}

// For example, 10 columns give colShift_ 4 and rowShift_ 8 (256 × 16 tiles), 1000 columns give 7
// and 5 (32 × 128), and 0 columns give 0 and 12.
void TextTable::chooseTiles(int cols)
{
    colShift_ = 0;
    while (colShift_ < kMaxColShift && (1 << colShift_) < cols)
        ++colShift_;
    rowShift_ = kTileShift - colShift_;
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

// Returns the cell at row slot s and column slot k inside t. The first branch reuses a tile this
// table alone holds when the cell fits its allocation; otherwise a full-size tile is made and the
// visible cells are moved into it, or copied when another table still holds the old tile.
std::string& TextTable::writable(TileRef& t, int s, int k)
{
    const int tileRow = s >> rowShift_, tileCol = k >> colShift_;
    const int i = s & rowMask(), j = k & colMask();
    // A tile is made as large as the slots handed out allow where it lies, so the writes after
    // this one find their cells in place.
    const int fullH = std::min(1 << rowShift_, rowEnd_ - (tileRow << rowShift_));
    // For example, rowShift_ 5 and rowEnd_ 40 give tile row 1 a height of min(32, 40 - 32) = 8.
    const int fullW = std::min(1 << colShift_, colEnd_ - (tileCol << colShift_));
    if (t.p && t.p.use_count() == 1 && i < t.p->h && j < t.p->w) {
        // Ours alone but seen only in part: what lies beyond the part seen is left from cells
        // since cut off, and reads empty from now on.
        const int h = std::min(t.p->h, fullH), w = std::min(t.p->w, fullW);
        // Rows below the old visible height are cleared from column 0; rows inside it are cleared
        // only from the old visible width on.
        for (int y = 0; y < h; ++y)
            for (int x = (y < t.h ? t.w : 0); x < w; ++x)
                std::string().swap(t.p->cells[static_cast<std::size_t>(y) * t.p->w + x]);
        t.h = h;
        t.w = w;
    } else {
        auto next = std::make_shared<Tile>(fullH, fullW);
        const bool alone = t.p.use_count() == 1;
        for (int y = 0; y < t.h; ++y)
            for (int x = 0; x < t.w; ++x) {
                std::string& from = t.p->cells[static_cast<std::size_t>(y) * t.p->w + x];
                std::string& to = next->cells[static_cast<std::size_t>(y) * fullW + x];
                if (alone)
                    to = std::move(from);
                else
                    to = from;
            }
        t.p = std::move(next);
        t.h = fullH;
        t.w = fullW;
    }
    return t.p->cells[static_cast<std::size_t>(i) * t.p->w + j];
}

// While the number of tile columns stays the same, the row-major layout lets a plain resize add or
// drop whole bands at the end; otherwise tiles are moved to their new indices and those outside
// the new grid are dropped.
void TextTable::fitGrid()
{
    const int tileRows = tilesFor(rowEnd_, rowShift_);
    const int tileCols = tilesFor(colEnd_, colShift_);
    const std::size_t size = static_cast<std::size_t>(tileRows) * static_cast<std::size_t>(tileCols);
    if (tileCols == tileCols_) {
        tiles_.resize(size);
        return;
    }
    std::vector<TileRef> next(size);
    const int oldRows = tileCols_ > 0 ? static_cast<int>(tiles_.size()) / tileCols_ : 0;
    for (int tr = 0; tr < std::min(tileRows, oldRows); ++tr)
        for (int tc = 0; tc < std::min(tileCols, tileCols_); ++tc)
            next[static_cast<std::size_t>(tr) * tileCols + tc] =
                std::move(tiles_[static_cast<std::size_t>(tr) * tileCols_ + tc]);
    tiles_ = std::move(next);
    tileCols_ = tileCols;
}

// Only the visible extents shrink; cell texts stay in place, so tiles another table shares are
// untouched, and writable clears the leftovers before the cells are seen again. For example, rows
// 40 with rowShift_ 5 gives heights of 32, 8 and then 0, and a tile row of height 0 loses its
// tiles.
void TextTable::cutTiles(int rows, int cols)
{
    if (tileCols_ == 0)
        return;
    const int tileRows = static_cast<int>(tiles_.size()) / tileCols_;
    for (int tr = 0; tr < tileRows; ++tr) {
        const int h = std::clamp(rows - (tr << rowShift_), 0, 1 << rowShift_);
        for (int tc = 0; tc < tileCols_; ++tc) {
            TileRef& t = tiles_[static_cast<std::size_t>(tr) * tileCols_ + tc];
            if (!t.p)
                continue;
            t.h = std::min(t.h, h);
            t.w = std::min(t.w, std::clamp(cols - (tc << colShift_), 0, 1 << colShift_));
            if (t.h == 0 || t.w == 0)
                t = TileRef();
        }
    }
}

// For example, with rowShift_ 5 and rowEnd_ 40, a shared tile in band 1 moves rowEnd_ to 64, the
// slot returned is 64, and slots 40 to 63 are never used.
int TextTable::newRowSlot()
{
    // Past a band of tiles some copy shares, so that filling the row copies none of them.
    if ((rowEnd_ & rowMask()) != 0) {
        const std::size_t first = static_cast<std::size_t>(rowEnd_ >> rowShift_) * tileCols_;
        for (std::size_t k = first; k < first + static_cast<std::size_t>(tileCols_); ++k)
            if (tiles_[k].p && tiles_[k].p.use_count() > 1) {
                rowEnd_ = ((rowEnd_ >> rowShift_) + 1) << rowShift_;
                break;
            }
    }
    return rowEnd_++;
}

// The tiles of tile column colEnd_ >> colShift_ lie tileCols_ apart in tiles_, one for each tile
// row.
int TextTable::newColSlot()
{
    if ((colEnd_ & colMask()) != 0) {
        const std::size_t tc = static_cast<std::size_t>(colEnd_ >> colShift_);
        for (std::size_t k = tc; k < tiles_.size(); k += static_cast<std::size_t>(tileCols_))
            if (tiles_[k].p && tiles_[k].p.use_count() > 1) {
                colEnd_ = ((colEnd_ >> colShift_) + 1) << colShift_;
                break;
            }
    }
    return colEnd_++;
}

// A missing map is made as the identity over size entries, and a map shared with another table is
// copied, so edits through the returned reference reach only this table.
std::vector<int>& TextTable::ownMap(std::shared_ptr<std::vector<int>>& map, int size)
{
    if (!map) {
        map = std::make_shared<std::vector<int>>(static_cast<std::size_t>(size));
        std::iota(map->begin(), map->end(), 0);
    } else if (map.use_count() > 1) {
        map = std::make_shared<std::vector<int>>(*map);
    }
    return *map;
}

void TextTable::resize(int rows, int cols)
{
    checkSize(rows, cols);
    // Without a map, slots beyond the new size are cut off; with one, the rows (columns) cut off
    // leave their slots and new ones take fresh slots.
    if (!rowMap_ && rows < rows_)
        cutTiles(rows, colEnd_);
    if (!colMap_ && cols < cols_)
        cutTiles(rowEnd_, cols);
    const auto remap = [this](std::shared_ptr<std::vector<int>>& shared, int from, int to,
                              int (TextTable::*newSlot)()) {
        // Shrinking only truncates the map, and the dropped slots stay handed out until a
        // relayout.
        std::vector<int>& map = ownMap(shared, from);
        if (to < from) {
            map.resize(static_cast<std::size_t>(to));
            return;
        }
        map.reserve(static_cast<std::size_t>(to));
        for (int i = from; i < to; ++i) {
            map.push_back((this->*newSlot)());
            // fitGrid runs after each slot because the next newSlot call inspects the tiles of the
            // band at rowEnd_ (colEnd_), which must already exist.
            fitGrid();
        }
    };
    if (!rowMap_)
        rowEnd_ = rows;
    else if (rows != rows_)
        remap(rowMap_, rows_, rows, &TextTable::newRowSlot);
    if (!colMap_)
        colEnd_ = cols;
    else if (cols != cols_)
        remap(colMap_, cols_, cols, &TextTable::newColSlot);
    rows_ = rows;
    cols_ = cols;
    fitGrid();
    relayoutIfSparse();
}

// Never shrinks: grow(5, 100) on a 10 × 20 table becomes resize(10, 100).
void TextTable::grow(int rows, int cols)
{
    checkSize(rows, cols);
    if (rows <= rows_ && cols <= cols_)
        return;
    resize(std::max(rows_, rows), std::max(cols_, cols));
}

// The size is kept while every cell reads empty; tiles shared with other tables stay with them.
void TextTable::clear()
{
    tiles_.clear();
    tileCols_ = 0;
    rowMap_.reset();
    colMap_.reset();
    rowEnd_ = rows_;
    colEnd_ = cols_;
    fitGrid();
}

// before == rows_ appends; fitGrid adds a band of tiles when the new slot starts one.
void TextTable::insertRow(int before)
{
    if (before < 0 || before > rows_)
        throw std::out_of_range("row outside the table");
    std::vector<int>& map = ownMap(rowMap_, rows_);
    map.insert(map.begin() + before, newRowSlot());
    ++rows_;
    fitGrid();
}

void TextTable::removeRow(int r)
{
    if (r < 0 || r >= rows_)
        throw std::out_of_range("row outside the table");
    std::vector<int>& map = ownMap(rowMap_, rows_);
    const int s = map[static_cast<std::size_t>(r)];
    map.erase(map.begin() + r);
    --rows_;
    // The slot is never given again; its texts go now where no copy holds them.
    const int i = s & rowMask();
    for (int tc = 0; tc < tileCols_; ++tc) {
        // tc << colShift_ is the first column slot of tile column tc, which picks that tile in the
        // removed row's band.
        TileRef& t = tiles_[tileIndex(s, tc << colShift_)];
        if (t.p && t.p.use_count() == 1 && i < t.h)
            for (int x = 0; x < t.w; ++x)
                std::string().swap(t.p->cells[static_cast<std::size_t>(i) * t.p->w + x]);
    }
    relayoutIfSparse();
}

void TextTable::insertCol(int before)
{
    if (before < 0 || before > cols_)
        throw std::out_of_range("column outside the table");
    std::vector<int>& map = ownMap(colMap_, cols_);
    map.insert(map.begin() + before, newColSlot());
    ++cols_;
    fitGrid();
}

void TextTable::removeCol(int c)
{
    if (c < 0 || c >= cols_)
        throw std::out_of_range("column outside the table");
    std::vector<int>& map = ownMap(colMap_, cols_);
    const int k = map[static_cast<std::size_t>(c)];
    map.erase(map.begin() + c);
    --cols_;
    const int j = k & colMask();
    // Walks the removed column's tile column down every tile row, clearing the cells only in tiles
    // no other table holds.
    for (std::size_t at = static_cast<std::size_t>(k >> colShift_); at < tiles_.size();
         at += static_cast<std::size_t>(tileCols_)) {
        TileRef& t = tiles_[at];
        if (t.p && t.p.use_count() == 1 && j < t.w)
            for (int y = 0; y < t.h; ++y)
                std::string().swap(t.p->cells[static_cast<std::size_t>(y) * t.p->w + j]);
    }
    relayoutIfSparse();
}

// The new table has no maps and as many slots as rows and columns; empty and cut-off cells are
// skipped, and texts move out of tiles this table holds alone.
void TextTable::relayout()
{
    TextTable next(rows_, cols_);
    for (int r = 0; r < rows_; ++r) {
        const int s = slot(r);
        const int i = s & rowMask();
        for (int c = 0; c < cols_; ++c) {
            const int k = colSlot(c);
            TileRef& t = tiles_[tileIndex(s, k)];
            const int j = k & colMask();
            if (i >= t.h || j >= t.w)
                continue;
            std::string& from = t.p->cells[static_cast<std::size_t>(i) * t.p->w + j];
            if (from.empty())
                continue;
            if (t.p.use_count() == 1)
                next(r, c) = std::move(from);
            else
                next(r, c) = from;
        }
    }
    *this = std::move(next);
}

void TextTable::relayoutIfSparse()
{
    // For example, with rows_ 10 and rowShift_ 5, a relayout happens once rowEnd_ exceeds 10 + 10
    // + 32 = 52.
    if (rowEnd_ - rows_ > rows_ + (1 << rowShift_) || colEnd_ - cols_ > cols_ + (1 << colShift_))
        relayout();
}

void TextTable::reorderRows(const std::vector<int>& order)
{
    std::vector<int>& map = ownMap(rowMap_, rows_);
    // The chosen slots are collected before any are written back, so the map is not read after
    // being overwritten; only slots move, no text.
    std::vector<int> moved(order.size());
    for (std::size_t p = 0; p < order.size(); ++p)
        moved[p] = map[static_cast<std::size_t>(order[p])];
    std::copy(moved.begin(), moved.end(), map.begin() + 1);
}

bool TextTable::sharesStorageWith(const TextTable& other) const
{
    const std::size_t shared = tilesSharedWith(other);
    // True only when every tile this table holds sits at the same position in other; a table with
    // no tiles shares nothing.
    return shared > 0 && shared == tileCount();
}

std::size_t TextTable::tileCount() const
{
    return static_cast<std::size_t>(
        std::count_if(tiles_.begin(), tiles_.end(), [](const TileRef& t) { return t.p != nullptr; }));
}

std::size_t TextTable::tilesSharedWith(const TextTable& other) const
{
    // Different shifts or tile columns make tile positions mean different cells, so nothing is
    // counted as shared.
    if (rowShift_ != other.rowShift_ || colShift_ != other.colShift_ || tileCols_ == 0 ||
        other.tileCols_ == 0)
        return 0;
    const int tileRows = static_cast<int>(tiles_.size()) / tileCols_;
    const int otherRows = static_cast<int>(other.tiles_.size()) / other.tileCols_;
    std::size_t shared = 0;
    for (int tr = 0; tr < std::min(tileRows, otherRows); ++tr)
        for (int tc = 0; tc < std::min(tileCols_, other.tileCols_); ++tc) {
            const TileRef& t = tiles_[static_cast<std::size_t>(tr) * tileCols_ + tc];
            if (t.p && t.p == other.tiles_[static_cast<std::size_t>(tr) * other.tileCols_ + tc].p)
                ++shared;
        }
    return shared;
}

bool TextTable::operator==(const TextTable& other) const
{
    if (rows_ != other.rows_ || cols_ != other.cols_)
        return false;
    // The fast path needs the same map objects (both null counts as the same) and identical tile
    // references with the same extents; anything else falls back to comparing every cell.
    if (rowMap_ == other.rowMap_ && colMap_ == other.colMap_ && tileCols_ == other.tileCols_ &&
        rowShift_ == other.rowShift_ &&
        std::equal(tiles_.begin(), tiles_.end(), other.tiles_.begin(), other.tiles_.end(),
                   [](const TileRef& a, const TileRef& b) { return a.p == b.p && a.h == b.h && a.w == b.w; }))
        return true;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c)
            if ((*this)(r, c) != other(r, c))
                return false;
    return true;
}

} // namespace tabrix
