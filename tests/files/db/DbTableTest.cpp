/*
 * Tests DbTable's listing, typing, reading, writing and change detection against an SQLite file in
 * a fresh temporary folder for each test. The SqliteTable fixture opens connections that may
 * create the file, reads a table into a grid and writes a grid as a table, failing the test when
 * either call fails. Most tests write a grid, check the stored schema or values with raw SQL
 * through scalar, and compare what reads back. In a grid, row 0 holds the field names and column 0
 * the record identifiers; a table without a text primary key reads back with column 0 empty.
 * Several tests open a second connection to see what another reader of the same file sees.
 */
#include "files/db/DbTable.h"
#include "core/ConsoleDocument.h"
#include "files/db/DbConnection.h"
#include "files/db/TableDocument.h"
#include "tests/files/db/DbTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace tabrix {

namespace {

class SqliteTable : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("data.db")); }

    // The busy timeout goes straight into the connection's options; the locking test lowers it to
    // 100 so that its blocked write and read give up soon.
    std::unique_ptr<DbConnection> open(int busyTimeoutMs = 5000)
    {
        DbConnection::Options options;
        options.mayCreateFile = true;
        options.busyTimeoutMs = busyTimeoutMs;
        Result<std::unique_ptr<DbConnection>> c = DbConnection::open(DbPlace::sqlite(path()), {}, options);
        // EXPECT_TRUE rather than ASSERT_TRUE, because gtest's ASSERT macros only work in
        // functions returning void; on failure the test is already marked failed and nullptr comes
        // back.
        EXPECT_TRUE(c.ok()) << (c ? "" : c.failure().reason.toStdString());
        return c ? std::move(*c) : nullptr;
    }

    static TextTable readGrid(DbConnection& c, const std::string& table)
    {
        Result<DbTable::Loaded> loaded = DbTable::read(c, table);
        EXPECT_TRUE(loaded.ok()) << (loaded ? "" : loaded.failure().reason.toStdString());
        // On failure an empty TextTable is returned, so the caller's comparison fails as well and
        // shows the cells it expected.
        return loaded ? loaded->grid : TextTable();
    }

    static void write(DbConnection& c, const TextTable& grid, const std::string& table, bool replace = false)
    {
        DbTable::WriteRequest request;
        request.table = table;
        request.replace = replace;
        Result<DbTable::Snapshot> written = DbTable::write(c, grid, request);
        // An ASSERT in this helper only returns from the helper, not from the test. The streamed
        // message is only evaluated when the assertion fails, so failure() is only read on a
        // failed result.
        ASSERT_TRUE(written.ok()) << written.failure().message.toStdString() << " / "
                                  << written.failure().reason.toStdString();
    }

    // A fresh folder for each test, so every test starts with no file at path().
    QTemporaryDir dir;
};

// Built once and reused both as the grid to write and as the grid expected back.
const TextTable kTypes = typesGrid();

TEST_F(SqliteTable, EveryTypeRoundTripsWithItsColumnType)
{
    auto c = open();
    write(*c, kTypes, "t");

    const std::string types =
        scalar(*c, QStringLiteral("SELECT group_concat(name || ':' || type || ':' || pk, ' ') "
                                  "FROM pragma_table_info('t')"));
    // The identifier column "code" becomes a TEXT primary key (pk 1); "label" stays TEXT because
    // "007" and "3.50" would not read back alike, and "blank" is TEXT because all its cells are
    // empty.
    EXPECT_EQ(types, "code:TEXT:1 count:INTEGER:0 price:REAL:0 label:TEXT:0 blank:TEXT:0");
    // Empty cells are NULL, numbers are stored as numbers.
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT typeof(count) || typeof(price) || typeof(label) FROM t "
                                        "WHERE code = 'C\"3'")),
              "nullrealnull");
    // D4's count is the largest 64-bit whole number and must still be stored as an integer, not as
    // a real.
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT typeof(count) FROM t WHERE code = 'D4'")), "integer");

    Result<DbTable::Loaded> loaded = DbTable::read(*c, "t");
    ASSERT_TRUE(loaded.ok());
    // keyed is true because column 0 has the header "code" and was written as the primary key.
    EXPECT_TRUE(loaded->keyed);
    EXPECT_EQ(loaded->grid, kTypes);
}

// typeOf picks Integer or Real only when every non-empty cell of the column would read back as
// exactly the same text; empty cells don't count against a number type, but a column that is all
// empty, or has no cells, is Text.
TEST(DbTableTypes, ColumnTypeFollowsWhatReadsBackAlike)
{
    struct Case {
        std::vector<std::string> cells;
        DbTable::Type type;
    };
    using T = DbTable::Type;
    const Case cases[] = {
        {{"1", "-2", "", "0"}, T::Integer},
        {{"1", "2.5"}, T::Real},
        {{"1e+20", "-0.001"}, T::Real},
        {{"-0"}, T::Real},                   // a real minus zero, not a whole number
        {{"007"}, T::Text},                  // would lose its zeros
        {{"3.50"}, T::Text},                 // would read back as 3.5
        {{"1e5"}, T::Text},                  // would read back as 100000
        {{"99999999999999999999"}, T::Text}, // beyond 64 bits and beyond a double's digits
        {{" 1"}, T::Text},
        {{"", ""}, T::Text},
        {{}, T::Text},
    };
    for (const Case& k : cases) {
        // Row 0 and column 0 are left empty, so the cells under test sit in rows 1 onward of
        // column 1.
        TextTable grid(static_cast<int>(k.cells.size()) + 1, 2);
        for (std::size_t i = 0; i < k.cells.size(); ++i)
            grid(static_cast<int>(i) + 1, 1) = k.cells[i];
        EXPECT_EQ(DbTable::typeOf(grid, 1), k.type) << ::testing::PrintToString(k.cells);
    }
}

// The table and view are made with raw SQL whose names hold spaces and doubled quotes. list must
// give the names unquoted, and reading must turn NULL and '' alike into empty cells and reals into
// all their digits, as 0.1 + 0.2 shows.
TEST_F(SqliteTable, NullsEmptyAndNumbersLoadAsTextWithoutAKey)
{
    auto c = open();
    exec(*c, QStringLiteral(
                 "CREATE TABLE \"my table\" (\"first name\" TEXT, \"say \"\"hi\"\"\" INTEGER, n REAL)"));
    exec(*c, QStringLiteral(
                 "INSERT INTO \"my table\" VALUES ('ann', NULL, 1.5), (NULL, 2, NULL), ('', 3, 0.1 + 0.2)"));
    exec(*c, QStringLiteral("CREATE VIEW \"v \"\"x\"\"\" AS SELECT n FROM \"my table\""));

    Result<std::vector<DbTable::Entry>> entries = DbTable::list(*c);
    ASSERT_TRUE(entries.ok());
    // Exactly the one table and the one view, with view telling them apart.
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0].name, "my table");
    EXPECT_FALSE((*entries)[0].view);
    EXPECT_EQ((*entries)[1].name, "v \"x\"");
    EXPECT_TRUE((*entries)[1].view);

    // No key: column 0 stays empty and every column is a field.
    EXPECT_EQ(readGrid(*c, "my table"), gridOf({
                                            {"", "first name", "say \"hi\"", "n"},
                                            {"", "ann", "", "1.5"},
                                            {"", "", "2", ""},
                                            {"", "", "3", "0.30000000000000004"},
                                        }));
    // A view reads the same way as a table without a key.
    EXPECT_EQ(readGrid(*c, "v \"x\""),
              gridOf({{"", "n"}, {"", "1.5"}, {"", ""}, {"", "0.30000000000000004"}}));
}

// Only a TEXT primary key fills column 0. An INTEGER PRIMARY KEY stays an ordinary field with
// column 0 empty, and "named" comes back as "al" before "bo" although "bo" was inserted first.
TEST_F(SqliteTable, OnlyATextPrimaryKeyBecomesTheRecordIdentifiers)
{
    auto c = open();
    exec(*c, QStringLiteral("CREATE TABLE named (who TEXT PRIMARY KEY, age INTEGER)"));
    exec(*c, QStringLiteral("INSERT INTO named VALUES ('bo', 7), ('al', NULL)"));
    exec(*c, QStringLiteral("CREATE TABLE numbered (id INTEGER PRIMARY KEY, who TEXT)"));
    exec(*c, QStringLiteral("INSERT INTO numbered VALUES (1, 'bo')"));
    exec(*c, QStringLiteral("CREATE TABLE plain (who TEXT, age INTEGER)"));
    exec(*c, QStringLiteral("INSERT INTO plain VALUES ('bo', 7)"));

    // In the key's order.
    EXPECT_EQ(readGrid(*c, "named"), gridOf({{"who", "age"}, {"al", ""}, {"bo", "7"}}));
    EXPECT_EQ(readGrid(*c, "numbered"), gridOf({{"", "id", "who"}, {"", "1", "bo"}}));
    EXPECT_EQ(readGrid(*c, "plain"), gridOf({{"", "who", "age"}, {"", "bo", "7"}}));
}

// The table name, the key and field names, and the cells carry quotes, semicolons and brackets;
// writing and reading back must treat them all as plain text.
TEST_F(SqliteTable, NamesAreQuotedNeverRunAsSql)
{
    auto c = open();
    exec(*c, QStringLiteral("CREATE TABLE keep (x TEXT)"));
    const std::string table = "we\"ird; DROP TABLE keep; --";
    const TextTable grid = gridOf({
        {"key \"k\"", "a b", "c\"); DROP TABLE keep; --", "[d]"},
        {"x'1", "1", "it's", "2.5"},
    });
    write(*c, grid, table);
    EXPECT_EQ(readGrid(*c, table), grid);
    // "keep" still exists, so none of the DROP TABLE text inside the names was run.
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'keep'")), "1");
}

// Each case is refused although replace is set, and the table's old content stays: an empty field
// name, two names differing only in case (SQLite column names ignore ASCII case), a key named like
// a field, and a grid with no fields at all.
TEST_F(SqliteTable, MatrixThatCannotBeATableIsRefusedBeforeAnythingIsWritten)
{
    auto c = open();
    write(*c, gridOf({{"", "a"}, {"", "1"}}), "t");
    struct Case {
        TextTable grid;
        const char* says;
    };
    const Case cases[] = {
        {gridOf({{"", "a", ""}, {"", "1", "2"}}), "Field 2 has no name"},
        {gridOf({{"", "Price", "price"}, {"", "1", "2"}}), "Two columns would both be named \"price\""},
        {gridOf({{"id", "id"}, {"r1", "1"}}), "Two columns would both be named \"id\""},
        {gridOf({{"corner"}}), "no fields"},
    };
    for (const Case& k : cases) {
        DbTable::WriteRequest request;
        request.table = "t";
        request.replace = true;
        Result<DbTable::Snapshot> written = DbTable::write(*c, k.grid, request);
        ASSERT_FALSE(written.ok()) << k.says;
        EXPECT_TRUE(written.failure().message.contains(QString::fromUtf8(k.says)))
            << written.failure().message.toStdString();
    }
    // The old table is untouched after all four refusals.
    EXPECT_EQ(readGrid(*c, "t"), gridOf({{"", "a"}, {"", "1"}}));
}

// The table is written as "T" and asked for as "t"; without replace the write is refused and "T"
// keeps its row, and with replace the same write goes through.
TEST_F(SqliteTable, AnExistingTableIsReplacedOnlyWhenAsked)
{
    auto c = open();
    write(*c, gridOf({{"", "a"}, {"", "1"}}), "T");
    DbTable::WriteRequest request;
    request.table = "t"; // SQLite knows the table in any case
    Result<DbTable::Snapshot> refused = DbTable::write(*c, gridOf({{"", "b"}, {"", "x"}}), request);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.failure().message.contains(QStringLiteral("already exists")));
    EXPECT_EQ(readGrid(*c, "T"), gridOf({{"", "a"}, {"", "1"}}));

    write(*c, gridOf({{"", "b"}, {"", "x"}}), "t", true);
    EXPECT_EQ(readGrid(*c, "t"), gridOf({{"", "b"}, {"", "x"}}));
}

// beforeCommit throws after the rows are written but before they are committed. The exception
// leaves write, a second connection still sees the old rows, and a later write on the same
// connection succeeds, so no transaction was left open.
TEST_F(SqliteTable, ASaveThatBreaksOffLeavesTheFileAsItWas)
{
    auto c = open();
    const TextTable before = gridOf({{"id", "a"}, {"r1", "1"}, {"r2", "2"}});
    write(*c, before, "t");
    DbTable::WriteRequest request;
    request.table = "t";
    request.replace = true;
    request.beforeCommit = [] { throw std::runtime_error("cut off"); };
    EXPECT_THROW((void)DbTable::write(*c, bigGrid(100, 3), request), std::runtime_error);

    auto other = open();
    EXPECT_EQ(readGrid(*other, "t"), before);
    // Nothing is left open: the next save goes through.
    write(*c, gridOf({{"id", "a"}, {"r9", "9"}}), "t", true);
    EXPECT_EQ(readGrid(*other, "t"), gridOf({{"id", "a"}, {"r9", "9"}}));
}

// A progress that counts its reports in *seen and asks to stop at the given one (0: never).
Progress stopAt(int report, int* seen)
{
    // The counter is raised before the comparison, so the first report sees 1; stopAt(3, &n)
    // answers true, true, then false. With report 0 the count starts at 1 and only grows, so it
    // never stops.
    return Progress([report, seen](double) { return ++*seen != report; });
}

// Stopped at its first report or halfway through its rows, a load gives no grid, a save into a
// new table leaves no table, and a save back rolls back: the table and the matrix stay as they
// were, and the file is free for the next save.
TEST_F(SqliteTable, StoppedLoadsAndSavesLeaveTheTableAndTheMatrixAlone)
{
    // shared_ptr because readTableLoad and saveTable take the connection shared; 6000 records of 4
    // fields give enough rows for several reports.
    const auto c = std::shared_ptr<DbConnection>(open());
    write(*c, bigGrid(6000, 4), "t");
    const TextTable stored = readGrid(*c, "t");
    ConsoleDocument document;
    Result<DocumentLoad> load = readTableLoad(c, "t");
    ASSERT_TRUE(load.ok());
    document.load(std::move(*load));
    // The edit of cell (2, 1) makes the document changed, so the checks below can see whether a
    // stopped save cleared that state.
    document.edit(QStringLiteral("Typing"), [&] { document.matrix.setCell(2, 1, "edited"); });
    const TextTable edited = document.matrix.table();

    int loadReports = 0, saveReports = 0, newReports = 0;
    // Runs with stopAt(0) only count how many reports a full load, a save back and a save into a
    // new table produce; the halfway points below come from these counts.
    ASSERT_TRUE(DbTable::read(*c, "t", stopAt(0, &loadReports)).ok());
    {
        // Measured on a copy, so the table under test stays as it was loaded.
        ConsoleDocument copy;
        Result<DocumentLoad> again = readTableLoad(c, "t");
        ASSERT_TRUE(again.ok());
        copy.load(std::move(*again));
        ASSERT_TRUE(saveTable(copy, c, "t", true, stopAt(0, &saveReports)).ok());
        ASSERT_TRUE(saveTable(copy, c, "counted", false, stopAt(0, &newReports)).ok());
    }
    // Reports while the rows are read, and while each batch of them is written.
    ASSERT_GE(loadReports, 5);
    ASSERT_GE(saveReports, 10);
    ASSERT_GE(newReports, 10);

    // Stopped at the first report and halfway, a load must fail as cancelled; seen equal to at
    // shows that no report came after the one that asked to stop.
    for (int at : {1, loadReports / 2}) {
        SCOPED_TRACE("load stopped at report " + std::to_string(at));
        int seen = 0;
        Result<DocumentLoad> stopped = readTableLoad(c, "t", stopAt(at, &seen));
        ASSERT_FALSE(stopped.ok());
        EXPECT_TRUE(stopped.failure().cancelled);
        EXPECT_EQ(seen, at);
    }
    // A stopped save back leaves the document changed with the edited cells, and another
    // connection still reads the table as it was stored.
    for (int at : {1, saveReports / 2}) {
        SCOPED_TRACE("save back stopped at report " + std::to_string(at));
        int seen = 0;
        Result<void> stopped = saveTable(document, c, "t", true, stopAt(at, &seen));
        ASSERT_FALSE(stopped.ok());
        EXPECT_TRUE(stopped.failure().cancelled);
        EXPECT_EQ(seen, at);
        EXPECT_TRUE(document.matrix.Changed());
        EXPECT_EQ(document.matrix.table(), edited);
        auto other = open();
        EXPECT_EQ(readGrid(*other, "t"), stored);
    }
    // A stopped save into a table that did not exist leaves no table of that name behind.
    for (int at : {1, newReports / 2}) {
        SCOPED_TRACE("save as a new table stopped at report " + std::to_string(at));
        int seen = 0;
        ASSERT_FALSE(saveTable(document, c, "fresh", false, stopAt(at, &seen)).ok());
        Result<std::optional<DbTable::Entry>> fresh = DbTable::find(*c, "fresh");
        ASSERT_TRUE(fresh.ok());
        EXPECT_FALSE(fresh->has_value());
    }

    // Nothing was left open: saving back goes through, still checked against the table as loaded.
    ASSERT_TRUE(saveTable(document, c, "t", true).ok());
    EXPECT_FALSE(document.matrix.Changed());
    // A fresh connection reads the saved table; the same row count as before shows the edit
    // replaced a cell and added no rows.
    const TextTable saved = readGrid(*open(), "t");
    EXPECT_EQ(saved(2, 1), "edited");
    EXPECT_EQ(saved.rows(), stored.rows());
}

// 50000 records of 20 fields, written and read back as one keyed table.
TEST_F(SqliteTable, MillionCellsRoundTrip)
{
    auto c = open();
    TextTable grid = bigGrid(50000, 20); // 50001 x 21 cells
    // Identifiers that sort as they stand, since a keyed table reads in its key's order.
    for (int r = 1; r < grid.rows(); ++r)
        grid(r, 0) = QStringLiteral("r%1").arg(r, 6, 10, QLatin1Char('0')).toStdString();
    write(*c, grid, "big");
    Result<DbTable::Loaded> loaded = DbTable::read(*c, "big");
    ASSERT_TRUE(loaded.ok());
    EXPECT_TRUE(loaded->keyed);
    EXPECT_TRUE(loaded->grid == grid);
}

// The holder takes an exclusive lock and inserts an uncommitted row. With only 100 of busy
// timeout, both the write and the read on c fail with the locked message; after the holder
// commits, c reads the holder's row and never "mine".
TEST_F(SqliteTable, ALockedFileIsReportedAndKeepsItsTable)
{
    auto c = open(100);
    write(*c, gridOf({{"", "a"}, {"", "1"}}), "t");
    auto holder = open();
    exec(*holder, QStringLiteral("BEGIN EXCLUSIVE"));
    exec(*holder, QStringLiteral("INSERT INTO t VALUES (2)"));

    DbTable::WriteRequest request;
    request.table = "t";
    request.replace = true;
    Result<DbTable::Snapshot> written = DbTable::write(*c, gridOf({{"", "a"}, {"", "mine"}}), request);
    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.failure().message.contains(QStringLiteral("is locked by another program")))
        << written.failure().message.toStdString();
    EXPECT_TRUE(written.failure().reason.contains(QStringLiteral("locked")))
        << written.failure().reason.toStdString();
    Result<DbTable::Loaded> read = DbTable::read(*c, "t");
    ASSERT_FALSE(read.ok());
    EXPECT_TRUE(read.failure().message.contains(QStringLiteral("is locked by another program")));

    exec(*holder, QStringLiteral("COMMIT"));
    EXPECT_EQ(readGrid(*c, "t"), gridOf({{"", "a"}, {"", "1"}, {"", "2"}}));
}

TEST_F(SqliteTable, FilesThatAreNoDatabaseAreNamed)
{
    // Opened without options, so mayCreateFile is not set: a missing file is reported and not
    // created.
    Result<std::unique_ptr<DbConnection>> missing = DbConnection::open(DbPlace::sqlite(path()));
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(missing.failure().message.contains(QStringLiteral("does not exist")));
    EXPECT_FALSE(QFile::exists(path())); // and it was not made

    // 4096 bytes of 'x' make a file that exists but is no database; the message names that and the
    // reason is not empty.
    QFile text(path());
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(4096, 'x'));
    text.close();
    Result<std::unique_ptr<DbConnection>> notDb = DbConnection::open(DbPlace::sqlite(path()));
    ASSERT_FALSE(notDb.ok());
    EXPECT_TRUE(notDb.failure().message.contains(QStringLiteral("is not an SQLite database")));
    EXPECT_FALSE(notDb.failure().reason.isEmpty());
}

// Two people load the same table; the first saves back, and the second's save back is refused
// with what changed, leaving the first one's table and the second one's matrix as they were.
TEST_F(SqliteTable, SavingBackATableChangedSinceItWasLoadedIsRefused)
{
    {
        // In its own block so this connection is closed before the two sessions below open.
        auto c = open();
        write(*c, bigGrid(20, 2), "t");
    }
    auto first = std::shared_ptr<DbConnection>(open());
    auto second = std::shared_ptr<DbConnection>(open());
    ConsoleDocument a, b;
    // Each document loads through its own connection, so each records the table as it was when
    // loaded.
    for (auto [document, connection] : {std::pair{&a, first}, std::pair{&b, second}}) {
        Result<DocumentLoad> load = readTableLoad(connection, "t");
        ASSERT_TRUE(load.ok());
        document->load(std::move(*load));
    }
    a.edit(QStringLiteral("Typing"), [&] { a.matrix.setCell(3, 1, "first's"); });
    ASSERT_TRUE(saveTable(a, first, "t", true).ok());
    const TextTable firstGrid = a.matrix.table();

    b.edit(QStringLiteral("Typing"), [&] { b.matrix.setCell(5, 2, "second's"); });
    const TextTable secondGrid = b.matrix.table();
    // The first's edit of record 3 counts as the 1 changed record; the second's matrix and changed
    // state stay, and the file keeps the first's table.
    Result<void> refused = saveTable(b, second, "t", true);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.failure().message.startsWith(
        QStringLiteral("1 record changed in the file since you loaded the table.")))
        << refused.failure().message.toStdString();
    EXPECT_TRUE(b.matrix.Changed());
    EXPECT_EQ(b.matrix.table(), secondGrid);
    EXPECT_EQ(readGrid(*second, "t"), firstGrid);

    // Saved again by the first, whose table it still is: nothing changed since its own save.
    a.edit(QStringLiteral("Typing"), [&] { a.matrix.setCell(4, 1, "again"); });
    EXPECT_TRUE(saveTable(a, first, "t", true).ok());
    // The successful save clears the first document's changed state.
    EXPECT_FALSE(a.matrix.Changed());
}

// differences compares two snapshots and names what changed, or gives an empty string when nothing
// did. Keyed rows are matched by identifier: a different number is a changed record, an identifier
// in only one is added or removed. Rows without a key are compared regardless of order, as {1,1,2}
// against {1,2,1} gives nothing; different columns are reported alone.
TEST(DbTableDifferences, NameWhatChanged)
{
    using Rows = std::vector<std::pair<std::string, std::uint64_t>>;
    // A Snapshot here is its column names, whether it is keyed, and an (identifier, number) pair
    // per row.
    auto keyed = [](Rows rows) { return DbTable::Snapshot{{"id", "v"}, true, std::move(rows)}; };
    auto plain = [](Rows rows) { return DbTable::Snapshot{{"v"}, false, std::move(rows)}; };
    struct Case {
        DbTable::Snapshot before, now;
        QString says;
    };
    const Case cases[] = {
        {keyed({{"a", 1}, {"b", 2}}), keyed({{"a", 1}, {"b", 2}}), ""},
        {keyed({{"a", 1}, {"b", 2}}), keyed({{"a", 1}, {"b", 3}}), "1 record changed"},
        {keyed({{"a", 1}, {"b", 2}, {"c", 3}}), keyed({{"a", 9}, {"b", 9}, {"d", 4}}),
         "2 records changed, 1 added and 1 removed"},
        {keyed({{"a", 1}}), keyed({{"a", 1}, {"b", 2}, {"c", 3}}), "2 records added"},
        {plain({{"", 1}, {"", 1}, {"", 2}}), plain({{"", 1}, {"", 2}, {"", 1}}), ""},
        {plain({{"", 1}, {"", 1}, {"", 2}}), plain({{"", 1}, {"", 5}, {"", 2}}), "1 record changed"},
        {plain({{"", 1}, {"", 2}}), plain({{"", 7}, {"", 8}, {"", 9}}), "2 records changed and 1 added"},
        {plain({{"", 1}}), DbTable::Snapshot{{"v", "w"}, false, {{"", 1}}}, "The table's columns changed"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(DbTable::differences(k.before, k.now), k.says) << k.says.toStdString();
}

} // namespace

} // namespace tabrix
