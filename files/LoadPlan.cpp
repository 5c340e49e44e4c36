/*
 * Builds a DocumentLoad for each source (database text file, delimited table, Access table)
 * without touching the document, commits it in a separate call, and saves the matrix in either of
 * two formats. The read functions call a reader and turn a stopped progress into a cancelled
 * Failure before they look at the result. They then hand what was read to the matching prepare
 * function. Only commitLoad changes the ConsoleDocument, so a failure at any earlier step leaves
 * the document as it was, and running out of memory becomes the outOfMemory message instead of an
 * exception.
 */
#include "files/LoadPlan.h"

#include "core/ConsoleDocument.h"
#include "files/CsvExport.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

namespace tabrix {

namespace {
// Both failures of readDatabaseLoad share this message, the unreadable file and the one that ran
// out of memory; their details tell them apart.
const QString kNotDatabaseFile = QStringLiteral("The file is not a database text file that can be loaded.");
} // namespace

QString outOfMemory(const QString& path)
{
    return QStringLiteral("%1: not enough memory to load it; the matrix is as it was").arg(path);
}

// Everything is built inside the try, so a bad_alloc or length_error in any copy or resize gives
// nullopt, which the caller reports as lack of memory; any other exception propagates.
std::optional<DocumentLoad> prepareDatabaseLoad(DatabaseFile::Contents contents, const std::string& corner)
{
    try {
        DocumentLoad l;
        l.kind = LoadKind::DatabaseFile;
        // The counts are taken before the grid is moved out of contents; the grid is (records + 1)
        // x (fields + 1), with row 0 and column 0 holding the names and identifiers.
        l.records = contents.records;
        l.fields = contents.fields;
        l.grid = std::move(contents.grid);
        l.grid(0, 0) = corner; // the corner is not part of the file
        l.names = DocumentLoad::Names::FromGrid;
        // The identifiers and names as the grid holds them (entry 0 is the corner, which nothing
        // reads), and the values at (1 .. records, 1 .. fields) as in the grid: all three share
        // the grid's store. Restore takes the names from RecordIds and FieldNames.
        l.recordIds = NameArray::down(l.grid, static_cast<std::size_t>(l.records) + 2);
        // Each name array is asked for two more entries than its count: with 3 fields it asks for
        // 5 entries while the grid has 4 columns.
        l.fieldIds = NameArray::across(l.grid, static_cast<std::size_t>(l.fields) + 2);
        l.loadedMatrix = l.grid;
        // The as-loaded copy is one row and one column larger than the grid: 10 records and 4
        // fields give an 11 x 5 grid and a 12 x 6 copy.
        l.loadedMatrix->resize(l.records + 2, l.fields + 2);
        l.loadedRows = l.records;
        l.loadedFields = l.fields;
        l.clipRows = l.records + 1;
        l.clipCols = l.fields + 1;
        // The cursor starts on the first value cell (1, 1), and the min keeps it inside a grid
        // without records or fields: a 1 x 4 grid puts it at (0, 1).
        l.row = std::min(1, l.grid.rows() - 1);
        l.col = std::min(1, l.grid.cols() - 1);
        return l;
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    return std::nullopt;
}

// Nothing here can fail on its own; the table is copied into loadedMatrix before it is moved into
// grid, and names is not set.
DocumentLoad prepareDelimitedLoad(TextTable table, int fixedRows, int fixedCols)
{
    DocumentLoad l;
    l.kind = LoadKind::Delimited;
    const int rows = table.rows();
    const int cols = table.cols();
    l.loadedRows = rows;
    // Column 0 of the table holds the identifiers, so a 20 x 6 table gives 20 rows of 5 fields, a
    // 21 x 7 copy and clipboard room of 21 x 7.
    l.loadedFields = cols - 1;
    l.loadedMatrix = table;
    l.loadedMatrix->resize(rows + 1, cols + 1);
    l.clipRows = rows + 1;
    l.clipCols = cols + 1;
    l.grid = std::move(table);
    l.fixedRows = fixedRows;
    l.fixedCols = fixedCols;
    // Unlike a database load, the cursor starts at the top-left cell (0, 0).
    l.row = 0;
    l.col = 0;
    return l;
}

DocumentLoad prepareAccessLoad(const TextTable& source)
{
    DocumentLoad l;
    l.kind = LoadKind::Access;
    // An empty source counts as 1 x 1, so the arrays, the slices and the colour vector below each
    // get at least one entry; a 1 x 1 source gives empty name slices.
    const int R = std::max(1, source.rows());
    const int C = std::max(1, source.cols());
    l.loadedRows = R;
    l.loadedFields = C;

    auto named = [](const std::string& text) { return text.empty() ? std::string("[...]") : text; };
    NameArray ids, names;
    // Both arrays are two entries longer than the counts, but only the first R or C entries are
    // filled.
    ids.assign(static_cast<std::size_t>(R) + 2, std::string());
    names.assign(static_cast<std::size_t>(C) + 2, std::string());
    // Entry 0 of both arrays takes the corner cell source(0, 0).
    for (int i = 0; i < R; ++i)
        ids[static_cast<std::size_t>(i)] = named(source.valueOr(i, 0));
    for (int j = 0; j < C; ++j)
        names[static_cast<std::size_t>(j)] = named(source.valueOr(0, j));
    l.names = DocumentLoad::Names::Given;
    // The names proper leave out entry 0, the corner: a 5-row source gives 4 record names, taken
    // from index 1.
    l.recordNames = ids.slice(1, static_cast<std::size_t>(R - 1));
    l.fieldNames = names.slice(1, static_cast<std::size_t>(C - 1));
    l.recordIds = std::move(ids);
    l.fieldIds = std::move(names);

    // Row 0 as the source shows it; the records without their column 0.
    TextTable grid(R, C);
    // Row 0 is copied whole, corner included, but grid(i, 0) is never written for i ≥ 1: the
    // identifiers are kept only in the arrays.
    for (int j = 0; j < C; ++j)
        grid(0, j) = source.valueOr(0, j);
    for (int i = 1; i < R; ++i)
        for (int j = 1; j < C; ++j)
            grid(i, j) = source.valueOr(i, j);
    // The copy is taken before the move; a 5 x 3 source gives a 7 x 5 copy and clipboard room of 6
    // x 4.
    l.loadedMatrix = grid;
    l.loadedMatrix->resize(R + 2, C + 2);
    l.clipRows = R + 1;
    l.clipCols = C + 1;
    l.grid = std::move(grid);
    // There is one colour per grid cell, R * C entries computed in size_t so that the product
    // cannot overflow int; all of them are default except entry 0.
    l.colors.assign(static_cast<std::size_t>(R) * static_cast<std::size_t>(C), kDefaultColor);
    l.colors[0] = kGreen;
    l.fixedRows = 1;
    l.fixedCols = 1;
    l.row = 0;
    l.col = 0;
    return l;
}

LoadAttempt readDatabaseLoad(const QString& path, const std::string& corner, const Progress& progress)
{
    QString error;
    std::optional<DatabaseFile::Contents> contents = DatabaseFile::read(path, &error, progress);
    // The stop is checked before the contents, so a read the user stopped reports cancellation
    // even when it returned something.
    if (progress.stopped())
        return Failure::byCancel();
    if (!contents)
        return Failure{kNotDatabaseFile, error};
    std::optional<DocumentLoad> load = prepareDatabaseLoad(std::move(*contents), corner);
    // Only preparing can give nullopt here, and only when memory runs out, so the details are the
    // memory message.
    if (!load)
        return Failure{kNotDatabaseFile, outOfMemory(path)};
    return std::move(*load);
}

LoadAttempt readDelimitedLoad(const QString& path, int fixedRows, int fixedCols, const Progress& progress,
                              const DelimitedImport::Settings& settings)
{
    // Only bad_alloc becomes a failure here; any failure the reader reports goes back as its own
    // Result.
    try {
        Result<TextTable> table = DelimitedImport::read(path, settings, progress);
        if (!table)
            return table.failure();
        return prepareDelimitedLoad(std::move(table).value(), fixedRows, fixedCols);
    } catch (const std::bad_alloc&) {
        return Failure{QStringLiteral("The file cannot be imported."), outOfMemory(path)};
    }
}

Result<void> saveDocument(ConsoleDocument& document, const QString& path, SaveFormat format,
                          const Progress& progress)
{
    const TextTable& grid = document.matrix.table();
    QString error;
    // Both writers replace the file only once everything is written: a failure keeps the old one.
    const bool written = format == SaveFormat::Database ? DatabaseFile::write(path, grid, &error, progress)
                                                        : CsvExport::write(path, grid, &error, progress);
    // The stop is checked before the written flag, so a stopped save reports cancellation even if
    // the writer also failed; markSaved runs only after a write that was neither stopped nor
    // failed.
    if (progress.stopped())
        return Failure::byCancel();
    if (!written)
        return Failure{QStringLiteral("The file could not be written."),
                       QStringLiteral("%1: %2").arg(path, error)};
    document.markSaved();
    return {};
}

std::optional<LoadError> commitLoad(ConsoleDocument& document, DocumentLoad load, const QString& path)
{
    // A bad_alloc thrown by document.load becomes the memory message; other exceptions propagate.
    try {
        document.load(std::move(load));
    } catch (const std::bad_alloc&) {
        return LoadError{outOfMemory(path)};
    }
    return std::nullopt;
}

} // namespace tabrix
