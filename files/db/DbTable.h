#pragma once

#include "base/Progress.h"
#include "base/Result.h"
#include "base/TextTable.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tabrix {

class DbConnection;

// A database table as the console's matrix, and the matrix written back as a table.
//
// Loading: row 0 holds the field names, one per column. When the table's first column is its
// primary key and holds text, that column gives the record identifiers (column 0) and its name
// the corner; otherwise column 0 stays empty and every column is a field. NULL reads as an
// empty cell; numbers read as their shortest exact text.
//
// Saving: the record identifiers become the first column (named by the corner, "Record" when
// the corner is empty) when any record has one, the table's primary key when they are all given
// and distinct; every field becomes a column typed INTEGER, REAL or TEXT by what its cells hold,
// so each cell reads back as the same text. An empty cell is written as NULL.
namespace DbTable {

struct Entry {
    std::string name;
    bool view = false;
};

// The rows of a table as they stood at one moment: the column names and a checksum per row,
// by the key when the table has one. A save back compares it with the table as it stands then.
struct Snapshot {
    std::vector<std::string> columns;
    bool keyed = false;
    // (key, checksum) sorted; the key is empty for a table without one.
    std::vector<std::pair<std::string, std::uint64_t>> rows;

    bool operator==(const Snapshot&) const = default;
};

struct Loaded {
    TextTable grid;
    bool keyed = false; // column 0 holds the table's key
    Snapshot snapshot;
};

// The tables and views, by name.
Result<std::vector<Entry>> list(DbConnection& connection);

// A stop asked for through progress gives a cancelled failure.
Result<Loaded> read(DbConnection& connection, const std::string& table, const Progress& progress = {});

// How the matrix becomes a table: the columns in order and their types.
enum class Type { Integer, Real, Text };
struct Column {
    std::string name;
    Type type = Type::Text;
    int matrixCol = 0; // the matrix column it comes from
};
struct Shape {
    std::vector<Column> columns;
    bool withKey = false;    // the identifiers are written, as the first column
    bool primaryKey = false; // ... and are distinct and given, so they are the table's key
};
// Why a matrix cannot be a table (a field without a name, two fields of one name) is a failure.
Result<Shape> shapeOf(const TextTable& grid);
// The type of one column of the matrix, by its cells from row 1 down.
Type typeOf(const TextTable& grid, int col);

struct WriteRequest {
    std::string table;
    // An existing table of that name is replaced (otherwise the save is refused).
    bool replace = false;
    // The table as it was loaded: the save is refused when the table differs from it now.
    const Snapshot* expected = nullptr;
    // Called inside the transaction, after the rows are written and before they are committed.
    std::function<void()> beforeCommit;
};

// Writes the matrix in one transaction: everything or, on any failure, nothing. Gives the
// snapshot of the table as written, for the next save back. A stop asked for through progress
// rolls the transaction back and gives a cancelled failure.
Result<Snapshot> write(DbConnection& connection, const TextTable& grid, const WriteRequest& request,
                       const Progress& progress = {});

// The table's entry, or nothing when there is no table or view of that name.
Result<std::optional<Entry>> find(DbConnection& connection, const std::string& table);

// "12 records changed" and the like, from two snapshots of one table; empty when they agree.
QString differences(const Snapshot& before, const Snapshot& now);

// For a table with a key: the records changed, added and removed, a line each, up to `most`
// keys a line ("Changed: P004, P005 and 10 more").
QString changedRecords(const Snapshot& before, const Snapshot& now, int most);

// An SQL identifier in double quotes, any double quote in it doubled.
QString quoted(const std::string& identifier);

} // namespace DbTable

} // namespace tabrix
