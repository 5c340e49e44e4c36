#pragma once

#include "base/BgrColor.h"
#include "base/TextTable.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tabrix {

// One step the matrix took, with what it needs to be taken back and taken again: the old and
// new text of one cell, the cells of a row or column that went, the table a clear or a
// replacement dropped. Nothing of the cells that stayed as they were is kept.
struct MatrixChange {
    enum class Kind {
        Cell,        // (row, col): before -> after
        Color,       // (row, col): colorBefore -> colorAfter
        InsertRow,   // an empty row before `row`
        RemoveRow,   // row `row` went; `line` and `lineColors` held it
        InsertCol,   // an empty column before `col`
        RemoveCol,   // column `col` went
        Resize,      // rows x cols -> newRows x newCols; `table`/`colors` hold the cells a shrink cut
        Clear,       // every text emptied; `table` holds them
        ResetColors, // every colour back to the default; `colors` holds them
        Replace,     // every cell replaced at once; `table`/`colors` before, `newTable` after
        Reorder,     // rows 1 .. order.size() rearranged: row p + 1 took the texts of row order[p]
    };
    Kind kind = Kind::Cell;
    int row = 0;
    int col = 0;
    std::string before;
    std::string after;
    BgrColor colorBefore = kDefaultColor;
    BgrColor colorAfter = kDefaultColor;
    std::vector<std::string> line;
    std::vector<BgrColor> lineColors;
    int rows = 0;
    int cols = 0;
    int newRows = 0;
    int newCols = 0;
    TextTable table;
    TextTable newTable;
    std::vector<BgrColor> colors;
    std::vector<int> order;

    // Bytes of its own this change keeps (tables shared with a matrix or a copy are not counted).
    std::size_t cost() const;
};

// Told about every change of a matrix's cells, colours or size while it is attached.
class MatrixRecorder {
public:
    virtual ~MatrixRecorder() = default;
    virtual void record(MatrixChange change) = 0;
};

} // namespace tabrix
