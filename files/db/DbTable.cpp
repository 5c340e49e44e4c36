/*
 * Reads a database table into a matrix grid and writes a grid back as a table, keeping a snapshot
 * to notice changes made by others in between. read loads every row through readRows, decides
 * whether column 0 is a unique text key, and returns the grid with a snapshot of sorted (key, row
 * hash) pairs. write infers column types with shapeOf and then works inside one transaction. It
 * checks the table against the expected snapshot, drops and recreates it, inserts the rows in
 * batches and commits. It returns the snapshot of what it wrote as the expectation for the next
 * save. differences and changedRecords turn two snapshots into messages.
 */
#include "files/db/DbTable.h"

#include "files/db/DbConnection.h"
#include "files/formats/NumberText.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <new>
#include <unordered_set>

namespace tabrix::DbTable {

namespace {

// PostgreSQL's type numbers of real and double precision columns.
constexpr int kFloat4 = 700;
constexpr int kFloat8 = 701;
// Bound values in one INSERT: within what every SQLite build allows.
constexpr int kValuesPerInsert = 999;
// Rows read or written between two reports of progress.
constexpr std::size_t kRowsPerReport = 1024;
// The share of a save back that reading the table again, to compare it, takes.
constexpr double kCheckShare = 0.3;

Failure driverFailure(const QString& message, const QSqlError& error)
{
    return Failure{message, error.text()};
}

// SQLite's "database is locked": another program holds the file longer than the driver waits.
bool lockedFile(const QSqlError& error)
{
    return error.nativeErrorCode() == QLatin1String("5") || error.nativeErrorCode() == QLatin1String("6");
}

// 64-bit FNV-1a over the cells, each with a mark for NULL and its length, so that no two rows
// of different cells meet by concatenation.
class RowHash {
public:
    // Example: a NULL adds the single byte 1, while an empty string adds 2 and eight zero bytes,
    // so a NULL cell and an empty cell hash differently.
    void add(const std::string* text)
    {
        if (!text) {
            byte(1);
            return;
        }
        byte(2);
        const std::uint64_t size = text->size();
        // The length goes in lowest byte first, always as eight bytes whatever its size.
        for (int i = 0; i < 8; ++i)
            byte(static_cast<unsigned char>(size >> (8 * i)));
        for (unsigned char c : *text)
            byte(c);
    }
    std::uint64_t value() const { return h_; }

private:
    void byte(unsigned char c)
    {
        h_ ^= c;
        h_ *= 1099511628211ull;
    }
    std::uint64_t h_ = 14695981039346656037ull;
};

std::optional<long long> wholeNumber(const std::string& text)
{
    // Plain digits with an optional minus, no leading zero: the text a stored integer reads back as.
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    const std::size_t start = text[0] == '-' ? 1 : 0;
    // "0" and "-12" pass; "007", "-0" and "-" do not.
    if (start == text.size() || (text[start] == '0' && (text.size() > start + 1 || start == 1)))
        return std::nullopt;
    long long value = 0;
    // from_chars takes no plus sign, so "+5" fails. A value outside long long also fails with
    // result_out_of_range, so the 20-character limit trims only the obvious cases.
    const auto end = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end.ec != std::errc() || end.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A table that could not be read; a file another program holds locked is said so.
Failure readFailure(DbConnection& connection, const std::string& table, const QSqlError& error)
{
    // Only SQLite files get the locked-file message; a server's errors always take the general
    // one.
    if (!connection.isServer() && lockedFile(error))
        return driverFailure(
            QStringLiteral("The database file %1 is locked by another program. Try again once "
                           "that program is done with it.")
                .arg(connection.place().describe()),
            error);
    return driverFailure(QStringLiteral("The table \"%1\" of %2 could not be read.")
                             .arg(QString::fromStdString(table), connection.place().describe()),
                         error);
}

bool isServer(DbConnection& c)
{
    return c.isServer();
}

void appendWhole(std::string& out, long long value)
{
    char digits[24];
    // 24 bytes hold any long long, whose longest text is 20 characters.
    const auto end = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end.ptr);
}

// The text as UTF-8; most cells are ASCII, which needs no conversion of its own.
void appendUtf8(std::string& out, const QString& text)
{
    const QChar* units = text.constData();
    const qsizetype n = text.size();
    bool ascii = true;
    // The scan stops at the first code unit at or above 0x80.
    for (qsizetype i = 0; i < n && ascii; ++i)
        ascii = units[i].unicode() < 0x80;
    if (!ascii) {
        out += text.toStdString();
        return;
    }
    // ASCII code units are their own UTF-8 bytes, so they are copied one for one.
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(n));
    for (qsizetype i = 0; i < n; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<char>(units[i].unicode());
}

// Reads every row of a table: its column names, the cells as the matrix shows them (when
// wanted), and the snapshot.
struct Rows {
    // The names in the table's column order; there is one per value of each row.
    std::vector<std::string> columns;
    // Whether the driver reports column 0 as text, which is one of keyedBy's conditions.
    bool firstIsText = false;
    std::vector<std::string> cells; // row by row, NULL as empty
    // One hash per row, in the order read; its size is the row count.
    std::vector<std::uint64_t> hashes;
    std::vector<std::string> keys; // the first column's cells, for the key
    // A NULL in column 0 rules out the key, since NULL reads as an empty cell just like empty text
    // does.
    bool firstHasNull = false;
};

Result<Rows> readRows(DbConnection& connection, const std::string& table, bool wantCells,
                      const std::string& orderBy, const Progress& progress)
{
    // The number of rows, for the progress told while they are read.
    std::uint64_t total = 0;
    {
        QSqlQuery counted(connection.database());
        counted.setForwardOnly(true);
        if (!counted.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(quoted(table))))
            return readFailure(connection, table, counted.lastError());
        // An empty result leaves total at 0.
        if (counted.next())
            total = counted.value(0).toULongLong();
    }
    // A stop asked for before any row is read returns a cancel at once.
    if (!progress.report(0, total))
        return Failure::byCancel();
    QSqlQuery query(connection.database());
    query.setForwardOnly(true);
    // SQLite hands doubles over as numbers; PostgreSQL's text keeps a numeric column's digits.
    query.setNumericalPrecisionPolicy(isServer(connection) ? QSql::HighPrecision : QSql::LowPrecisionDouble);
    QString sql = QStringLiteral("SELECT * FROM %1").arg(quoted(table));
    // orderBy is a column name, quoted as an identifier; when it is empty, rows come in whatever
    // order the database gives.
    if (!orderBy.empty())
        sql += QStringLiteral(" ORDER BY %1").arg(quoted(orderBy));
    if (!query.exec(sql))
        return readFailure(connection, table, query.lastError());
    Rows rows;
    const QSqlRecord record = query.record();
    const int n = record.count();
    // Qt's SQLite driver drops double quotes from the names it reports: the file's own list has them.
    std::vector<std::string> names;
    if (!isServer(connection)) {
        QSqlQuery info(connection.database());
        info.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"));
        info.addBindValue(QString::fromStdString(table));
        if (info.exec())
            while (info.next())
                names.push_back(info.value(0).toString().toStdString());
    }
    std::vector<bool> floating(static_cast<std::size_t>(n));
    for (int c = 0; c < n; ++c) {
        const QSqlField field = record.field(c);
        rows.columns.push_back(names.size() == static_cast<std::size_t>(n)
                                   ? names[static_cast<std::size_t>(c)]
                                   : field.name().toStdString());
        // Under HighPrecision a server's real and double columns arrive as text, so they are
        // marked here to be parsed as doubles.
        floating[static_cast<std::size_t>(c)] =
            isServer(connection) && (field.typeID() == kFloat4 || field.typeID() == kFloat8);
    }
    rows.firstIsText = n > 0 && record.field(0).metaType().id() == QMetaType::QString;

    std::string cell;
    while (query.next()) {
        RowHash hash;
        for (int c = 0; c < n; ++c) {
            const QVariant v = query.value(c);
            const bool null = v.isNull();
            cell.clear();
            if (!null) {
                double d = 0;
                bool isNumber = false;
                // Example: a server double holding 0.1 arrives as the text "0.1", converts to a
                // double and is written by NumberText. An infinite or NaN value falls through to
                // the branches below.
                if (v.typeId() == QMetaType::Double || floating[static_cast<std::size_t>(c)])
                    d = v.toDouble(&isNumber);
                if (isNumber && std::isfinite(d))
                    cell = NumberText::format(d);
                else if (v.typeId() == QMetaType::LongLong)
                    appendWhole(cell, v.toLongLong());
                else if (v.typeId() == QMetaType::QString)
                    appendUtf8(cell, *static_cast<const QString*>(v.constData()));
                else if (v.typeId() == QMetaType::QByteArray)
                    cell = v.toByteArray().toStdString();
                else
                    cell = v.toString().toStdString();
            }
            // NULL and empty text differ in the hash even though both give an empty cell.
            hash.add(null ? nullptr : &cell);
            if (c == 0) {
                // Keys are kept even when cells are not wanted, because keyedBy and the snapshot
                // need them.
                rows.keys.push_back(cell);
                rows.firstHasNull = rows.firstHasNull || null;
            }
            if (wantCells)
                rows.cells.push_back(cell);
        }
        rows.hashes.push_back(hash.value());
        // Progress is reported every 1024 rows, and a stop there returns a cancel in the middle of
        // the read.
        if (rows.hashes.size() % kRowsPerReport == 0 && !progress.report(rows.hashes.size(), total))
            return Failure::byCancel();
    }
    // next() returns false both at the end and on an error, so the error is checked after the
    // loop.
    if (query.lastError().isValid())
        return driverFailure(QStringLiteral("The table \"%1\" of %2 could not be read.")
                                 .arg(QString::fromStdString(table), connection.place().describe()),
                             query.lastError());
    return rows;
}

// The name of the table's primary key when it is one column; empty otherwise.
Result<std::string> primaryKey(DbConnection& connection, const std::string& table)
{
    QSqlQuery query(connection.database());
    // On the server the key's columns come from the catalogue, with the name resolved as a quoted
    // identifier so its case is kept.
    if (isServer(connection))
        query.prepare(
            QStringLiteral("SELECT a.attname FROM pg_catalog.pg_index i JOIN pg_catalog.pg_attribute a "
                           "ON a.attrelid = i.indrelid AND a.attnum = ANY(i.indkey) "
                           "WHERE i.indisprimary AND i.indrelid = to_regclass(quote_ident(?))"));
    else
        query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0"));
    query.addBindValue(QString::fromStdString(table));
    if (!query.exec())
        return readFailure(connection, table, query.lastError());
    std::vector<std::string> names;
    while (query.next())
        names.push_back(query.value(0).toString().toStdString());
    // A composite key, like no key, gives an empty name, so such a table is neither ordered by a
    // key nor keyed.
    return names.size() == 1 ? names[0] : std::string();
}

// Whether the first column is the table's text key: so declared, and every value given once.
Result<bool> keyedBy(DbConnection& connection, const std::string& table, const Rows& rows)
{
    // The cheap checks come first; the catalogue is asked only when column 0 could be a key.
    if (rows.columns.empty() || !rows.firstIsText || rows.firstHasNull)
        return false;
    Result<std::string> key = primaryKey(connection, table);
    if (!key)
        return key.failure();
    if (*key != rows.columns[0])
        return false;
    std::unordered_set<std::string_view> seen;
    seen.reserve(rows.keys.size());
    // Example: the keys "a", "b", "a" fail at the second "a", and any empty key fails too. The
    // views point into rows.keys, which outlives the set.
    for (const std::string& k : rows.keys)
        if (k.empty() || !seen.insert(k).second)
            return false;
    return true;
}

Snapshot snapshotOf(const Rows& rows, bool keyed)
{
    Snapshot s;
    s.columns = rows.columns;
    s.keyed = keyed;
    s.rows.reserve(rows.hashes.size());
    for (std::size_t i = 0; i < rows.hashes.size(); ++i)
        s.rows.emplace_back(keyed ? rows.keys[i] : std::string(), rows.hashes[i]);
    // Sorting by key and then by hash lets keyedChanges walk two snapshots in step.
    std::sort(s.rows.begin(), s.rows.end());
    return s;
}

QString count(std::size_t n, const char* what, bool withNoun)
{
    // count(3, "changed", true) gives "3 records changed", and count(2, "added", false) gives "2
    // added".
    if (!withNoun)
        return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(what));
    return QStringLiteral("%1 %2 %3")
        .arg(n)
        .arg(n == 1 ? QStringLiteral("record") : QStringLiteral("records"), QLatin1String(what));
}

// Rolls the save's transaction back unless it was committed.
struct Transaction {
    // Holds a copy of the handle so that the destructor can still issue ROLLBACK.
    explicit Transaction(QSqlDatabase database) : db(std::move(database)) {}
    ~Transaction()
    {
        // Any return or exception before committed is set undoes the whole save.
        if (!committed)
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    QSqlDatabase db;
    bool committed = false;
};

// Runs one statement of the save, or says what went wrong.
Result<void> run(QSqlQuery& query, const QString& sql, const QString& what)
{
    if (!query.exec(sql))
        return driverFailure(what, query.lastError());
    return {};
}

QVariant boundValue(const std::string& text, Type type)
{
    // An empty cell binds as a NULL of the column's type, so it is stored as NULL rather than as 0
    // or "".
    if (text.empty()) {
        switch (type) {
        case Type::Integer: return QVariant(QMetaType::fromType<qlonglong>());
        case Type::Real: return QVariant(QMetaType::fromType<double>());
        case Type::Text: return QVariant(QMetaType::fromType<QString>());
        }
    }
    switch (type) {
    // typeOf picks Integer only when every non-empty cell of the column passes wholeNumber, and
    // this dereference relies on that.
    case Type::Integer: return QVariant(static_cast<qlonglong>(*wholeNumber(text)));
    case Type::Real: return QVariant(*NumberText::exact(text));
    case Type::Text: break;
    }
    return QVariant(QString::fromStdString(text));
}

QString sqlType(Type type, bool server)
{
    // The server's REAL is single precision and its INTEGER 32 bits: a cell would not read back.
    switch (type) {
    case Type::Integer: return server ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER");
    case Type::Real: return server ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("REAL");
    case Type::Text: break;
    }
    return QStringLiteral("TEXT");
}

// The rows of the matrix as the table will hold them, for the snapshot after a save.
Snapshot writtenSnapshot(const TextTable& grid, const Shape& shape)
{
    Snapshot s;
    for (const Column& c : shape.columns)
        s.columns.push_back(c.name);
    s.keyed = shape.primaryKey;
    for (int r = 1; r < grid.rows(); ++r) {
        RowHash hash;
        for (const Column& c : shape.columns) {
            const std::string& cell = grid(r, c.matrixCol);
            // Empty cells hash as NULL, matching boundValue, which stores them as NULL.
            hash.add(cell.empty() ? nullptr : &cell);
        }
        // Rows carry their key only when column 0 became the primary key.
        s.rows.emplace_back(s.keyed ? grid(r, 0) : std::string(), hash.value());
    }
    std::sort(s.rows.begin(), s.rows.end());
    return s;
}

} // namespace

QString quoted(const std::string& identifier)
{
    QString q = QString::fromStdString(identifier);
    // Example: a"b becomes "a""b", so any name can stand as an identifier in the SQL.
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

Result<std::vector<Entry>> list(DbConnection& connection)
{
    QSqlQuery query(connection.database());
    // The second value flags views and materialized views. On the server the catalogue and
    // information schemas are left out; in a file, SQLite's own sqlite_ tables are.
    const QString sql =
        isServer(connection)
            ? QStringLiteral(
                  "SELECT c.relname, c.relkind IN ('v', 'm') FROM pg_catalog.pg_class c "
                  "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
                  "WHERE c.relkind IN ('r', 'p', 'v', 'm', 'f') AND pg_catalog.pg_table_is_visible(c.oid) "
                  "AND n.nspname NOT IN ('pg_catalog', 'information_schema') ORDER BY 1")
            : QStringLiteral("SELECT name, type = 'view' FROM sqlite_master WHERE type IN ('table', 'view') "
                             "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY 1");
    if (!query.exec(sql))
        return driverFailure(
            QStringLiteral("The tables of %1 could not be listed.").arg(connection.place().describe()),
            query.lastError());
    std::vector<Entry> entries;
    while (query.next())
        entries.push_back({query.value(0).toString().toStdString(), query.value(1).toBool()});
    return entries;
}

Result<std::optional<Entry>> find(DbConnection& connection, const std::string& table)
{
    QSqlQuery query(connection.database());
    if (isServer(connection))
        query.prepare(QStringLiteral("SELECT c.relname, c.relkind IN ('v', 'm') FROM pg_catalog.pg_class c "
                                     "WHERE c.oid = to_regclass(quote_ident(?))"));
    else
        // SQLite knows a table by its name in any case.
        query.prepare(QStringLiteral("SELECT name, type = 'view' FROM sqlite_master "
                                     "WHERE type IN ('table', 'view') AND name = ? COLLATE NOCASE"));
    query.addBindValue(QString::fromStdString(table));
    if (!query.exec())
        return driverFailure(
            QStringLiteral("The tables of %1 could not be listed.").arg(connection.place().describe()),
            query.lastError());
    if (!query.next())
        return std::optional<Entry>();
    // The stored name is returned, which may differ in case from the one asked for; write drops
    // the table by that name.
    return std::optional<Entry>(Entry{query.value(0).toString().toStdString(), query.value(1).toBool()});
}

Result<Loaded> read(DbConnection& connection, const std::string& table, const Progress& progress)
{
    try {
        // A table with a key reads in its key's order: a server keeps rows in no order of their own.
        Result<std::string> key = primaryKey(connection, table);
        if (!key)
            return key.failure();
        // Rows come ordered by a single-column key even when keyedBy later rejects it as the
        // grid's key.
        Result<Rows> rows = readRows(connection, table, true, *key, progress);
        if (!rows)
            return rows.failure();
        Result<bool> keyed = keyedBy(connection, table, *rows);
        if (!keyed)
            return keyed.failure();
        Loaded loaded;
        loaded.keyed = *keyed;
        loaded.snapshot = snapshotOf(*rows, loaded.keyed);

        const int columns = static_cast<int>(rows->columns.size());
        const int records = static_cast<int>(rows->hashes.size());
        // Keyed: the key is column 0; otherwise column 0 is empty and the columns start at 1.
        const int shift = loaded.keyed ? 0 : 1;
        // Example: an unkeyed table with columns id and x and two rows gives a 3 by 3 grid whose
        // row 0 is "", "id", "x". A keyed one with name and val gives a 3 by 2 grid whose row 0 is
        // "name", "val".
        TextTable grid(records + 1, std::max(1, columns + shift));
        for (int c = 0; c < columns; ++c)
            grid(0, c + shift) = rows->columns[static_cast<std::size_t>(c)];
        std::size_t k = 0;
        // cells holds columns times records entries row by row, so k walks them in the same order.
        for (int r = 1; r <= records; ++r)
            for (int c = 0; c < columns; ++c)
                grid(r, c + shift) = std::move(rows->cells[k++]);
        loaded.grid = std::move(grid);
        return loaded;
    } catch (const std::bad_alloc&) {
        return Failure{QStringLiteral("The table \"%1\" is too large to load: there is not enough memory.")
                           .arg(QString::fromStdString(table)),
                       QStringLiteral("Out of memory.")};
    }
}

Type typeOf(const TextTable& grid, int col)
{
    bool any = false;
    bool whole = true;
    // Row 0 holds names, so cells start at row 1. Example: "1", "", "2" gives Integer; "1", "2.5"
    // gives Real; "1", "x" gives Text; a column with no non-empty cell is Text.
    for (int r = 1; r < grid.rows(); ++r) {
        const std::string& cell = grid(r, col);
        if (cell.empty())
            continue;
        any = true;
        // Once one cell is not whole, later cells skip wholeNumber and need only pass
        // NumberText::exact.
        if (whole && wholeNumber(cell))
            continue;
        whole = false;
        if (!NumberText::exact(cell))
            return Type::Text;
    }
    if (!any)
        return Type::Text;
    return whole ? Type::Integer : Type::Real;
}

Result<Shape> shapeOf(const TextTable& grid)
{
    Shape shape;
    // A single non-empty cell in column 0 makes it a key column.
    for (int r = 1; r < grid.rows() && !shape.withKey; ++r)
        shape.withKey = !grid(r, 0).empty();
    if (shape.withKey) {
        const std::string& corner = grid.valueOr(0, 0);
        // The key column is named by the corner cell, or "Record" when that is empty, and keeps
        // matrix column 0.
        shape.columns.push_back({corner.empty() ? std::string("Record") : corner, Type::Text, 0});
        std::unordered_set<std::string_view> seen;
        shape.primaryKey = true;
        // It becomes the primary key only when every record has a non-empty, distinct key; "a",
        // "", "b" leaves it a plain text column.
        for (int r = 1; r < grid.rows() && shape.primaryKey; ++r)
            shape.primaryKey = !grid(r, 0).empty() && seen.insert(grid(r, 0)).second;
    }
    for (int c = 1; c < grid.cols(); ++c) {
        const std::string& name = grid(0, c);
        // A field without a name fails the save before anything touches the database, since write
        // calls shapeOf first.
        if (name.empty())
            return Failure{QStringLiteral("Field %1 has no name, and every column of a table needs one. Give "
                                          "it a name in row 0 and save again.")
                               .arg(c),
                           QString()};
        shape.columns.push_back({name, typeOf(grid, c), c});
    }
    // This happens when no field exists and column 0 is empty in every record.
    if (shape.columns.empty())
        return Failure{QStringLiteral("The matrix has no fields to save as a table."), QString()};
    // Databases tell column names apart without regard to case.
    for (std::size_t i = 0; i < shape.columns.size(); ++i)
        for (std::size_t j = i + 1; j < shape.columns.size(); ++j)
            if (QString::fromStdString(shape.columns[i].name).toCaseFolded() ==
                QString::fromStdString(shape.columns[j].name).toCaseFolded())
                return Failure{
                    // Example: fields "Age" and "age" clash, and so does a field "record" beside
                    // an empty corner, which names the key column "Record".
                    QStringLiteral("Two columns would both be named \"%1\" (matrix columns %2 and %3); "
                                   "a table needs a different name for each. Rename one and save "
                                   "again.")
                        .arg(QString::fromStdString(shape.columns[j].name))
                        .arg(shape.columns[i].matrixCol)
                        .arg(shape.columns[j].matrixCol),
                    QString()};
    return shape;
}

namespace {

// The records of a keyed table that differ between two snapshots, by kind.
struct KeyedChanges {
    std::vector<std::string> changed, added, removed;
};

KeyedChanges keyedChanges(const Snapshot& before, const Snapshot& now)
{
    KeyedChanges k;
    auto a = before.rows.begin(), b = now.rows.begin();
    while (a != before.rows.end() || b != now.rows.end()) {
        // Both lists are sorted by key. A key only in before is removed, a key only in now is
        // added, and a key in both with different hashes is changed. Example: before a, b, c and
        // now b, c', d give removed a, changed c and added d.
        if (b == now.rows.end() || (a != before.rows.end() && a->first < b->first)) {
            k.removed.push_back(a++->first);
        } else if (a == before.rows.end() || b->first < a->first) {
            k.added.push_back(b++->first);
        } else {
            if (a->second != b->second)
                k.changed.push_back(a->first);
            ++a;
            ++b;
        }
    }
    return k;
}

} // namespace

QString changedRecords(const Snapshot& before, const Snapshot& now, int most)
{
    // The lists need keys on both sides and the same columns; otherwise the result is empty.
    if (!before.keyed || !now.keyed || before.columns != now.columns)
        return {};
    const KeyedChanges k = keyedChanges(before, now);
    // A negative most shows no keys, only the counts.
    const std::size_t shown = static_cast<std::size_t>(std::max(0, most));
    QStringList lines;
    auto line = [&](const char* what, const std::vector<std::string>& keys) {
        if (keys.empty())
            return;
        QStringList names;
        for (std::size_t i = 0; i < keys.size() && i < shown; ++i)
            names << QString::fromStdString(keys[i]);
        QString text = QLatin1String(what) + names.join(QStringLiteral(", "));
        // Example: with most 10 and 12 changed keys, the line names ten and ends " and 2 more".
        if (keys.size() > shown)
            text += QStringLiteral(" and %1 more").arg(keys.size() - shown);
        lines << text;
    };
    line("Changed: ", k.changed);
    line("Added: ", k.added);
    line("Removed: ", k.removed);
    return lines.join(QLatin1Char('\n'));
}

QString differences(const Snapshot& before, const Snapshot& now)
{
    if (before.columns != now.columns)
        return QStringLiteral("The table's columns changed");
    std::size_t changed = 0, added = 0, removed = 0;
    // Keyed snapshots are compared record by record; otherwise only the hashes are compared, as a
    // multiset.
    if (before.keyed && now.keyed) {
        const KeyedChanges k = keyedChanges(before, now);
        changed = k.changed.size();
        added = k.added.size();
        removed = k.removed.size();
    } else {
        // Without a key a changed record is one gone and one new; the pairs count as changes.
        std::vector<std::uint64_t> x, y;
        for (const auto& r : before.rows)
            x.push_back(r.second);
        for (const auto& r : now.rows)
            y.push_back(r.second);
        std::sort(x.begin(), x.end());
        std::sort(y.begin(), y.end());
        std::vector<std::uint64_t> common;
        // set_intersection on sorted vectors keeps a repeated hash as often as both sides have it.
        std::set_intersection(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(common));
        const std::size_t gone = x.size() - common.size(), fresh = y.size() - common.size();
        // Example: before A, B, C and now A, D leave one common hash, two gone and one new: 1
        // changed and 1 removed, shown as "1 record changed and 1 removed".
        changed = std::min(gone, fresh);
        removed = gone - changed;
        added = fresh - changed;
    }
    QStringList parts;
    if (changed)
        parts << count(changed, "changed", parts.isEmpty());
    if (added)
        parts << count(added, "added", parts.isEmpty());
    if (removed)
        parts << count(removed, "removed", parts.isEmpty());
    // Equal snapshots give an empty string, which write takes as no change.
    if (parts.isEmpty())
        return {};
    if (parts.size() == 1)
        return parts[0];
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

Result<Snapshot> write(DbConnection& connection, const TextTable& grid, const WriteRequest& request,
                       const Progress& progress)
{
    // The matrix is checked before the transaction starts, so a matrix that cannot be saved never
    // locks the file.
    Result<Shape> shaped = shapeOf(grid);
    if (!shaped)
        return shaped.failure();
    const Shape& shape = *shaped;
    const bool server = isServer(connection);
    const QString name = QString::fromStdString(request.table);
    const QString where = connection.place().describe();
    const QString notSaved = QStringLiteral("The table \"%1\" could not be saved in %2.").arg(name, where);

    // SQLite takes the file's write lock at once, so no other writer comes between the check
    // and the write; the server's lock is taken on the table below.
    {
        QSqlQuery begin(connection.database());
        if (!begin.exec(server ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"))) {
            // A file still locked after the busy timeout gets its own message.
            if (!server && lockedFile(begin.lastError()))
                return driverFailure(
                    QStringLiteral("The database file %1 is locked by another program, so the "
                                   "table \"%2\" was not saved. Try again once that program is "
                                   "done with it.")
                        .arg(where, name),
                    begin.lastError());
            return driverFailure(notSaved, begin.lastError());
        }
    }
    // Declared before every statement of the save, so it ends the transaction after they are gone:
    // whatever way the save leaves (a failure, an exception) that is not its commit undoes it all.
    Transaction transaction(connection.database());
    QSqlQuery query(connection.database());
    // fail turns a Failure into the save's result type for the returns below.
    auto fail = [](const Failure& failure) -> Result<Snapshot> { return failure; };

    Result<std::optional<Entry>> existing = find(connection, request.table);
    if (!existing)
        return fail(existing.failure());
    if (*existing && (*existing)->view)
        return fail(
            Failure{QStringLiteral("\"%1\" in %2 is a view, which cannot hold the matrix. Save it as a "
                                   "table of another name.")
                        .arg(name, where),
                    QString()});
    // An existing table is overwritten only when the request allows it.
    if (*existing && !request.replace)
        return fail(
            Failure{QStringLiteral("The table \"%1\" already exists in %2.").arg(name, where), QString()});

    // expected is the snapshot from the load or from the last save; without one, the table is not
    // compared.
    if (request.expected) {
        const QString place = server ? QStringLiteral("on the server") : QStringLiteral("in the file");
        const QString advice = QStringLiteral("Your matrix was not saved into \"%1\", and nothing is lost: "
                                              "the matrix is as you left it, and the "
                                              "table keeps the other changes. Save the matrix as a table of "
                                              "another name, or load the table "
                                              "again to see them.")
                                   .arg(name);
        if (!*existing)
            return fail(Failure{QStringLiteral("The table \"%1\" was removed %2 since you loaded it. %3")
                                    .arg(name, place, advice),
                                QString()});
        // Other saves wait here until this one is done, and then find the table changed.
        if (server)
            if (Result<void> locked =
                    run(query, QStringLiteral("LOCK TABLE %1 IN EXCLUSIVE MODE").arg(quoted(request.table)),
                        notSaved);
                !locked)
                return fail(locked.failure());
        // Only hashes and keys are read here; the check takes the first 30% of the progress.
        Result<Rows> rows = readRows(connection, request.table, false, {}, progress.part(0, kCheckShare));
        if (!rows)
            return fail(rows.failure());
        Result<bool> keyed = keyedBy(connection, request.table, *rows);
        if (!keyed)
            return fail(keyed.failure());
        const Snapshot now = snapshotOf(*rows, *keyed);
        const QString changed = differences(*request.expected, now);
        // The reason lists up to ten changed keys; trimmed drops the trailing newline when
        // changedRecords gives nothing.
        if (!changed.isEmpty())
            return fail(
                Failure{QStringLiteral("%1 %2 since you loaded the table. %3").arg(changed, place, advice),
                        (QStringLiteral("The table \"%1\" of %2 no longer holds what was loaded from it.\n")
                             .arg(name, where) +
                         changedRecords(*request.expected, now, 10))
                            .trimmed()});
    }

    // The found table is dropped by its stored name, which in SQLite may differ in case from the
    // requested one.
    if (*existing)
        if (Result<void> dropped =
                run(query, QStringLiteral("DROP TABLE %1").arg(quoted((*existing)->name)), notSaved);
            !dropped)
            return fail(dropped.failure());
    QStringList definitions;
    for (std::size_t i = 0; i < shape.columns.size(); ++i) {
        const Column& c = shape.columns[i];
        QString d = quoted(c.name) + QLatin1Char(' ') + sqlType(c.type, server);
        // Only column 0 can be the primary key, and only when shapeOf found every key present and
        // unique.
        if (i == 0 && shape.primaryKey)
            d += QStringLiteral(" PRIMARY KEY NOT NULL");
        definitions << d;
    }
    if (Result<void> created = run(
            query, QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(request.table), definitions.join(", ")),
            notSaved);
        !created)
        return fail(created.failure());

    const int columns = static_cast<int>(shape.columns.size());
    // Example: 4 columns give 249 rows per statement, which is 996 bound values.
    const int rowsPerInsert = std::max(1, kValuesPerInsert / columns);
    QString oneRow =
        QStringLiteral("(") + QStringList(columns, QStringLiteral("?")).join(',') + QLatin1Char(')');
    // With a check, writing reports across the last 70% of the progress; without one, across all
    // of it.
    const Progress writing = request.expected ? progress.part(kCheckShare, 1) : progress;
    QSqlQuery insert(connection.database());
    int prepared = 0; // rows of the statement prepared in insert
    for (int first = 1; first < grid.rows(); first += rowsPerInsert) {
        const int n = std::min(rowsPerInsert, grid.rows() - first);
        // Example: 600 records go in as 249, 249 and 102 rows, so the statement is prepared for
        // the first batch and again for the shorter last one.
        if (n != prepared) {
            const QString sql = QStringLiteral("INSERT INTO %1 VALUES %2")
                                    .arg(quoted(request.table), QStringList(n, oneRow).join(','));
            if (!insert.prepare(sql))
                return fail(driverFailure(notSaved, insert.lastError()));
            prepared = n;
        }
        int k = 0;
        // Values bind row by row and column by column, the order of the placeholders.
        for (int r = first; r < first + n; ++r)
            for (const Column& c : shape.columns)
                insert.bindValue(k++, boundValue(grid(r, c.matrixCol), c.type));
        if (!insert.exec())
            return fail(driverFailure(notSaved, insert.lastError()));
        // Progress reports the records written out of all records; a stop cancels the save, and
        // the transaction rolls back.
        if (!writing.report(static_cast<std::uint64_t>(first + n - 1),
                            static_cast<std::uint64_t>(grid.rows() - 1)))
            return fail(Failure::byCancel());
    }
    // The insert statement is released before the commit.
    insert.finish();
    // beforeCommit runs with every row inserted and the transaction still open.
    if (request.beforeCommit)
        request.beforeCommit();
    if (Result<void> committed = run(query, QStringLiteral("COMMIT"), notSaved); !committed)
        return fail(committed.failure());
    // This is set only after COMMIT succeeded, so a failed commit is still rolled back by the
    // destructor.
    transaction.committed = true;
    // The result is what the next save of this table expects to find.
    return writtenSnapshot(grid, shape);
}

} // namespace tabrix::DbTable
