#pragma once

#include "base/Progress.h"
#include "base/Result.h"
#include "base/TextTable.h"
#include "core/DocumentLoad.h"
#include "files/DatabaseFile.h"
#include "files/DelimitedImport.h"

#include <QString>

#include <optional>
#include <string>

namespace tabrix {

class ConsoleDocument;

// Every load runs one way: read the source, prepare everything it puts into the console
// document (the grid, its settings, the names, the as-loaded copy and counts, the clipboards'
// room), then commit it whole. Nothing here shows a window or a message.

// A database text file: the grid (records + 1) x (fields + 1) with the console's corner, the
// as-loaded copy, identifiers and names sharing the grid's store. Nothing when memory runs out.
std::optional<DocumentLoad> prepareDatabaseLoad(DatabaseFile::Contents contents, const std::string& corner);

// "ASCII Text File" / "EXCEL-csv": the counts of a parsed table (its column 0 holds the
// identifiers, so one field fewer than its columns), the as-loaded copy one row and column
// larger, and room in the clipboards. The identifiers and names stay as they were.
DocumentLoad prepareDelimitedLoad(TextTable table, int fixedRows, int fixedCols);

// The Access import: at least 1 x 1, the identifiers from column 0 and the names from row 0 of
// the table ("[...]" where empty), the as-loaded copy and room in the clipboards. The console
// grid: row 0 as the table shows it, the records without their column 0, the corner green.
DocumentLoad prepareAccessLoad(const TextTable& source);

// Read and prepare in one: the load, or why there is none (the reason names the file), or a
// cancelled failure when progress was told to stop.
using LoadAttempt = Result<DocumentLoad>;
LoadAttempt readDatabaseLoad(const QString& path, const std::string& corner, const Progress& progress = {});
LoadAttempt readDelimitedLoad(const QString& path, int fixedRows, int fixedCols,
                              const Progress& progress = {}, const DelimitedImport::Settings& settings = {});

// Commit: the document takes the load and starts a fresh history, or, when its views run out of
// memory on the way, stays as it was and says why.
std::optional<LoadError> commitLoad(ConsoleDocument& document, DocumentLoad load, const QString& path);

// Saves the document's matrix as a database text file or a comma-separated file; a success marks
// the matrix saved (the unsaved-changes flag clears and follows the history from here). A failure
// or a stop through progress leaves the file on disk as it was.
enum class SaveFormat { Database, CommaSeparated };
Result<void> saveDocument(ConsoleDocument& document, const QString& path, SaveFormat format,
                          const Progress& progress = {});

// The message of a load that ran out of memory.
QString outOfMemory(const QString& path);

} // namespace tabrix
