/*
 * Runs DbTable, DbConnection and the table-document save-back against a real PostgreSQL server.
 * The server is started once for the whole program by a global environment and torn down after the
 * last test. Each test opens its own connection and empties the public schema first. The helpers
 * write a grid as a replacing table and read one back as a grid. The tests check type mapping,
 * quoting, listing, login failures and progress cancellation. They also check the conflict check
 * that refuses a save back when the server's rows changed since loading, including two concurrent
 * sessions sequenced with promises.
 */
#include "core/ConsoleDocument.h"
#include "files/db/DbConnection.h"
#include "files/db/DbTable.h"
#include "files/db/TableDocument.h"
#include "tests/files/db/DbTestSupport.h"
#include "tests/files/db/PgServer.h"

#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace tabrix {

namespace {

// One server for the whole program: starting one takes seconds.
PgServer* server = nullptr;

// SetUp runs before the first test and TearDown after the last, so all tests share one server.
class ServerEnvironment : public ::testing::Environment {
public:
    // A server that fails to start is not reported here; each test checks server->error() in its
    // SetUp.
    void SetUp() override { server = new PgServer; }
    void TearDown() override
    {
        delete server;
        server = nullptr;
    }
};
// Registered during static initialisation, before main runs the tests; Google Test takes ownership
// of the environment.
[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new ServerEnvironment);

class ServerTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp ends the test before its body runs, so no test runs against a server
        // that did not start.
        ASSERT_TRUE(server->error().isEmpty())
            << "the test's PostgreSQL server did not start: " << server->error().toStdString();
        c = connect();
        ASSERT_TRUE(c);
        // Each test starts from an empty database.
        exec(*c, QStringLiteral("DROP SCHEMA public CASCADE"));
        exec(*c, QStringLiteral("CREATE SCHEMA public"));
    }
    static std::shared_ptr<DbConnection> connect()
    {
        // Shared, because a loaded document keeps the connection, which the tests later reach as
        // tableOrigin(mine)->connection.
        return std::shared_ptr<DbConnection>(server->connect());
    }

    static TextTable readGrid(DbConnection& connection, const std::string& table)
    {
        Result<DbTable::Loaded> loaded = DbTable::read(connection, table);
        // On failure the reason is recorded and an empty table returned, so the caller's
        // comparison fails instead of the test crashing.
        EXPECT_TRUE(loaded.ok()) << (loaded ? "" : loaded.failure().reason.toStdString());
        return loaded ? loaded->grid : TextTable();
    }
    // Always replaces the table. With expected set, the write first checks that the rows still
    // match that snapshot.
    static Result<DbTable::Snapshot> write(DbConnection& connection, const TextTable& grid,
                                           const std::string& table,
                                           const DbTable::Snapshot* expected = nullptr)
    {
        DbTable::WriteRequest request;
        request.table = table;
        request.replace = true;
        request.expected = expected;
        return DbTable::write(connection, grid, request);
    }

    std::shared_ptr<DbConnection> c;
};

TEST_F(ServerTable, EveryTypeRoundTripsWithColumnsThatKeepIt)
{
    const TextTable grid = typesGrid();
    ASSERT_TRUE(write(*c, grid, "Typed").ok());
    // Each column gets the narrowest server type that keeps its texts; code, label and blank stay
    // text.
    EXPECT_EQ(
        scalar(*c, QStringLiteral("SELECT string_agg(column_name || ':' || data_type, ' ' ORDER BY "
                                  "ordinal_position) FROM information_schema.columns WHERE table_name = "
                                  "'Typed'")),
        "code:text count:bigint price:double precision label:text blank:text");
    // One row has empty count and label cells, stored as NULL rather than as empty text.
    EXPECT_EQ(
        scalar(*c, QStringLiteral("SELECT count(*) FROM \"Typed\" WHERE count IS NULL AND label IS NULL")),
        "1");
    Result<DbTable::Loaded> loaded = DbTable::read(*c, "Typed");
    ASSERT_TRUE(loaded.ok());
    // The table written by DbTable reads back keyed and identical to the grid.
    EXPECT_TRUE(loaded->keyed);
    EXPECT_EQ(loaded->grid, grid);
}

// Texts go to the server inside its statements: every character that quoting touches, and the
// escapes a server might read in them, come back as they were.
TEST_F(ServerTable, TextsWithQuotesAndBackslashesRoundTrip)
{
    // Column 0 is left empty, and every text sits in the single column "text".
    const TextTable grid = gridOf({
        {"", "text"},
        {"", "it's"},
        {"", "\\"},
        {"", "ends in a backslash\\"},
        {"", "\\' and '\\"},
        {"", "\\n is no line end, \\x41 no letter, $$ no quote"},
        {"", "''"},
        {"", "E'x'"},
    });
    ASSERT_TRUE(write(*c, grid, "texts").ok());
    EXPECT_EQ(readGrid(*c, "texts"), grid);
    // 19 letters and blanks plus one backslash make 20, so the backslash is stored as one
    // character, not doubled.
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT length(text) FROM texts WHERE text LIKE 'ends%'")), "20");
}

TEST_F(ServerTable, ServerTypesReadAsTheirText)
{
    // Names with blanks and doubled quotes test that identifiers are quoted both when listed and
    // when read.
    exec(*c, QStringLiteral(
                 "CREATE TABLE \"odd \"\"name\"\"\" (\"a b\" numeric(6,2), \"c\"\"d\" double precision, "
                 "e boolean, f date, g integer)"));
    // 0.1 + 0.2 in float8 reads back as 0.30000000000000004, numeric(6,2) keeps "12.50", and each
    // NULL becomes an empty cell.
    exec(*c, QStringLiteral("INSERT INTO \"odd \"\"name\"\"\" VALUES (12.50, 0.1::float8 + 0.2::float8, "
                            "true, '2024-02-29', NULL), "
                            "(NULL, NULL, NULL, NULL, 7)"));
    exec(*c, QStringLiteral("CREATE VIEW seen AS SELECT g FROM \"odd \"\"name\"\"\""));
    Result<std::vector<DbTable::Entry>> entries = DbTable::list(*c);
    ASSERT_TRUE(entries.ok());
    // Views are listed as well as tables: two entries, the view marked as such.
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0].name, "odd \"name\"");
    EXPECT_EQ((*entries)[1].name, "seen");
    EXPECT_TRUE((*entries)[1].view);
    EXPECT_EQ(readGrid(*c, "odd \"name\""),
              gridOf({
                  {"", "a b", "c\"d", "e", "f", "g"},
                  {"", "12.50", "0.30000000000000004", "true", "2024-02-29", ""},
                  {"", "", "", "", "", "7"},
              }));
}

TEST_F(ServerTable, AWrongPasswordIsSaidPlainlyWithTheServersWords)
{
    Result<std::unique_ptr<DbConnection>> refused =
        DbConnection::open(server->place(), QStringLiteral("wrong"));
    ASSERT_FALSE(refused.ok());
    // The message names the database via place().describe(), and the server's own words go into
    // reason.
    EXPECT_EQ(refused.failure().message,
              QStringLiteral("Tabrix could not connect to the database %1.").arg(server->place().describe()));
    EXPECT_TRUE(refused.failure().reason.contains(QStringLiteral("password authentication failed")))
        << refused.failure().reason.toStdString();
}

TEST_F(ServerTable, SavingBackIsRefusedNamingHowManyRecordsChanged)
{
    // 30 records, r1 to r30, that the document loads and edits before anyone else changes them.
    ASSERT_TRUE(write(*c, bigGrid(30, 2), "shared").ok());
    ConsoleDocument mine;
    Result<DocumentLoad> load = readTableLoad(connect(), "shared");
    ASSERT_TRUE(load.ok());
    mine.load(std::move(*load));
    mine.edit(QStringLiteral("Typing"), [&] { mine.matrix.setCell(1, 1, "my value"); });
    const TextTable myGrid = mine.matrix.table();

    // Someone else changes 12 records and adds one.
    exec(*c, QStringLiteral("UPDATE shared SET f2 = f2 || ' (theirs)' WHERE id IN "
                            "('r2','r3','r4','r5','r6','r7','r8','r9','r10','r11','r12','r13')"));
    exec(*c, QStringLiteral("INSERT INTO shared VALUES ('r99', 1, 'new')"));
    const TextTable theirs = readGrid(*c, "shared");
    // Read in the key's order, though the server moved the updated rows.
    EXPECT_EQ(theirs(1, 0), "r1");
    EXPECT_EQ(theirs(2, 0), "r10");
    EXPECT_EQ(theirs(31, 0), "r99");

    const TableOrigin* origin = tableOrigin(mine);
    ASSERT_TRUE(origin);
    Result<void> refused = saveTable(mine, origin->connection, "shared", true);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.failure().message.startsWith(QStringLiteral(
        "12 records changed and 1 added on the server since you loaded the table. Your matrix was "
        "not saved into \"shared\", and nothing is lost")))
        << refused.failure().message.toStdString();
    // The details name the records, by key.
    EXPECT_TRUE(refused.failure().reason.endsWith(
        QStringLiteral("Changed: r10, r11, r12, r13, r2, r3, r4, r5, r6, r7 and 2 more\nAdded: r99")))
        << refused.failure().reason.toStdString();
    // A refused save changes neither the server's table nor the matrix, which stays unsaved.
    EXPECT_EQ(readGrid(*c, "shared"), theirs);
    EXPECT_EQ(mine.matrix.table(), myGrid);
    EXPECT_TRUE(mine.matrix.Changed());

    // A table removed since is refused too.
    exec(*c, QStringLiteral("DROP TABLE shared"));
    Result<void> gone = saveTable(mine, tableOrigin(mine)->connection, "shared", true);
    ASSERT_FALSE(gone.ok());
    EXPECT_TRUE(gone.failure().message.startsWith(
        QStringLiteral("The table \"shared\" was removed on the server since you loaded it.")));
}

// A save back stopped halfway through its rows rolls back: the table keeps its rows, the matrix
// stays unsaved, and the table's lock is let go, so another session saves at once.
TEST_F(ServerTable, AStoppedSaveBackOrLoadLeavesTheTableAsItWas)
{
    // 5000 rows give the progress callback enough reports to stop past the halfway point.
    ASSERT_TRUE(write(*c, bigGrid(5000, 3), "shared").ok());
    const TextTable stored = readGrid(*c, "shared");
    ConsoleDocument mine;
    Result<DocumentLoad> load = readTableLoad(connect(), "shared");
    ASSERT_TRUE(load.ok());
    mine.load(std::move(*load));
    mine.edit(QStringLiteral("Typing"), [&] { mine.matrix.setCell(1, 1, "my value"); });

    // Stopped at the first report past half way, while the rows are written (after the check).
    double stoppedAt = 0;
    Result<void> stopped =
        saveTable(mine, tableOrigin(mine)->connection, "shared", true, Progress([&](double f) {
                      stoppedAt = f;
                      return f < 0.5;
                  }));
    ASSERT_FALSE(stopped.ok());
    EXPECT_LT(stoppedAt, 1.0);
    EXPECT_TRUE(stopped.failure().cancelled);
    EXPECT_TRUE(mine.matrix.Changed());
    // The table still holds exactly what was stored before the stopped save.
    EXPECT_EQ(readGrid(*c, "shared"), stored);

    // A load stopped half way gives nothing, and the session goes on.
    double loadStoppedAt = 0;
    Result<DocumentLoad> stoppedLoad = readTableLoad(connect(), "shared", Progress([&](double f) {
                                                         loadStoppedAt = f;
                                                         return f < 0.5;
                                                     }));
    ASSERT_FALSE(stoppedLoad.ok());
    EXPECT_TRUE(stoppedLoad.failure().cancelled);
    EXPECT_LT(loadStoppedAt, 1.0);

    TextTable theirs = stored;
    theirs(2, 2) = "theirs";
    // A new replacing write succeeds at once, so the stopped save left no lock on the table.
    ASSERT_TRUE(write(*c, theirs, "shared").ok());
    EXPECT_EQ(readGrid(*c, "shared"), theirs);
}

// Two sessions save the same table back at the same moment: the second waits for the first,
// then finds the table changed and is refused, so the table holds exactly the first one's data.
TEST_F(ServerTable, TwoSavesAtOnceTheSecondIsRefused)
{
    // 40 records that both sessions load before either saves.
    const TextTable start = bigGrid(40, 3);
    ASSERT_TRUE(write(*c, start, "shared").ok());

    std::promise<void> firstWaiting, release;
    std::shared_future<void> releaseSignal = release.get_future().share();
    std::promise<void> bothLoaded[2];
    std::shared_future<void> loadedSignals[2] = {bothLoaded[0].get_future().share(),
                                                 bothLoaded[1].get_future().share()};
    std::promise<void> firstInside;
    std::shared_future<void> firstInsideSignal = firstInside.get_future().share();

    struct Outcome {
        bool ok = false;
        QString message;
        TextTable grid;
    };
    // Each session loads, edits its own record and saves back, on a connection of its own thread.
    auto session = [&](int who, std::function<void()> beforeCommit) {
        Outcome outcome;
        auto connection = server->connect();
        // A failed connection still signals its load, so the other session does not wait forever.
        if (!connection) {
            bothLoaded[who].set_value();
            return outcome;
        }
        Result<DbTable::Loaded> loaded = DbTable::read(*connection, "shared");
        bothLoaded[who].set_value();
        if (!loaded.ok())
            return outcome;
        // Waits until the other session has loaded too, so both snapshots predate either save.
        loadedSignals[1 - who].wait();
        outcome.grid = loaded->grid;
        // Each session edits its own record (row 1 or 2) and both edit row 10, so the first's save
        // changes two records under the second.
        outcome.grid(who + 1, 2) = who == 0 ? "first" : "second";
        outcome.grid(10, 1) = who == 0 ? "1000" : "2000";
        // The second starts its save only once the first is inside beforeCommit and so holds the
        // table's lock.
        if (who == 1)
            firstInsideSignal.wait();
        DbTable::WriteRequest request;
        request.table = "shared";
        request.replace = true;
        request.expected = &loaded->snapshot;
        request.beforeCommit = std::move(beforeCommit);
        Result<DbTable::Snapshot> written = DbTable::write(*connection, outcome.grid, request);
        outcome.ok = written.ok();
        outcome.message = written.ok() ? QString() : written.failure().message;
        return outcome;
    };
    // The first session blocks in beforeCommit until release is set, keeping its transaction open.
    auto first = std::async(std::launch::async, session, 0, [&] {
        firstInside.set_value();
        releaseSignal.wait();
    });
    auto second = std::async(std::launch::async, session, 1, nullptr);

    ASSERT_EQ(firstInsideSignal.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    // The second save waits for the table's lock while the first has not committed yet.
    bool secondWaits = false;
    // Polls up to 600 times, 50 ms apart, for one ungranted lock, the second save waiting.
    for (int i = 0; i < 600 && !secondWaits; ++i) {
        secondWaits = scalar(*c, QStringLiteral("SELECT count(*) FROM pg_locks WHERE NOT granted")) == "1";
        if (!secondWaits)
            QThread::msleep(50);
    }
    // Released whether or not the wait was seen, so both threads finish and get() returns.
    release.set_value();
    const Outcome a = first.get(), b = second.get();
    EXPECT_TRUE(secondWaits);
    ASSERT_TRUE(a.ok) << a.message.toStdString();
    ASSERT_FALSE(b.ok);
    // "2 records" counts rows 1 and 10 changed by the first session.
    EXPECT_TRUE(
        b.message.startsWith(QStringLiteral("2 records changed on the server since you loaded the table.")))
        << b.message.toStdString();
    // The table holds the first session's grid only.
    EXPECT_EQ(readGrid(*c, "shared"), a.grid);
}

} // namespace

} // namespace tabrix
