#pragma once

#include "base/Result.h"
#include "base/TextTable.h"
#include "core/DocumentLoad.h"
#include "files/formats/TableFile.h"

#include <QString>

#include <optional>

namespace tabrix {

class ConsoleDocument;

// The files a matrix is opened from by name (the command line, a file dropped on the console, the
// recent files), told apart by their endings: the database text file (.txt), comma-separated
// text (.csv) and the spreadsheet and statistics files (.xlsx, .ods, .sav, .dta).
enum class DocumentFileKind { Database, CommaSeparated, Table };
std::optional<DocumentFileKind> documentFileKind(const QString& path);

// The open dialog's filter for the spreadsheet and statistics files: all four together first,
// then each alone.
QString tableFileFilter();

// A spreadsheet or statistics file as the console takes it: laid out as a database text file
// (row 0 the field names, column 0 the identifiers), its corner as the file holds it.
std::optional<DocumentLoad> prepareTableFileLoad(TextTable table);

// Reads and prepares in one. *valueLabels, when given, says whether the file labels some of its
// values. The failure's reason names the file; a stop asked for through the options' progress
// gives a cancelled failure.
Result<DocumentLoad> readTableFileLoad(const QString& path, const TableFile::ReadOptions& options,
                                       bool* valueLabels = nullptr);

// Writes the document's matrix in the format of the path's ending, replacing the file only when
// all of it was written; a success marks the matrix saved. A stop through progress leaves the file
// and the document as they were (a cancelled failure).
Result<void> saveTableFile(ConsoleDocument& document, const QString& path, const Progress& progress = {});

} // namespace tabrix
