/*
 * Tests that build a DocumentLoad with prepareDatabaseLoad, prepareDelimitedLoad or
 * prepareAccessLoad and commit it with ConsoleDocument::load. They then check what the load leaves
 * in the working state: the counts, the as-loaded copy, the name lists and the clipboard sizes.
 * Further tests check that a database load shares one cell store among the grid, the copy and the
 * names, and that a load clears the undo history. The last two check that a Progress which returns
 * false cancels saves and reads. Each test makes its own document and temporary directory, so no
 * test depends on another.
 */
#include "files/LoadPlan.h"
#include "core/ConsoleDocument.h"
#include "files/DatabaseFile.h"
#include "files/DelimitedImport.h"
#include "tests/files/FileTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <functional>

#include <string>
#include <vector>

namespace tabrix {

namespace {

// Picks which prepare function a case goes through; only DatabaseFile cases use the text and only
// Access cases use the table.
enum class Source { DatabaseFile, Delimited, Access };

// One case of the table-driven test: the fields after table are the values expected once
// document.load has run.
struct LoadCase {
    const char* name;
    Source source;
    std::string text; // the file's text (database file, delimited file)
    TextTable table;  // the Access table
    // What the load leaves.
    int loadedRows;
    int loadedFields;
    int copyRows; // LoadedMatrix
    int copyCols;
    int gridRows; // the console grid
    int gridCols;
    std::vector<std::string> recordIds;
    std::vector<std::string> fieldNames;
    // Expected sizes of ColumnClip and RowClip. earlierState sizes both to 3, so a case expecting
    // 3 cannot tell a kept size from a newly set one.
    std::size_t columnClip;
    std::size_t rowClip;
    // One value of the as-loaded copy.
    int probeRow;
    int probeCol;
    std::string probe;
};

// Copies a NameArray into a std::vector so EXPECT_EQ can compare it with a brace list and print
// both on a mismatch.
std::vector<std::string> entries(const NameArray& names)
{
    std::vector<std::string> out;
    for (std::size_t k = 0; k < names.size(); ++k)
        out.push_back(names[k]);
    return out;
}

// A working state left by an earlier load: names and clipboard room of its own.
ConsoleState earlierState()
{
    // Names and clip sizes that differ from what any case expects from its own load, so a load
    // that leaves them alone shows up. The delimited cases expect exactly these names.
    ConsoleState s;
    s.RecordIds = NameArray({"old id"});
    s.FieldNames = NameArray({"old name"});
    s.ColumnClip.resize(3);
    s.RowClip.resize(3);
    return s;
}

// The record and field counts come first, then two quoted record identifiers, two field names and
// four values; the first case expects "3.5" at (1,1) of the copy.
const std::string kPrices =
    "2\r\n2\r\n\"A1\"\r\n\"B2\"\r\n\"Price\"\r\n\"Qty\"\r\n\"3.5\"\r\n\"10\"\r\n\"4\"\r\n\"\"\r\n";

TEST(LoadPlan, EachLoadLeavesItsCountsCopyAndNamesInTheWorkingState)
{
    // Worked example, the first case: 2 records and 2 fields give a 3 x 3 grid, with the corner
    // label in row and column 0. The copy is 4 x 4, and each name list has "corner" first and an
    // empty entry last.
    const std::vector<LoadCase> cases = {
        {"database file 2 x 2",
         Source::DatabaseFile,
         kPrices,
         {},
         2,
         2,
         4,
         4,
         3,
         3,
         {"corner", "A1", "B2", ""},
         {"corner", "Price", "Qty", ""},
         3,
         3,
         1,
         1,
         "3.5"},
        {"database file 1 x 3",
         Source::DatabaseFile,
         "1\n3\n\"R\"\n\"a\"\n\"b\"\n\"c\"\n\"1\"\n\"2\"\n\"3\"\n",
         {},
         1,
         3,
         3,
         5,
         2,
         4,
         {"corner", "R", ""},
         {"corner", "a", "b", "c", ""},
         3,
         4,
         1,
         3,
         "3"},
        {"database file without records",
         Source::DatabaseFile,
         "0\n2\n\"a\"\n\"b\"\n",
         {},
         0,
         2,
         2,
         4,
         1,
         3,
         {"corner", ""},
         {"corner", "a", "b", ""},
         3,
         3,
         0,
         2,
         "b"},
        {"delimited 1 x 1",
         Source::Delimited,
         "x",
         {},
         1,
         0,
         2,
         2,
         1,
         1,
         {"old id"},
         {"old name"},
         3,
         3,
         0,
         0,
         "x"},
        {"delimited ragged",
         Source::Delimited,
         "Name,Price,Qty\nA1,3.5\nB2\n",
         {},
         3,
         2,
         4,
         4,
         3,
         3,
         {"old id"},
         {"old name"},
         4,
         4,
         1,
         1,
         "3.5"},
        {"delimited one column",
         Source::Delimited,
         "a\nb\nc\nd\ne\n",
         {},
         5,
         0,
         6,
         2,
         5,
         1,
         {"old id"},
         {"old name"},
         6,
         3,
         4,
         0,
         "e"},
        {"Access table",
         Source::Access,
         "",
         tableOf({{"", "OrderID", "Customer"}, {"", "10248", "VINET"}, {"", "10249", ""}}),
         3,
         3,
         5,
         5,
         3,
         3,
         {"[...]", "[...]", "[...]", "", ""},
         {"[...]", "OrderID", "Customer", "", ""},
         4,
         4,
         1,
         2,
         "VINET"},
        {"Access table with identifiers",
         Source::Access,
         "",
         tableOf({{"#", "Name"}, {"r1", "x"}}),
         2,
         2,
         4,
         4,
         2,
         2,
         {"#", "r1", "", ""},
         {"#", "Name", "", ""},
         3,
         3,
         1,
         1,
         "x"},
        {"empty Access table",
         Source::Access,
         "",
         TextTable(),
         1,
         1,
         3,
         3,
         1,
         1,
         {"[...]", "", ""},
         {"[...]", "", ""},
         3,
         3,
         0,
         0,
         ""},
    };
    // Each case starts from a fresh document seeded with earlierState, so no case sees what an
    // earlier one loaded.
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        ConsoleDocument document;
        document.state = earlierState();
        DocumentLoad load;
        if (c.source == Source::DatabaseFile) {
            std::string error;
            // A parse failure leaves its reason in error, which the assertion prints.
            auto contents = DatabaseFile::parse(c.text, &error);
            ASSERT_TRUE(contents) << error;
            // "corner" is the label the load puts at grid(0,0), checked two lines below.
            auto loaded = prepareDatabaseLoad(std::move(*contents), "corner");
            ASSERT_TRUE(loaded);
            EXPECT_EQ(loaded->records, c.loadedRows);
            EXPECT_EQ(loaded->fields, c.loadedFields);
            load = std::move(*loaded);
            EXPECT_EQ(load.grid(0, 0), "corner");
        } else if (c.source == Source::Delimited) {
            auto table = DelimitedImport::parse(c.text);
            ASSERT_TRUE(table) << table.failure().reason.toStdString();
            // The same 1, 1 arguments are passed to readDelimitedLoad in the stopped-load test.
            load = prepareDelimitedLoad(*table, 1, 1);
        } else {
            load = prepareAccessLoad(c.table);
        }
        // The commit step: everything checked below is read from the document after this call.
        document.load(std::move(load));
        const ConsoleState& s = document.state;
        const TextTable& grid = document.matrix.table();
        EXPECT_EQ(s.LoadedRows, c.loadedRows);
        EXPECT_EQ(s.LoadedFields, c.loadedFields);
        EXPECT_EQ(s.LoadedMatrix.rows(), c.copyRows);
        EXPECT_EQ(s.LoadedMatrix.cols(), c.copyCols);
        EXPECT_EQ(grid.rows(), c.gridRows);
        EXPECT_EQ(grid.cols(), c.gridCols);
        EXPECT_EQ(entries(s.RecordIds), c.recordIds);
        EXPECT_EQ(entries(s.FieldNames), c.fieldNames);
        EXPECT_EQ(s.ColumnClip.size(), c.columnClip);
        EXPECT_EQ(s.RowClip.size(), c.rowClip);
        EXPECT_EQ(s.LoadedMatrix.valueOr(c.probeRow, c.probeCol), c.probe);
        // A load is not an edit: the matrix counts as unchanged and there is nothing to undo.
        EXPECT_FALSE(document.matrix.Changed());
        EXPECT_FALSE(document.history().canUndo());
        // The copy holds the grid as loaded, and nothing beyond it.
        for (int r = 0; r < s.LoadedMatrix.rows(); ++r)
            for (int col = 0; col < s.LoadedMatrix.cols(); ++col)
                ASSERT_EQ(s.LoadedMatrix(r, col), grid.valueOr(r, col)) << r << "," << col << "\n"
                                                                        << dump(grid);
    }
}

// The records of an Access table lose their column 0; the names show what the table left empty.
TEST(LoadPlan, AnAccessGridKeepsRowZeroAndDropsTheRecordsColumnZero)
{
    // Row 0 stays whole, but the records' column 0 is blanked in the grid and its "r1" moves to
    // recordIds[1]. Empty name cells become "[...]", and two empty entries follow in each list.
    const DocumentLoad load = prepareAccessLoad(tableOf({{"c", "F1", ""}, {"r1", "a", "b"}, {"", "c", "d"}}));
    EXPECT_EQ(load.grid, tableOf({{"c", "F1", ""}, {"", "a", "b"}, {"", "c", "d"}})) << dump(load.grid);
    EXPECT_EQ(entries(*load.recordIds), std::vector<std::string>({"c", "r1", "[...]", "", ""}));
    EXPECT_EQ(entries(*load.fieldIds), std::vector<std::string>({"c", "F1", "[...]", "", ""}));
    EXPECT_EQ(load.colors.front(), kGreen);
}

// A database load shares one store between the grid, the as-loaded copy and the names, and a
// load replaces the document's history.
TEST(LoadPlan, ADatabaseLoadSharesItsCellsAndStartsAFreshHistory)
{
    // Parsed with no error pointer; the assertion only needs to know that it succeeded.
    auto contents = DatabaseFile::parse(kPrices);
    ASSERT_TRUE(contents);
    auto loaded = prepareDatabaseLoad(std::move(*contents), "");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->loadedMatrix->sharesStorageWith(loaded->grid));
    EXPECT_TRUE(loaded->recordIds->sharesStorageWith(loaded->grid));

    ConsoleDocument document;
    // An edit made through document.edit is undoable, which gives the load a history to clear.
    document.edit(QStringLiteral("Modify Record"), [&] { document.matrix.setCell(1, 1, "x"); });
    ASSERT_TRUE(document.history().canUndo());
    document.load(std::move(*loaded));
    EXPECT_FALSE(document.history().canUndo());
    EXPECT_EQ(document.state.LoadedRows, 2);
    EXPECT_EQ(document.state.RecordIds[1], "A1");
    EXPECT_EQ(document.recordList().names(), QStringList({"A1", "B2"}));
    EXPECT_TRUE(document.state.LoadedMatrix.sharesStorageWith(document.matrix.table()));
}

// A progress that counts the reports and asks to stop at the given one (0: never).
Progress stopAt(int report, int* seen)
{
    // seen counts every report, including the one that stops. Since ++*seen is at least 1, a
    // report of 0 never matches and the progress never stops.
    return Progress([report, seen](double) { return ++*seen != report; });
}

// Stopping a save at any of its reports, while the lines are put together or while they are
// written, leaves the old file whole, no temporary file beside it and the matrix unsaved.
TEST(LoadPlan, StoppedSavesLeaveTheFileAndTheDocumentAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ConsoleDocument document;
    // 12001 long rows, so formatting passes the 4096-row report points more than once and the
    // writing adds reports of its own.
    TextTable grid(12001, 5);
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            grid(r, c) = "some text of row " + std::to_string(r) + " and column " + std::to_string(c) +
                         std::string(60, '.');
    document.matrix.assign(grid);
    ASSERT_TRUE(document.matrix.Changed());
    const QString target = dir.filePath(QStringLiteral("kept.txt"));

    for (SaveFormat format : {SaveFormat::Database, SaveFormat::CommaSeparated}) {
        const QString other = dir.filePath(QStringLiteral("counted.txt"));
        int reports = 0;
        // A full save to another file counts the reports, so that the loop below can stop at each
        // of them in turn.
        ASSERT_TRUE(saveDocument(document, other, format, stopAt(0, &reports)).ok());
        ASSERT_GE(reports, 4); // some while formatting (every 4096 rows), some while writing
        // The successful save cleared Changed; this edit sets it again so that a stopped save is
        // seen to leave it set.
        document.matrix.setCell(1, 1, "changed after saving as format " + std::to_string(int(format)));
        ASSERT_TRUE(document.matrix.Changed());

        for (int stop = 1; stop <= reports; ++stop) {
            SCOPED_TRACE("format " + std::to_string(int(format)) + ", stopped at report " +
                         std::to_string(stop));
            // The target is rewritten before each try, so each check reads what that one stopped
            // save left.
            writeBytes(target, "old contents");
            int seen = 0;
            const Result<void> saved = saveDocument(document, target, format, stopAt(stop, &seen));
            ASSERT_FALSE(saved.ok());
            EXPECT_TRUE(saved.failure().cancelled);
            EXPECT_EQ(seen, stop);
            EXPECT_EQ(readBytes(target), QByteArray("old contents"));
            // A temporary file named after the target, hidden or not, would match kept* and break
            // this equality.
            EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("kept*")}, QDir::Files | QDir::Hidden),
                      QStringList{QStringLiteral("kept.txt")});
            EXPECT_TRUE(document.matrix.Changed());
        }
    }
}

// Stopping a load gives a cancelled failure and nothing to commit; the same load not stopped
// reads the whole file.
TEST(LoadPlan, StoppedLoadsGiveNothingToCommit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 40001 rows, so both readers report progress at least twice, as asserted below.
    TextTable grid(40001, 4);
    std::string csv;
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            grid(r, c) = "value " + std::to_string(r) + "/" + std::to_string(c) + std::string(20, '-');
            csv += grid(r, c) + ",";
        }
        csv += "\r\n";
    }
    const QString db = dir.filePath(QStringLiteral("db.txt"));
    const QString delimited = dir.filePath(QStringLiteral("in.csv"));
    // The same grid is written once as a database file and once as comma-delimited text, with a
    // trailing comma on each row.
    ASSERT_TRUE(DatabaseFile::write(db, grid));
    writeBytes(delimited, QByteArray::fromStdString(csv));

    using Read = std::function<LoadAttempt(const Progress&)>;
    const std::vector<std::pair<const char*, Read>> reads = {
        {"database file", [&](const Progress& p) { return readDatabaseLoad(db, "", p); }},
        {"delimited", [&](const Progress& p) { return readDelimitedLoad(delimited, 1, 1, p); }},
    };
    for (const auto& [name, read] : reads) {
        SCOPED_TRACE(name);
        int reports = 0;
        const LoadAttempt whole = read(stopAt(0, &reports));
        ASSERT_TRUE(whole.ok()) << whole.failure().reason.toStdString();
        EXPECT_EQ(whole->grid.rows(), 40001);
        ASSERT_GE(reports, 2);
        // Stops at the first and the last report, checking both the start of the read and its end.
        for (int stop : {1, reports}) {
            int seen = 0;
            const LoadAttempt stopped = read(stopAt(stop, &seen));
            ASSERT_FALSE(stopped.ok()) << stop;
            EXPECT_TRUE(stopped.failure().cancelled) << stop;
            EXPECT_EQ(seen, stop);
        }
    }
}

} // namespace

} // namespace tabrix
