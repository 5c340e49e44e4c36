/*
 * Connects database tables with the console document: readTableLoad reads a table through DbTable,
 * lays it out as a database file load and attaches a TableOrigin, and saveTable writes the matrix
 * back through DbTable. The origin holds the snapshot from the load or the last save. saveTable
 * passes it to the write only when the target is that same table, so a change made there since is
 * caught. Each successful save replaces the origin with the snapshot of what was just written.
 */
#include "files/db/TableDocument.h"

#include "core/ConsoleDocument.h"
#include "files/DatabaseFile.h"
#include "files/LoadPlan.h"

#include <utility>

namespace tabrix {

namespace {

bool sameTable(const TableOrigin& origin, const DbPlace& place, const std::string& table)
{
    // Tables in two different databases are never the same, whatever their names.
    if (!origin.place.sameDatabase(place))
        return false;
    // SQLite knows a table by its name in any case; the server by its exact name.
    if (place.kind == DbPlace::Kind::SqliteFile)
        return QString::fromStdString(origin.table).toCaseFolded() ==
               QString::fromStdString(table).toCaseFolded();
    return origin.table == table;
}

std::shared_ptr<TableOrigin> originOf(const std::shared_ptr<DbConnection>& connection,
                                      const std::string& table, DbTable::Snapshot snapshot)
{
    auto origin = std::make_shared<TableOrigin>();
    origin->place = connection->place();
    origin->table = table;
    origin->snapshot = std::move(snapshot);
    // Only a server's session is kept with the origin; for a file the origin holds no connection.
    if (connection->isServer())
        origin->connection = connection;
    return origin;
}

} // namespace

Result<DocumentLoad> readTableLoad(const std::shared_ptr<DbConnection>& connection, const std::string& table,
                                   const Progress& progress)
{
    Result<DbTable::Loaded> loaded = DbTable::read(*connection, table, progress);
    if (!loaded)
        return loaded.failure();
    DatabaseFile::Contents contents;
    // Row 0 holds the field names and column 0 the record identifiers, so each count leaves one
    // out; a table read without a key still has its empty column 0.
    contents.records = loaded->grid.rows() - 1;
    contents.fields = loaded->grid.cols() - 1;
    // Copied before the grid is moved into contents.
    const std::string corner = loaded->grid(0, 0);
    contents.grid = std::move(loaded->grid);
    // Laid out as the program's own database file is, and restored the same way.
    std::optional<DocumentLoad> load = prepareDatabaseLoad(std::move(contents), corner);
    if (!load)
        return Failure{QStringLiteral("The table \"%1\" is too large to load: there is not enough memory.")
                           .arg(QString::fromStdString(table)),
                       outOfMemory(QString::fromStdString(table)).reason};
    load->origin = originOf(connection, table, std::move(loaded->snapshot));
    return std::move(*load);
}

const TableOrigin* tableOrigin(const ConsoleDocument& document)
{
    return dynamic_cast<const TableOrigin*>(document.origin().get());
}

Result<void> saveTable(ConsoleDocument& document, const std::shared_ptr<DbConnection>& connection,
                       const std::string& table, bool replace, const Progress& progress)
{
    DbTable::WriteRequest request;
    request.table = table;
    request.replace = replace;
    const TableOrigin* origin = tableOrigin(document);
    if (origin && sameTable(*origin, connection->place(), table))
        request.expected = &origin->snapshot;
    Result<DbTable::Snapshot> written =
        DbTable::write(*connection, document.matrix.table(), request, progress);
    if (!written)
        return written.failure();
    // Reached only after a successful write; on any failure the document keeps its saved state and
    // its origin.
    document.markSaved();
    document.setOrigin(originOf(connection, table, std::move(*written)));
    return {};
}

} // namespace tabrix
