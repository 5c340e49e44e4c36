// Times a matrix of 20000 records x 50 fields (about 1M cells) saved into and loaded from a
// database table: an SQLite file in a temporary folder, and a PostgreSQL server that the bench
// starts in a temporary folder (as the tests do) and stops again.
//
//   bench_db_tables            both
//   bench_db_tables sqlite     the SQLite file only
//   bench_db_tables server     the server only
//
// For each: the first save (a new table), the load, and the save back after one edit, which
// first reads the whole table again under its lock to see whether anyone changed it.
#include "bench/PeakMemory.h"
#include "bench/Seconds.h"
#include "bench/SurveyTable.h"
#include "files/db/DbConnection.h"
#include "files/db/DbTable.h"
#include "tests/files/db/PgServer.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

using namespace tabrix;

namespace {

constexpr int kRecords = 20000;
constexpr int kFields = 50;

using bench::secondsSince;

bool run(const char* label, DbConnection& connection, const TextTable& table)
{
    const double cells = static_cast<double>(table.rows()) * table.cols() / 1e6;
    DbTable::WriteRequest request;
    request.table = "bench";
    request.replace = true;

    auto start = std::chrono::steady_clock::now();
    Result<DbTable::Snapshot> saved = DbTable::write(connection, table, request);
    if (!saved) {
        std::fprintf(stderr, "%s: %s (%s)\n", label, qPrintable(saved.failure().message),
                     qPrintable(saved.failure().reason));
        return false;
    }
    std::printf("%-7s save (new table)  %7.3f s  %.2fM cells\n", label, secondsSince(start), cells);

    start = std::chrono::steady_clock::now();
    Result<DbTable::Loaded> loaded = DbTable::read(connection, "bench");
    if (!loaded || !(loaded->grid == table)) {
        std::fprintf(stderr, "%s: the table did not read back as written\n", label);
        return false;
    }
    std::printf("%-7s load              %7.3f s\n", label, secondsSince(start));

    TextTable edited = loaded->grid;
    edited(7, 3) = "edited";
    request.expected = &loaded->snapshot;
    start = std::chrono::steady_clock::now();
    Result<DbTable::Snapshot> back = DbTable::write(connection, edited, request);
    if (!back) {
        std::fprintf(stderr, "%s: %s (%s)\n", label, qPrintable(back.failure().message),
                     qPrintable(back.failure().reason));
        return false;
    }
    std::printf("%-7s save back (check) %7.3f s\n", label, secondsSince(start));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool sqlite = argc < 2 || std::strcmp(argv[1], "sqlite") == 0;
    const bool server = argc < 2 || std::strcmp(argv[1], "server") == 0;
    TextTable table = surveyTable(kRecords, kFields);
    // Identifiers in the order a keyed table reads back in, so the load can be checked cell for cell.
    for (int r = 1; r <= kRecords; ++r)
        table(r, 0) = QStringLiteral("R%1").arg(r, 5, 10, QLatin1Char('0')).toStdString();
    bool ok = true;
    if (sqlite) {
        QTemporaryDir dir;
        DbConnection::Options options;
        options.mayCreateFile = true;
        Result<std::unique_ptr<DbConnection>> c =
            DbConnection::open(DbPlace::sqlite(dir.filePath(QStringLiteral("bench.db"))), {}, options);
        ok = c && run("sqlite", **c, table) && ok;
    }
    if (server) {
        PgServer pg;
        if (!pg.error().isEmpty()) {
            std::fprintf(stderr, "the PostgreSQL server did not start: %s\n", qPrintable(pg.error()));
            return 1;
        }
        std::unique_ptr<DbConnection> c = pg.connect();
        ok = c && run("server", *c, table) && ok;
    }
    std::printf("peak memory %.0f MB\n", peakMb());
    return ok ? 0 : 1;
}
