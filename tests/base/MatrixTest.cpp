/*
 * Tests Matrix, a grid of text cells with a current cell, colours per cell and a changed flag.
 * Cells outside the grid throw OutOfRange; resizing keeps the rectangle both sizes share and
 * empties the rest; inserting and removing rows and columns carry texts and colours with them. A
 * grid never drops below one row and one column, and only edits of text or size set Changed.
 */
#include "base/Matrix.h"

#include <gtest/gtest.h>

namespace tabrix {

namespace {

// Each cell holds its own "row,col", so after a move the text shows where the cell came from.
Matrix numbered(int rows, int cols)
{
    Matrix m(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            m.setCell(r, c, std::to_string(r) + "," + std::to_string(c));
    return m;
}

TEST(Matrix, ResizeKeepsTheCommonRectangleAndEmptiesNewCells)
{
    struct Case {
        int rows, cols;
    };
    // Each target shrinks or grows rows and columns in turn; with 6x3, rows 4 and 5 come out empty
    // and the old columns 3 and 4 are gone.
    for (Case to : {Case{2, 2}, Case{6, 3}, Case{3, 7}, Case{1, 1}, Case{8, 8}}) {
        Matrix m = numbered(4, 5);
        m.resize(to.rows, to.cols);
        ASSERT_EQ(m.Rows(), to.rows);
        ASSERT_EQ(m.Cols(), to.cols);
        for (int r = 0; r < to.rows; ++r)
            for (int c = 0; c < to.cols; ++c) {
                const std::string expected =
                    (r < 4 && c < 5) ? std::to_string(r) + "," + std::to_string(c) : "";
                EXPECT_EQ(m.cell(r, c), expected) << to.rows << "x" << to.cols << " at " << r << "," << c;
            }
    }
}

TEST(Matrix, ShrinkThenGrowDropsTheCellsOutside)
{
    Matrix m = numbered(3, 3);
    // Shrinking to 2 rows drops row 2; growing back gives an empty row, not the old cells.
    m.setRows(2);
    m.setRows(3);
    EXPECT_EQ(m.cell(2, 2), "");
    EXPECT_EQ(m.cell(1, 2), "1,2");
}

TEST(Matrix, OutOfRangeCurrentCellThrows)
{
    Matrix m(3, 4);
    // With 3 rows and 4 columns the valid indexes are 0 to 2 and 0 to 3, so 3, 4 and -1 all throw.
    EXPECT_THROW(m.setRow(3), OutOfRange);
    EXPECT_THROW(m.setCol(4), OutOfRange);
    EXPECT_THROW(m.setRow(-1), OutOfRange);
    EXPECT_THROW(m.cell(0, 4), OutOfRange);
    EXPECT_THROW(m.setCell(3, 0, "x"), OutOfRange);
    // (2,3) is the last cell in range and is accepted.
    EXPECT_NO_THROW(m.setCurrent(2, 3));
}

TEST(Matrix, CurrentCellReadsAndWritesText)
{
    Matrix m(3, 3);
    m.setRow(2);
    m.setCol(1);
    m.setText("abc");
    EXPECT_EQ(m.cell(2, 1), "abc");
    EXPECT_EQ(m.Text(), "abc");
}

TEST(Matrix, ShrinkingMovesTheCurrentCellInside)
{
    Matrix m(5, 5);
    m.setCurrent(4, 4);
    // The current cell at (4,4) moves to (1,2), the last row and column of the 2x3 grid.
    m.resize(2, 3);
    EXPECT_EQ(m.Row(), 1);
    EXPECT_EQ(m.Col(), 2);
}

TEST(Matrix, ColoursSurviveResizeAndTravelWithInsertedRowsAndColumns)
{
    Matrix m(3, 3);
    m.setColor(1, 1, kRed);
    m.setColor(2, 2, kGreen);
    m.resize(4, 4);
    EXPECT_EQ(m.color(1, 1), kRed);
    EXPECT_EQ(m.color(2, 2), kGreen);
    EXPECT_EQ(m.color(3, 3), kDefaultColor);

    // Inserting at row 0 and column 0 moves every colour one down and one right: (1,1) becomes
    // (2,2).
    m.insertRow(0);
    m.insertCol(0);
    EXPECT_EQ(m.color(2, 2), kRed);
    EXPECT_EQ(m.color(3, 3), kGreen);
    m.removeRow(0);
    m.removeCol(0);
    EXPECT_EQ(m.color(1, 1), kRed);
    // Shrinking to 2x2 still holds (1,1), so its colour stays.
    m.resize(2, 2);
    EXPECT_EQ(m.color(1, 1), kRed);
}

TEST(Matrix, InsertAndRemoveMoveCellsWithTheirRecords)
{
    Matrix m = numbered(3, 3);
    // Row 1 comes in empty and the old row 1 moves to row 2.
    m.insertRow(1);
    EXPECT_EQ(m.Rows(), 4);
    EXPECT_EQ(m.cell(1, 0), "");
    EXPECT_EQ(m.cell(2, 0), "1,0");
    // Column 3 is one past the last, so the new column is appended; (3,2) holds the old row 2's
    // "2,2".
    m.insertCol(3);
    EXPECT_EQ(m.Cols(), 4);
    EXPECT_EQ(m.cell(3, 2), "2,2");
    EXPECT_EQ(m.cell(3, 3), "");
    // Removing column 0 moves every column left: (3,0) now holds "2,1".
    m.removeCol(0);
    EXPECT_EQ(m.cell(3, 0), "2,1");
    // Row 3 held the old row 2, so after it goes row 2 holds the old row 1: (2,1) is "1,2".
    m.removeRow(3);
    EXPECT_EQ(m.Rows(), 3);
    EXPECT_EQ(m.cell(2, 1), "1,2");
}

TEST(Matrix, TheLastRowOrColumnCannotBeRemoved)
{
    Matrix m(1, 1);
    // A 1x1 grid cannot lose its only row or column, and no resize may go to zero rows.
    EXPECT_THROW(m.removeRow(0), OutOfRange);
    EXPECT_THROW(m.removeCol(0), OutOfRange);
    EXPECT_THROW(m.resize(0, 3), OutOfRange);
}

} // namespace

// Every change of cells or size marks the matrix as changed; colours, the cursor and the fixed
// settings are not data and leave it alone.
TEST(Matrix, ChangedFollowsEditsNotLooks)
{
    struct Case {
        const char* name;
        void (*op)(Matrix&);
        bool changed;
    };
    const Case cases[] = {
        {"set a cell", [](Matrix& m) { m.setCell(1, 1, "x"); }, true},
        {"same text again", [](Matrix& m) { m.setCell(1, 1, m.cell(1, 1)); }, false},
        {"text of the current cell", [](Matrix& m) { m.setText("y"); }, true},
        {"resize", [](Matrix& m) { m.resize(4, 4); }, true},
        {"same size", [](Matrix& m) { m.resize(m.Rows(), m.Cols()); }, false},
        {"insert row", [](Matrix& m) { m.insertRow(1); }, true},
        {"remove column", [](Matrix& m) { m.removeCol(1); }, true},
        {"clear", [](Matrix& m) { m.clear(); }, true},
        {"assign", [](Matrix& m) { m.assign(TextTable(2, 2)); }, true},
        {"colour", [](Matrix& m) { m.setColor(1, 1, kRed); }, false},
        {"current cell", [](Matrix& m) { m.setCurrent(2, 2); }, false},
        {"fixed settings", [](Matrix& m) { m.setFixedRows(0); }, false},
    };
    // Each case starts from a fresh 3x3 grid, so only its own operation sets the flag.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix m(3, 3);
        EXPECT_FALSE(m.Changed());
        c.op(m);
        // Writing the same text again or resizing to the same size does not count as a change.
        EXPECT_EQ(m.Changed(), c.changed);
        // Clearing the flag by hand brings it back to false whatever the operation did.
        m.setChanged(false);
        EXPECT_FALSE(m.Changed());
    }
}

} // namespace tabrix
