/*
 * Tests the console's structure operations and mark operations on small matrices, through a
 * `ConsoleState` that carries the mark. The table test builds each matrix from `sampleMatrix()` or
 * from given lines, where cells are split by '|', row 0 holds field names and column 0 holds
 * record identifiers. For each case it sets the mark if one is given, runs the operation once, and
 * compares the rendered lines and the reported messages. The scenario tests chain several calls:
 * `setMark`, arming plus `gridClicked`, deletion and compacting. They follow where the mark lands,
 * which cell stays red and which messages come back.
 */
#include "OpsFixture.h"

#include "console/MarkOps.h"
#include "console/StructureOps.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace tabrix {

namespace {

namespace M = ConsoleMessages;
using Op = std::function<OpResult(Matrix&, ConsoleState&)>;

// A mark position handed to `setMark`; a case without one runs with the state's default, unmarked
// mark.
struct Mark {
    int row, col;
};

// An empty `start` means the 4 x 3 sample matrix ("|F1|F2", "A|a1|a2", "B|b1|b2", "C|c1|c2"). An
// empty `messages` means the operation must report nothing.
struct Case {
    const char* name;
    Op op;
    std::optional<Mark> mark;
    std::vector<std::string> expected;
    std::vector<OpMessage> messages = {};
    std::vector<std::string> start = {};
};

TEST(StructureOps, TableOfMarkAndStructureCases)
{
    using namespace StructureOps;
    // Inserting next to a mark fills the new record or field with "0". Without a mark it appends
    // at the end, where records and right-hand fields come out empty and left-hand fields come out
    // as zeros. For example, Mark{2, 1} with addRecordBeforeMark puts the zero row at index 2 and
    // pushes B down. A mark on row 4 or column 3 lies outside the 4 x 3 sample and counts as no
    // mark.
    const std::vector<Case> cases = {
        {"record after mark",
         addRecordAfterMark,
         Mark{2, 1},
         {"|F1|F2", "A|a1|a2", "B|b1|b2", "0|0|0", "C|c1|c2"}},
        {"record after the last record",
         addRecordAfterMark,
         Mark{3, 2},
         {"|F1|F2", "A|a1|a2", "B|b1|b2", "C|c1|c2", "0|0|0"}},
        {"record after, no mark",
         addRecordAfterMark,
         std::nullopt,
         {"|F1|F2", "A|a1|a2", "B|b1|b2", "C|c1|c2", "||"},
         {M::noRowMarked()}},
        {"record before mark",
         addRecordBeforeMark,
         Mark{2, 1},
         {"|F1|F2", "A|a1|a2", "0|0|0", "B|b1|b2", "C|c1|c2"}},
        {"record before a mark on row 0",
         addRecordBeforeMark,
         Mark{0, 2},
         {"|F1|F2", "0|0|0", "A|a1|a2", "B|b1|b2", "C|c1|c2"}},
        {"record before, no mark",
         addRecordBeforeMark,
         std::nullopt,
         {"|F1|F2", "A|a1|a2", "B|b1|b2", "C|c1|c2", "||"},
         {M::noRowMarked()}},
        {"field left of mark",
         addFieldLeftOfMark,
         Mark{1, 2},
         {"|F1|0|F2", "A|a1|0|a2", "B|b1|0|b2", "C|c1|0|c2"}},
        {"field left, no mark: a field of zeros at the end",
         addFieldLeftOfMark,
         std::nullopt,
         {"|F1|F2|0", "A|a1|a2|0", "B|b1|b2|0", "C|c1|c2|0"},
         {M::noColumnMarked()}},
        {"field right of a mark on the identifiers",
         addFieldRightOfMark,
         Mark{3, 0},
         {"|0|F1|F2", "A|0|a1|a2", "B|0|b1|b2", "C|0|c1|c2"}},
        {"field right, no mark: an empty field at the end",
         addFieldRightOfMark,
         std::nullopt,
         {"|F1|F2|", "A|a1|a2|", "B|b1|b2|", "C|c1|c2|"},
         {M::noColumnMarked()}},
        {"delete marked record", deleteMarkedRecord, Mark{1, 1}, {"|F1|F2", "B|b1|b2", "C|c1|c2"}},
        {"delete the field-name row", deleteMarkedRecord, Mark{0, 1}, {"A|a1|a2", "B|b1|b2", "C|c1|c2"}},
        {"delete record, no mark",
         deleteMarkedRecord,
         std::nullopt,
         {"|F1|F2", "A|a1|a2", "B|b1|b2", "C|c1|c2"},
         {M::noRowMarked()}},
        {"delete record, mark outside the grid",
         deleteMarkedRecord,
         Mark{4, 1},
         {"|F1|F2", "A|a1|a2", "B|b1|b2", "C|c1|c2"},
         {M::noRowMarked()}},
        {"delete marked field", deleteMarkedField, Mark{2, 1}, {"|F2", "A|a2", "B|b2", "C|c2"}},
        {"delete field, no mark",
         deleteMarkedField,
         std::nullopt,
         {"|F1|F2", "A|a1|a2", "B|b1|b2", "C|c1|c2"},
         {M::noColumnMarked()}},
        {"delete field, mark outside the grid",
         deleteMarkedField,
         Mark{1, 3},
         {"|F1|F2", "A|a1|a2", "B|b1|b2", "C|c1|c2"},
         {M::noColumnMarked()}},
        {"delete the only record",
         deleteMarkedRecord,
         Mark{1, 1},
         {"|F1|F2", "A|a1|a2"},
         {M::cannotDeleteLastRow()},
         {"|F1|F2", "A|a1|a2"}},
        {"delete the only field",
         deleteMarkedField,
         Mark{1, 1},
         {"|F1", "A|a1", "B|b1"},
         {M::cannotDeleteLastColumn()},
         {"|F1", "A|a1", "B|b1"}},
        {"clear marked row, identifier included",
         clearMarkedRow,
         Mark{2, 2},
         {"|F1|F2", "A|a1|a2", "||", "C|c1|c2"}},
        {"clear row, no mark",
         clearMarkedRow,
         std::nullopt,
         {"|F1|F2", "A|a1|a2", "B|b1|b2", "C|c1|c2"},
         {M::markNotSet()}},
        {"clear marked column, name included",
         clearMarkedColumn,
         Mark{3, 1},
         {"||F2", "A||a2", "B||b2", "C||c2"}},
        {"clear column, no mark",
         clearMarkedColumn,
         std::nullopt,
         {"|F1|F2", "A|a1|a2", "B|b1|b2", "C|c1|c2"},
         {M::markNotSet()}},
        {"clear the matrix",
         [](Matrix& m, ConsoleState&) { return clearMatrix(m); },
         std::nullopt,
         {"||", "||", "||", "||"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A fresh matrix and state for every case, so no case sees another's edits or paint.
        Matrix m = k.start.empty() ? sampleMatrix() : gridOf(k.start);
        ConsoleState s;
        if (k.mark)
            setMark(s, k.mark->row, k.mark->col);
        // The operation runs exactly once, and both its grid and its messages are checked, even
        // for the cases that must leave the grid alone.
        const OpResult result = k.op(m, s);
        EXPECT_EQ(linesOf(m), k.expected);
        EXPECT_EQ(result.messages, k.messages);
        // The mark is a position: no operation of the table moves it.
        if (k.mark) {
            EXPECT_EQ(s.MarkRow, k.mark->row);
            EXPECT_EQ(s.MarkCol, k.mark->col);
        }
    }
}

// The flag is rewritten by each check: true after a check with no mark, false after a check that
// finds one.
TEST(StructureOps, MarkCheckReportsThroughNoMarkReported)
{
    Matrix m = sampleMatrix();
    ConsoleState s;
    StructureOps::clearMarkedRow(m, s);
    EXPECT_EQ(s.NoMarkReported, true);
    setMark(s, 1, 1);
    StructureOps::clearMarkedRow(m, s);
    EXPECT_EQ(s.NoMarkReported, false);
}

TEST(StructureOps, PaintStaysOnItsPositionWhileRecordsMove)
{
    Matrix m = sampleMatrix();
    ConsoleState s;
    // `setMark` marks the current cell (2, 1) and paints it red.
    m.setCurrent(2, 1);
    MarkOps::setMark(m, s);
    // The new record goes in at row 2, and B moves to row 3 without taking the red paint with it.
    StructureOps::addRecordBeforeMark(m, s);
    // The mark (2, 1) now names the new record and is still the red cell.
    EXPECT_EQ(m.cell(2, 1), "0");
    EXPECT_EQ(m.color(2, 1), kRed);
    EXPECT_EQ(m.color(3, 1), kDefaultColor);
    // Deleting field 1 shifts the old column 2 into column 1, yet (2, 1) is still red.
    StructureOps::deleteMarkedField(m, s);
    EXPECT_EQ(m.color(2, 1), kRed);
    EXPECT_EQ(m.Row(), 1);
    EXPECT_EQ(m.Col(), 1);
}

TEST(StructureOps, CompactRemovesEveryEmptyRowAndColumnInOneGo)
{
    // Column 0 (identifiers and corner) is empty, as are columns 2 and 4 and rows 2, 4 and 5.
    Matrix m = gridOf({"|F1||F3|", "|a1||a3|", "||||", "|c1|||", "||||", "||||", "||||x"});
    ConsoleState s;
    setMark(s, 1, 1);
    const OpResult result = StructureOps::compactMatrix(m, s);
    EXPECT_TRUE(result.messages.empty());
    // Field 1 moves into column 0; the last row keeps column 4 alive.
    EXPECT_EQ(linesOf(m), (std::vector<std::string>{"F1|F3|", "a1|a3|", "c1||", "||x"}));
    EXPECT_EQ(s.MarkActive, false);

    // Nothing empty: nothing changes, the mark stays active.
    ConsoleState t;
    setMark(t, 1, 1);
    Matrix full = sampleMatrix();
    // Filling the corner makes column 0 non-empty, so the sample has no empty line and `changed`
    // stays false.
    full.setCell(0, 0, "id");
    EXPECT_FALSE(StructureOps::compactMatrix(full, t).changed);
    EXPECT_EQ(t.MarkActive, true);
}

TEST(StructureOps, CompactKeepsOneRecordAndOneFieldOfAnEmptyMatrix)
{
    // A 25 x 10 matrix with every cell empty.
    Matrix m(25, 10);
    ConsoleState s;
    const OpResult result = StructureOps::compactMatrix(m, s);
    // Compacting stops at 2 x 2, one name row and column plus one record and one field, and
    // reports the refused column before the refused row.
    EXPECT_EQ(m.Rows(), 2);
    EXPECT_EQ(m.Cols(), 2);
    EXPECT_EQ(result.messages,
              (std::vector<OpMessage>{M::cannotDeleteLastColumn(), M::cannotDeleteLastRow()}));
}

TEST(MarkOps, SetMarkTwiceMovesTheMarkAndKeepsTheFirstPaint)
{
    Matrix m = sampleMatrix();
    ConsoleState s;
    m.setCurrent(2, 2);
    EXPECT_TRUE(MarkOps::setMark(m, s).messages.empty());
    EXPECT_EQ(m.Row(), 1);
    EXPECT_EQ(m.Col(), 1);
    m.setCurrent(3, 1);
    // The second call reports that a mark is already selected, but it still moves the mark to (3,
    // 1). The first red cell (2, 2) is left painted.
    EXPECT_EQ(MarkOps::setMark(m, s).messages, std::vector<OpMessage>{M::markAlreadySelected()});
    EXPECT_EQ(s.MarkRow, 3);
    EXPECT_EQ(s.MarkCol, 1);
    EXPECT_EQ(m.color(2, 2), kRed);
    EXPECT_EQ(m.color(3, 1), kRed);
}

TEST(MarkOps, ArmedClickPlacesTheMarkAndAPlainClickDoesNot)
{
    Matrix m = sampleMatrix();
    ConsoleState s;
    // With no mark and no arming, a click places nothing and returns false.
    EXPECT_FALSE(MarkOps::gridClicked(m, s, 2, 2)); // no mark, not armed
    MarkOps::armMark(s);
    EXPECT_TRUE(MarkOps::gridClicked(m, s, 0, 2));
    EXPECT_EQ(s.MarkRow, 0);
    EXPECT_EQ(s.MarkCol, 2);
    EXPECT_EQ(m.color(0, 2), kRed);
    // Placing the mark by click leaves no fixed rows or columns and puts the current row on row 0.
    EXPECT_EQ(m.FixedRows(), 0);
    EXPECT_EQ(m.FixedCols(), 0);
    EXPECT_EQ(m.Row(), 0);
    // Placed by click: a plain click leaves it, and Show Mark on row 0 says it is not active...
    EXPECT_FALSE(MarkOps::gridClicked(m, s, 3, 1));
    EXPECT_EQ(s.MarkRow, 0);
    EXPECT_EQ(MarkOps::showMark(m, s).messages, std::vector<OpMessage>{M::markNotActive()});
    // ...while the operations treat it as set.
    EXPECT_TRUE(StructureOps::clearMarkedColumn(m, s).messages.empty());
    EXPECT_EQ(m.cell(0, 2), "");
    // Arming again moves it; the previous mark cell is unpainted.
    MarkOps::armMark(s);
    EXPECT_TRUE(MarkOps::gridClicked(m, s, 3, 1));
    // The old mark cell goes back to white, not to the default colour.
    EXPECT_EQ(m.color(0, 2), kWhite);
    EXPECT_EQ(m.color(3, 1), kRed);
}

TEST(MarkOps, SetMarkThenClickMovesTheMarkOnce)
{
    Matrix m = sampleMatrix();
    ConsoleState s;
    m.setCurrent(1, 1);
    MarkOps::setMark(m, s);
    // After `setMark`, one click moves the mark, and the next click does not.
    EXPECT_TRUE(MarkOps::gridClicked(m, s, 2, 2));
    EXPECT_EQ(s.MarkRow, 2);
    EXPECT_EQ(m.color(2, 2), kRed);
    EXPECT_FALSE(MarkOps::gridClicked(m, s, 3, 2));
    EXPECT_EQ(s.MarkRow, 2);
}

TEST(MarkOps, RemoveMarkAfterTheMarkedLastRecordWasDeleted)
{
    Matrix m = sampleMatrix();
    ConsoleState s;
    m.setCurrent(3, 1);
    MarkOps::setMark(m, s);
    // The mark was on (3, 1), the last record, so deleting it leaves 3 rows with the mark below
    // them.
    StructureOps::deleteMarkedRecord(m, s);
    ASSERT_EQ(m.Rows(), 3);
    // The mark now lies below the grid: it counts as no mark, and removing it ends nothing.
    EXPECT_EQ(StructureOps::clearMarkedRow(m, s).messages, std::vector<OpMessage>{M::markNotSet()});
    EXPECT_TRUE(MarkOps::showMark(m, s).messages.empty());
    MarkOps::removeMark(m, s);
    // `removeMark` resets the row to 0 and turns the mark off, and the grid stays unchanged.
    EXPECT_EQ(s.MarkRow, 0);
    EXPECT_EQ(s.MarkActive, false);
    EXPECT_EQ(linesOf(m), (std::vector<std::string>{"|F1|F2", "A|a1|a2", "B|b1|b2"}));
    EXPECT_EQ(m.Row(), 0);
}

TEST(MarkOps, ClickOnASmallerMatrixUnpaintsOnlyCellsThatExist)
{
    Matrix m = sampleMatrix();
    ConsoleState s;
    MarkOps::armMark(s);
    MarkOps::gridClicked(m, s, 3, 2);
    // The old mark cell (3, 2) no longer exists after shrinking to 2 x 2.
    m.resize(2, 2);
    MarkOps::armMark(s);
    EXPECT_TRUE(MarkOps::gridClicked(m, s, 0, 0));
    // The unpaint lands on (1, 1), the old position clamped into the smaller grid.
    EXPECT_EQ(m.color(1, 1), kWhite); // the clamped former mark cell
    EXPECT_EQ(m.color(0, 0), kRed);
}

} // namespace

} // namespace tabrix
