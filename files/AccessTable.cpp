#include "files/AccessTable.h"

// libmdb's header wraps glib in its own extern "C" unless glib comes first.
#include <glib.h>
#include <mdbtools.h>

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace tabrix {

namespace {

// Long memo texts must not be cut at libmdb's default of 16 KiB.
constexpr std::size_t kBindSize = 256 * 1024;
// Access itself allows no more fields in a table.
constexpr unsigned kMaxColumns = 255;
// The grid grows from here as rows are read.
constexpr int kFirstRows = 64;

// Proleptic Gregorian date of a day count from 1970-01-01 (H. Hinnant's civil_from_days).
void civilFromDays(long long z, long long* year, unsigned* month, unsigned* day)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    *day = doy - (153 * mp + 2) / 5 + 1;
    *month = mp < 10 ? mp + 3 : mp - 9;
    *year = static_cast<long long>(yoe) + era * 400 + (*month <= 2 ? 1 : 0);
}

struct MdbCloser {
    void operator()(MdbHandle* h) const { mdb_close(h); }
};
struct TableFreer {
    void operator()(MdbTableDef* t) const { mdb_free_tabledef(t); }
};

Failure fail(const QString& path, const QString& reason)
{
    return Failure{QStringLiteral("The Access table could not be read."),
                   QStringLiteral("%1: %2").arg(path, reason)};
}

} // namespace

namespace AccessTable {

std::string formatDate(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 1e8)
        return {};
    // The whole part counts days from 1899-12-30 (negative before it); the fraction is the time
    // of day even for negative values.
    const double whole = std::trunc(value);
    long long days = static_cast<long long>(whole);
    long long seconds = std::llround(std::fabs(value - whole) * 86400.0);
    if (seconds >= 86400) {
        seconds -= 86400;
        ++days;
    }
    char time[64];
    std::snprintf(time, sizeof time, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (days == 0) // a time of day without a date, as the engine stores one
        return time;
    long long year = 0;
    unsigned month = 0;
    unsigned day = 0;
    civilFromDays(days - 25569, &year, &month, &day);
    char date[48];
    std::snprintf(date, sizeof date, "%04lld-%02u-%02u", year, month, day);
    std::string text = date;
    if (seconds != 0)
        text.append(" ").append(time);
    return text;
}

Result<TextTable> read(const QString& databasePath, const std::string& tableName)
{
    const QFileInfo info(databasePath);
    if (!info.exists())
        return fail(databasePath, QStringLiteral("no such file"));
    if (!info.isFile() || !info.isReadable())
        return fail(databasePath, QStringLiteral("the file cannot be read"));

    const QByteArray name = QFile::encodeName(databasePath);
    std::unique_ptr<MdbHandle, MdbCloser> mdb(mdb_open(name.constData(), MDB_NOFLAGS));
    if (!mdb)
        return fail(databasePath, QStringLiteral("not an Access database"));
    mdb_set_bind_size(mdb.get(), kBindSize);

    std::string table = tableName;
    std::unique_ptr<MdbTableDef, TableFreer> def(mdb_read_table_by_name(mdb.get(), table.data(), MDB_TABLE));
    if (!def)
        return fail(databasePath, QStringLiteral("no table \"%1\"").arg(QString::fromStdString(tableName)));
    if (!mdb_read_columns(def.get()) || mdb_rewind_table(def.get()) != 0)
        return fail(databasePath,
                    QStringLiteral("the table \"%1\" cannot be read").arg(QString::fromStdString(tableName)));

    // Counts stored in the file are only claims: nothing is allocated from them beyond what an
    // Access table can hold, and a count that disagrees with the rows read is damage.
    const QString damaged = QStringLiteral("the database is damaged");
    if (def->num_cols > kMaxColumns || def->columns == nullptr || def->columns->len != def->num_cols)
        return fail(databasePath, damaged);
    const int fields = static_cast<int>(def->num_cols);
    std::vector<MdbColumn*> columns(fields);
    std::vector<std::vector<char>> buffers(fields, std::vector<char>(kBindSize));
    std::vector<int> lengths(fields);
    for (int c = 0; c < fields; ++c) {
        columns[c] = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, c));
        mdb_bind_column(def.get(), c + 1, buffers[c].data(), &lengths[c]);
    }

    TextTable grid(kFirstRows, fields + 1);
    for (int c = 0; c < fields; ++c)
        grid(0, c + 1) = columns[c]->name;

    long long row = 0;
    while (mdb_fetch_row(def.get())) {
        ++row;
        if (row > static_cast<long long>(def->num_rows))
            return fail(databasePath, damaged);
        if (row >= grid.rows())
            grid.resize(grid.rows() * 2, grid.cols());
        for (int c = 0; c < fields; ++c) {
            const MdbColumn* col = columns[c];
            std::string& cell = grid(static_cast<int>(row), c + 1);
            if (lengths[c] == 0)
                continue; // null or empty
            switch (col->col_type) {
            case MDB_DATETIME:
                // libmdb's own text is wrong before 1900 and after 2038; read the stored value.
                cell = formatDate(mdb_get_double(mdb->pg_buf, col->cur_value_start));
                break;
            case MDB_BOOL: cell = buffers[c][0] == '0' ? "False" : "True"; break;
            case MDB_OLE:
            case MDB_BINARY: break; // pictures and bytes have no text
            default: cell.assign(buffers[c].data(), static_cast<std::size_t>(lengths[c]));
            }
        }
    }
    if (row != static_cast<long long>(def->num_rows))
        return fail(databasePath, damaged);
    grid.resize(static_cast<int>(row) + 1, grid.cols());
    return grid;
}

} // namespace AccessTable

} // namespace tabrix
