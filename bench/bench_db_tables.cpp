// Times a matrix of 20000 records x 50 fields (about 1M cells) saved into and loaded from a
// database table: an SQLite file in a temporary folder, and a PostgreSQL server that the bench
// starts in a temporary folder (as the tests do) and stops again.
//
//   bench_db_tables            both
//   bench_db_tables sqlite     the SQLite file only
//   bench_db_tables server     the server only
//
// For each: the first save (a new table), the load, and the save back after one edit, which
// first reads the whole table again under its lock to see whether anyone changed it. Each line
// gives the wall time and the processor time of this program ("cpu") and, for the server, of the
// server's process serving the connection ("server"), which a busy machine does not inflate.
#include "bench/PeakMemory.h"
#include "bench/Seconds.h"
#include "bench/SurveyTable.h"
#include "files/db/DbConnection.h"
#include "files/db/DbTable.h"
#include "tests/files/db/PgServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

using namespace tabrix;

namespace {

constexpr int kRecords = 20000;
constexpr int kFields = 50;

using bench::processorSeconds;
using bench::secondsSince;

// Processor seconds used so far by the server process of the connection (on Linux, from /proc);
// 0 for a file, or where that cannot be read.
double serverSeconds(DbConnection& connection)
{
    if (!connection.isServer())
        return 0;
    QSqlQuery query(connection.database());
    if (!query.exec(QStringLiteral("SELECT pg_backend_pid()")) || !query.next())
        return 0;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(query.value(0).toLongLong()));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // The fields after the command's name (which ends with ')'): utime and stime are the 12th
    // and 13th of them, in clock ticks.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return static_cast<double>(fields[11].toLongLong() + fields[12].toLongLong()) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Wall and processor time of one step.
class Step {
public:
    explicit Step(DbConnection& connection)
        : connection_(connection), wall_(std::chrono::steady_clock::now()), cpu_(processorSeconds()),
          server_(serverSeconds(connection))
    {
    }
    void print(const char* label, const char* what) const
    {
        std::printf("%-7s %-18s %7.3f s  cpu %6.3f s", label, what, secondsSince(wall_),
                    processorSeconds() - cpu_);
        if (connection_.isServer())
            std::printf("  server %6.3f s", serverSeconds(connection_) - server_);
        std::printf("\n");
    }

private:
    DbConnection& connection_;
    std::chrono::steady_clock::time_point wall_;
    double cpu_;
    double server_;
};

bool run(const char* label, DbConnection& connection, const TextTable& table)
{
    const double cells = static_cast<double>(table.rows()) * table.cols() / 1e6;
    DbTable::WriteRequest request;
    request.table = "bench";
    request.replace = true;

    std::optional<Step> step(std::in_place, connection);
    Result<DbTable::Snapshot> saved = DbTable::write(connection, table, request);
    if (!saved) {
        std::fprintf(stderr, "%s: %s (%s)\n", label, qPrintable(saved.failure().message),
                     qPrintable(saved.failure().reason));
        return false;
    }
    std::printf("%-7s %.2fM cells\n", label, cells);
    step->print(label, "save (new table)");

    step.emplace(connection);
    Result<DbTable::Loaded> loaded = DbTable::read(connection, "bench");
    if (!loaded || !(loaded->grid == table)) {
        std::fprintf(stderr, "%s: the table did not read back as written\n", label);
        return false;
    }
    step->print(label, "load");

    TextTable edited = loaded->grid;
    edited(7, 3) = "edited";
    request.expected = &loaded->snapshot;
    step.emplace(connection);
    Result<DbTable::Snapshot> back = DbTable::write(connection, edited, request);
    if (!back) {
        std::fprintf(stderr, "%s: %s (%s)\n", label, qPrintable(back.failure().message),
                     qPrintable(back.failure().reason));
        return false;
    }
    step->print(label, "save back (check)");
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
