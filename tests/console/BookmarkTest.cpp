/*
 * Tests the console's bookmark and identifier operations against the fixture's sample matrix of a
 * name row and three records. The bookmark is taken, shown and restored through a ConsoleState
 * that can outlive the Matrix it was taken from. The tests also restore loaded data after each
 * kind of load, number records and apply header menu items. Each test sets ConsoleState fields by
 * hand, as a loader or a mark would, calls the ops and then compares lines, the current cell and
 * colours.
 */
#include "OpsFixture.h"

#include "console/BookmarkOps.h"
#include "console/IdentifierOps.h"
#include "console/StructureOps.h"

#include <gtest/gtest.h>

namespace tabrix {

namespace {

namespace M = ConsoleMessages;
using Lines = std::vector<std::string>;
using Messages = std::vector<OpMessage>;

TEST(BookmarkOps, BookmarkDeleteRestoreAndRestoreAgain)
{
    Matrix m = sampleMatrix();
    ConsoleState s;
    // With nothing bookmarked, restore and show each return only their message and leave the
    // matrix as sampled.
    EXPECT_EQ(BookmarkOps::restoreBookmark(m, s).messages, Messages{M::nothingBookmarked()});
    EXPECT_EQ(BookmarkOps::showBookmark(m, s).messages, Messages{M::noBookmarkToShow()});
    EXPECT_EQ(linesOf(m), linesOf(sampleMatrix()));

    // Taking a bookmark asks for its window. The mark at row 2, field 1 then lets the structure
    // ops delete a record and add a field before a cell is edited.
    EXPECT_TRUE(BookmarkOps::takeBookmark(m, s).showBookmarkWindow);
    setMark(s, 2, 1);
    StructureOps::deleteMarkedRecord(m, s);
    StructureOps::addFieldRightOfMark(m, s);
    m.setCell(1, 1, "changed");
    // One restore undoes the delete, the added field and the edit, and puts the current cell at
    // 1,1. The second restore after a new edit shows the bookmark is still kept after use.
    BookmarkOps::restoreBookmark(m, s);
    EXPECT_EQ(linesOf(m), linesOf(sampleMatrix()));
    EXPECT_EQ(m.Row(), 1);
    EXPECT_EQ(m.Col(), 1);
    m.setCell(3, 0, "Z");
    BookmarkOps::restoreBookmark(m, s);
    EXPECT_EQ(linesOf(m), linesOf(sampleMatrix()));
}

TEST(BookmarkOps, ShowAfterGrowthLeavesTheConsoleAlone)
{
    Matrix m = sampleMatrix();
    ConsoleState s;
    BookmarkOps::takeBookmark(m, s);
    setMark(s, 3, 1);
    StructureOps::addRecordAfterMark(m, s);
    StructureOps::addRecordAfterMark(m, s);
    const Lines grown = linesOf(m);
    // Showing only opens the window: no message and no change to the grown matrix.
    const BookmarkOps::BookmarkResult shown = BookmarkOps::showBookmark(m, s);
    EXPECT_TRUE(shown.showBookmarkWindow);
    EXPECT_TRUE(shown.messages.empty());
    EXPECT_EQ(linesOf(m), grown);
    // The bookmark still holds the sample's four rows and cells, not the six rows after the two
    // added records.
    EXPECT_EQ(s.BookmarkRows, 4);
    EXPECT_EQ(s.BookmarkCells, sampleMatrix().table());
}

TEST(BookmarkOps, BookmarkSurvivesANewMatrix)
{
    ConsoleState s;
    {
        Matrix first = sampleMatrix();
        BookmarkOps::takeBookmark(first, s);
    }
    // "Home" destroyed the console; a new load brings another matrix.
    Matrix second = gridOf({"|G1", "X|x1"});
    // The counts are set as a new load would set them. The restore brings back the first matrix,
    // whose bookmark stayed in s after that matrix was destroyed.
    s.LoadedRows = 2;
    s.LoadedFields = 1;
    BookmarkOps::restoreBookmark(second, s);
    EXPECT_EQ(linesOf(second), linesOf(sampleMatrix()));
}

// What each loader leaves in the working state for a matrix of three records of two fields.
struct Load {
    const char* name;
    // Sets the state fields that loader would leave; restored is the matrix lines expected after
    // restoreMatrixData.
    void (*apply)(ConsoleState&);
    Lines restored;
};

// Only record values sit in rows 1..3, fields 1..2. Identifiers and names stay empty, so the
// expected "A" and "F1" must come from RecordIds and FieldNames.
TextTable valuesOnly()
{
    TextTable t(5, 4);
    const char* values[3][2] = {{"a1", "a2"}, {"b1", "b2"}, {"c1", "c2"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 2; ++c)
            t(r, c) = values[r - 1][c - 1];
    return t;
}

// The sample's cells sit at the top left of a larger empty table, as a copy bigger than what was
// parsed.
TextTable wholeGrid(int rows, int cols)
{
    TextTable t(rows, cols);
    const TextTable sample = sampleMatrix().table();
    for (int r = 0; r < sample.rows(); ++r)
        for (int c = 0; c < sample.cols(); ++c)
            t(r, c) = sample(r, c);
    return t;
}

TEST(BookmarkOps, RestoreMatrixDataAfterEachLoad)
{
    const std::vector<Load> loads = {
        {"database text file",
         [](ConsoleState& s) {
             s.LastLoad = LoadKind::DatabaseFile;
             s.LoadedRows = 3;
             s.LoadedFields = 2;
             s.LoadedMatrix = valuesOnly();
             s.RecordIds = {"", "A", "B", "C", ""};
             s.FieldNames = {"", "F1", "F2", ""};
         },
         {"|F1|F2", "A|a1|a2", "B|b1|b2", "C|c1|c2"}},
        {"keyboard entry (counts left from before)",
         [](ConsoleState& s) {
             s.LastLoad = LoadKind::Keyboard;
             // LoadedRows 17 and an unset LoadedFields are stale counts; the restore still yields
             // the three records.
             s.LoadedRows = 17;
             s.LoadedMatrix = valuesOnly();
             s.RecordIds = {"", "A", "B", "C", ""};
             s.FieldNames = {"", "F1", "F2", ""};
         },
         {"|F1|F2", "A|a1|a2", "B|b1|b2", "C|c1|c2"}},
        {"ASCII text file, identifiers of an earlier load still kept",
         [](ConsoleState& s) {
             s.LastLoad = LoadKind::Delimited;
             s.LoadedRows = 4;
             s.LoadedFields = 2;
             s.LoadedMatrix = wholeGrid(2001, 101);
             // "Old" and "Older" never appear in the restored lines, so this load's identifiers
             // and names come from the grid copy.
             s.RecordIds = {"", "Old", ""};
             s.FieldNames = {"", "Older", ""};
         },
         {"|F1|F2", "A|a1|a2", "B|b1|b2", "C|c1|c2"}},
        {"EXCEL-csv file, copy sized to what was parsed",
         [](ConsoleState& s) {
             s.LastLoad = LoadKind::Delimited;
             s.LoadedRows = 4;
             s.LoadedFields = 2;
             s.LoadedMatrix = wholeGrid(4, 3);
         },
         {"|F1|F2", "A|a1|a2", "B|b1|b2", "C|c1|c2"}},
        {"Access database: its field count is Cols, and it comes back at that size",
         [](ConsoleState& s) {
             // With the identifier column cleared and RecordIds holding only "[...]", the records
             // come back with empty identifiers.
             TextTable copy = wholeGrid(6, 5);
             for (int r = 1; r < 4; ++r)
                 copy(r, 0).clear(); // identifiers are not copied
             s.LastLoad = LoadKind::Access;
             s.LoadedRows = 4;
             s.LoadedFields = 3;
             s.LoadedMatrix = copy;
             s.RecordIds = {"[...]", "[...]", "[...]", "[...]", "", ""};
             s.FieldNames = {"[...]", "F1", "F2", "", ""};
         },
         {"|F1|F2", "|a1|a2", "|b1|b2", "|c1|c2"}},
    };
    for (const Load& load : loads) {
        SCOPED_TRACE(load.name);
        ConsoleState s;
        s.NewDatabase = true;
        load.apply(s);
        s.NewDatabase = false; // every load records that the matrix came from a load
        // Deleting the record at the mark, renaming field 1 and changing identifier 1 alter
        // records, names and identifiers, so each must be restored.
        Matrix m = sampleMatrix();
        setMark(s, 2, 1);
        StructureOps::deleteMarkedRecord(m, s);
        m.setCell(0, 1, "renamed");
        m.setCell(1, 0, "X");
        BookmarkOps::restoreMatrixData(m, s);
        EXPECT_EQ(linesOf(m), load.restored);
        // Stripes: odd rows cyan over every field, even rows white but for the last field.
        const int last = m.Cols() - 1;
        EXPECT_EQ(m.color(1, 1), kCyan);
        EXPECT_EQ(m.color(1, last), kCyan);
        EXPECT_EQ(m.color(2, 1), kWhite);
        EXPECT_EQ(m.color(2, last), kDefaultColor);
        EXPECT_EQ(m.color(3, last), kCyan);
        // The identifier column stays unpainted.
        EXPECT_EQ(m.color(3, 0), kDefaultColor);
    }
}

TEST(BookmarkOps, RestoreMatrixDataOfAnEmptyCreatedMatrixOnlyPaints)
{
    // A created matrix with NewDatabase set and no load counts: the restore keeps the typed cell
    // and paints nothing.
    Matrix m(25, 10);
    m.setCell(3, 3, "typed");
    ConsoleState s;
    s.NewDatabase = true;
    BookmarkOps::restoreMatrixData(m, s);
    EXPECT_EQ(m.cell(3, 3), "typed");
    EXPECT_EQ(m.color(1, 1), kDefaultColor); // no load yet: no stripes

    // Counts of an earlier, larger load paint only the cells that exist.
    s.LoadedRows = 40;
    s.LoadedFields = 12;
    s.LoadedMatrix = TextTable(42, 14);
    BookmarkOps::restoreMatrixData(m, s);
    EXPECT_EQ(m.Rows(), 25);
    EXPECT_EQ(m.cell(3, 3), "typed");
    EXPECT_EQ(m.color(24, 9), kWhite);
    EXPECT_EQ(m.color(23, 9), kCyan);
}

TEST(IdentifierOps, AutoIdNumbersTheRecordsOnYesOnly)
{
    Matrix m = sampleMatrix();
    // A No answer changes nothing. Yes numbers the three records 10, 20, 30, while a matrix of
    // only the name row has no records, so changed is false.
    IdentifierOps::autoIdRecords(m, false);
    EXPECT_EQ(linesOf(m), linesOf(sampleMatrix()));
    EXPECT_TRUE(IdentifierOps::autoIdRecords(m, true).changed);
    EXPECT_EQ(linesOf(m), (Lines{"|F1|F2", "10|a1|a2", "20|b1|b2", "30|c1|c2"}));
    Matrix none = gridOf({"|F1|F2"});
    EXPECT_FALSE(IdentifierOps::autoIdRecords(none, true).changed);
    EXPECT_EQ(linesOf(none), Lines{"|F1|F2"});
    // The question asked before numbering offers Yes and No.
    EXPECT_EQ(M::autoIdQuestion().buttons, OpMessage::Buttons::YesNo);
}

TEST(IdentifierOps, EditByRecordMarksTheCurrentCellAndHeaderItemsFixHeaders)
{
    Matrix m = sampleMatrix();
    ConsoleState s;
    // editByRecord makes the current cell 2,1 a new active mark and sets PresentRow to its row.
    m.setCurrent(2, 1);
    IdentifierOps::editByRecord(m, s);
    EXPECT_EQ(s.MarkRow, 2);
    EXPECT_EQ(s.MarkCol, 1);
    EXPECT_EQ(s.PresentRow, 2);
    EXPECT_EQ(s.MarkActive, true);
    EXPECT_EQ(s.MarkNew, true);

    // Both counts start at zero so each item shows its effect. Item 0 fixes the name row and moves
    // the current row to 1. Item 1 fixes the identifier column and paints 1,0 white. Items 2 and 3
    // leave both at zero, and 4 is no item, so it returns false.
    m.setFixedRows(0);
    m.setFixedCols(0);
    EXPECT_TRUE(IdentifierOps::applyHeaderItem(m, 0)); // "Fixed Columns ON" fixes the name row
    EXPECT_EQ(m.FixedRows(), 1);
    EXPECT_EQ(m.Row(), 1);
    EXPECT_TRUE(IdentifierOps::applyHeaderItem(m, 1)); // "Fixed Rows ON" fixes the identifiers
    EXPECT_EQ(m.FixedCols(), 1);
    EXPECT_EQ(m.color(1, 0), kWhite);
    EXPECT_TRUE(IdentifierOps::applyHeaderItem(m, 2));
    EXPECT_TRUE(IdentifierOps::applyHeaderItem(m, 3));
    EXPECT_EQ(m.FixedRows(), 0);
    EXPECT_EQ(m.FixedCols(), 0);
    EXPECT_FALSE(IdentifierOps::applyHeaderItem(m, 4));
}

} // namespace

} // namespace tabrix
