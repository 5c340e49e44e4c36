/*
 * Drives ClipboardOps directly on a Matrix and a ConsoleState, without a window. Record and field
 * stores (RowClip, ColumnClip) are filled by copy or cut at the mark and written back by paste at
 * the mark. A rectangular selection is taken by mouseDown then mouseUp, then copied into
 * SelectionClip, cut, pasted at the mark, or unselected. The stores and selection flags live in
 * the state, so what one call leaves is what the next call reads; each operation returns an
 * OpResult with its messages and a changed flag. From the expectations, sampleMatrix has a name
 * row "|F1|F2" and records A, B and C.
 */
#include "OpsFixture.h"

#include "console/ClipboardOps.h"

#include <gtest/gtest.h>

namespace tabrix {

namespace {

namespace M = ConsoleMessages;
using Lines = std::vector<std::string>;
using Messages = std::vector<OpMessage>;

// Copying at mark (1,2) takes all of row 1, identifier included, whatever the marked column.
// Pasting at mark (3,1) overwrites row 3, so C is replaced by A and the row count stays four.
TEST(ClipboardOps, CopyAndPasteMarkedRecordDuplicatesItWithItsIdentifier)
{
    Matrix m = sampleMatrix();
    ConsoleState s;
    setMark(s, 1, 2);
    ClipboardOps::copyMarkedRecord(m, s);
    setMark(s, 3, 1);
    EXPECT_TRUE(ClipboardOps::pasteMarkedRecord(m, s).messages.empty());
    EXPECT_EQ(linesOf(m), (Lines{"|F1|F2", "A|a1|a2", "B|b1|b2", "A|a1|a2"}));
}

// The cut removes row 2 and moves the current row to 0. The mark stays at row 2, which now holds
// C, so the paste writes B over C and C is gone.
TEST(ClipboardOps, CutRecordAndPasteItBackOverwritesTheMarkedRow)
{
    Matrix m = sampleMatrix();
    ConsoleState s;
    setMark(s, 2, 1);
    ClipboardOps::cutMarkedRecord(m, s);
    EXPECT_EQ(linesOf(m), (Lines{"|F1|F2", "A|a1|a2", "C|c1|c2"}));
    EXPECT_EQ(m.Row(), 0);
    ClipboardOps::pasteMarkedRecord(m, s);
    EXPECT_EQ(linesOf(m), (Lines{"|F1|F2", "A|a1|a2", "B|b1|b2"}));
}

// The field store holds column 1 from before the cut: F1, a1, b1, c1. After the record cut three
// rows remain, so pasting into column 2 writes only F1, a1 and b1. A record cut therefore leaves
// the field store alone.
TEST(ClipboardOps, FieldStoreSurvivesARecordCut)
{
    Matrix m = sampleMatrix();
    ConsoleState s;
    setMark(s, 1, 1);
    ClipboardOps::copyMarkedField(m, s);
    ClipboardOps::cutMarkedRecord(m, s);
    setMark(s, 1, 2);
    ClipboardOps::pasteMarkedField(m, s);
    // Three rows left; the field pastes as it was copied, its first three entries.
    EXPECT_EQ(linesOf(m), (Lines{"|F1|F1", "B|b1|a1", "C|c1|b1"}));
}

// The stores are pre-filled so that any refused call that still wrote to them would show in the
// last checks.
TEST(ClipboardOps, RefusedOperationsLeaveTheStores)
{
    Matrix m = sampleMatrix();
    ConsoleState s;
    s.RowClip = {"r0", "r1"};
    s.ColumnClip = {"c0", "c1"};
    // No mark.
    EXPECT_EQ(ClipboardOps::cutMarkedRecord(m, s).messages, Messages{M::markNotSet()});
    EXPECT_EQ(ClipboardOps::copyMarkedField(m, s).messages, Messages{M::markNotSet()});
    EXPECT_EQ(ClipboardOps::cutMarkedField(m, s).messages, Messages{M::markNotSet()});
    // The only record or field.
    Matrix one = gridOf({"|F1", "A|a1"});
    setMark(s, 1, 1);
    EXPECT_EQ(ClipboardOps::cutMarkedRecord(one, s).messages, Messages{M::cannotDeleteLastRow()});
    EXPECT_EQ(ClipboardOps::cutMarkedField(one, s).messages, Messages{M::cannotDeleteLastColumn()});
    EXPECT_EQ(linesOf(one), (Lines{"|F1", "A|a1"}));
    EXPECT_EQ(s.RowClip, (NameArray{"r0", "r1"}));
    EXPECT_EQ(s.ColumnClip, (NameArray{"c0", "c1"}));
    EXPECT_EQ(linesOf(m), linesOf(sampleMatrix()));
}

// RowClip holds two entries, so only columns 0 and 1 of row 2 are written and b2 stays. ColumnClip
// holds one entry, so only the name cell of column 2 becomes "G".
TEST(ClipboardOps, ShortStoresPasteWhatTheyHold)
{
    Matrix m = sampleMatrix();
    ConsoleState s;
    s.RowClip = {"X", "x1"};
    s.ColumnClip = {"G"};
    setMark(s, 2, 2);
    ClipboardOps::pasteMarkedRecord(m, s);
    ClipboardOps::pasteMarkedField(m, s);
    EXPECT_EQ(linesOf(m), (Lines{"|F1|G", "A|a1|a2", "X|x1|b2", "C|c1|c2"}));
    // A store never filled pastes nothing.
    ConsoleState empty;
    setMark(empty, 1, 1);
    EXPECT_FALSE(ClipboardOps::pasteMarkedRecord(m, empty).changed);
}

// Each cell holds its row digit then its column digit, such as "23" at (2,3), so a pasted cell
// shows where it was copied from. This holds for grids of up to ten rows and columns.
Matrix numbered(int rows, int cols)
{
    Matrix m(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            m.setCell(r, c, std::to_string(r) + std::to_string(c));
    return m;
}

// Scans every cell for kRed, the colour a painted selection leaves.
bool anyRed(const Matrix& m)
{
    for (int r = 0; r < m.Rows(); ++r)
        for (int c = 0; c < m.Cols(); ++c)
            if (m.color(r, c) == kRed)
                return true;
    return false;
}

// mouseUp returns whether a selection was taken; releasing on the press cell takes none. The
// upward drag from (5,5) to (2,2) is taken and sets SelHeld but paints nothing. While it is held
// the next press sets no anchor, so that drag returns false. Only after unselectSelection does a
// downward drag paint exactly rows 1–2 by columns 1–3.
TEST(ClipboardOps, DragPaintsDownwardsAndAnUpwardDragBlocksUntilUnselect)
{
    Matrix m = numbered(8, 8);
    ConsoleState s;
    ClipboardOps::mouseDown(s, 5, 5);
    EXPECT_FALSE(ClipboardOps::mouseUp(m, s, 5, 5)); // a plain click selects nothing
    EXPECT_TRUE(ClipboardOps::mouseUp(m, s, 2, 2));
    EXPECT_FALSE(anyRed(m));
    EXPECT_TRUE(s.SelHeld);
    ClipboardOps::mouseDown(s, 1, 1); // anchor not taken while the selection is shown
    EXPECT_FALSE(ClipboardOps::mouseUp(m, s, 3, 3));
    EXPECT_FALSE(anyRed(m));

    ClipboardOps::unselectSelection(m, s);
    ClipboardOps::mouseDown(s, 1, 1);
    EXPECT_TRUE(ClipboardOps::mouseUp(m, s, 2, 3));
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(m.color(r, c) == kRed, r >= 1 && r <= 2 && c >= 1 && c <= 3) << r << "," << c;
}

// Copying rows 1–3 by columns 1–2 keeps SelHeld and clears SelShown. Pasting at mark (4,2) fits
// two rows in a six-row grid: (4,2)="11", (4,3)="12", (5,2)="21", (5,3)="22". It then stops and
// reports copyOutsideGrid, keeping what it wrote.
TEST(ClipboardOps, PasteNearTheLastRowStopsAfterTheRowsThatFit)
{
    Matrix m = numbered(6, 4);
    ConsoleState s;
    ClipboardOps::mouseDown(s, 1, 1);
    ClipboardOps::mouseUp(m, s, 3, 2);
    ClipboardOps::copySelection(m, s);
    EXPECT_TRUE(s.SelHeld);
    EXPECT_EQ(s.SelShown, false);
    setMark(s, 4, 2);
    const OpResult result = ClipboardOps::pasteSelection(m, s);
    EXPECT_EQ(result.messages, Messages{M::copyOutsideGrid()});
    EXPECT_EQ(linesOf(m), (Lines{"00|01|02|03", "10|11|12|13", "20|21|22|23", "30|31|32|33", "40|41|11|12",
                                 "50|51|21|22"}));
    // Without a mark the selection lands at (0, 0).
    ConsoleState noMark = s;
    noMark.MarkRow.reset();
    noMark.MarkCol.reset();
    EXPECT_TRUE(ClipboardOps::pasteSelection(m, noMark).messages.empty());
    EXPECT_EQ(m.cell(0, 0), "11");
    EXPECT_EQ(m.cell(2, 1), "32");
}

// The cut empties only the selected cells and leaves them red. Only unselectSelection paints them
// white and drops SelHeld.
TEST(ClipboardOps, CutSelectionEmptiesButKeepsTheRedUntilUnselect)
{
    Matrix m = numbered(4, 4);
    ConsoleState s;
    ClipboardOps::mouseDown(s, 1, 1);
    ClipboardOps::mouseUp(m, s, 2, 2);
    ClipboardOps::cutSelection(m, s);
    EXPECT_EQ(m.cell(1, 1), "");
    EXPECT_EQ(m.cell(2, 2), "");
    EXPECT_EQ(m.cell(2, 3), "23");
    EXPECT_EQ(m.color(2, 2), kRed);
    ClipboardOps::unselectSelection(m, s);
    EXPECT_EQ(m.color(2, 2), kWhite);
    EXPECT_FALSE(s.SelHeld);

    // A new drag without a new copy pastes the stored entries at the new rectangle's places.
    ClipboardOps::mouseDown(s, 2, 2);
    ClipboardOps::mouseUp(m, s, 3, 3);
    setMark(s, 0, 0);
    EXPECT_TRUE(ClipboardOps::pasteSelection(m, s).messages.empty());
    EXPECT_EQ(linesOf(m)[0], "22||02|03"); // entries (2, 3), (3, 2), (3, 3) were never stored
    EXPECT_EQ(linesOf(m)[1], "|||13");     // (1, 2) was cut
}

// The selection (3,3)–(5,5) lies partly outside the 4×4 grid, so copySelection leaves the preset
// 1×1 SelectionClip and SelShown as they were.
TEST(ClipboardOps, SelectionLeftOutsideAShrunkenGridIsNotCopied)
{
    Matrix m = numbered(6, 6);
    ConsoleState s;
    ClipboardOps::mouseDown(s, 3, 3);
    ClipboardOps::mouseUp(m, s, 5, 5);
    m.resize(4, 4);
    s.SelectionClip = TextTable(1, 1);
    ClipboardOps::copySelection(m, s);
    EXPECT_EQ(s.SelectionClip.rows(), 1);
    EXPECT_EQ(s.SelShown, true);
    ClipboardOps::unselectSelection(m, s); // paints the part that exists
    EXPECT_EQ(m.color(3, 3), kWhite);
    EXPECT_FALSE(s.SelHeld);
}

} // namespace

} // namespace tabrix
