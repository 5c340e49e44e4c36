/*
 * Turns spreadsheet and statistics files into the load the console takes, and writes the matrix
 * back to them. readTableFileLoad reads through TableFile and maps cancels, read errors and memory
 * failures to Failure values. It then hands the table to prepareTableFileLoad, which lays it out
 * as a database text file's contents for prepareDatabaseLoad. saveTableFile writes the matrix's
 * table and marks the document saved only when the write succeeds.
 */
#include "files/TableFileLoad.h"

#include "core/ConsoleDocument.h"
#include "files/DatabaseFile.h"
#include "files/LoadPlan.h"

#include <QFileInfo>

#include <algorithm>
#include <new>
#include <utility>

namespace tabrix {

namespace {

Failure failureOf(const QString& path, const TableFile::Error& error)
{
    // The error's message stays the headline, and its reason gets the path in front so the details
    // name the file.
    return {QString::fromStdString(error.message),
            QStringLiteral("%1: %2").arg(path, QString::fromStdString(error.reason))};
}

} // namespace

std::optional<DocumentFileKind> documentFileKind(const QString& path)
{
    // The ending is compared in lower case, so "DATA.TXT" counts as a database file; .txt and .csv
    // are settled before TableFile is asked.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("txt"))
        return DocumentFileKind::Database;
    if (suffix == QLatin1String("csv"))
        return DocumentFileKind::CommaSeparated;
    if (TableFile::formatOf(path))
        return DocumentFileKind::Table;
    return std::nullopt;
}

QString tableFileFilter()
{
    return QStringLiteral("Spreadsheet or Statistics File|*.xlsx *.ods *.sav *.dta|"
                          "Excel Workbook|*.xlsx|OpenDocument Spreadsheet|*.ods|"
                          "SPSS Data File|*.sav|Stata Data File|*.dta");
}

std::optional<DocumentLoad> prepareTableFileLoad(TextTable table)
{
    try {
        // An empty table becomes 1 by 1 so that the corner cell exists. A 3 by 4 table gives 2
        // records and 3 fields; a 0 by 0 one gives none of either.
        if (table.rows() < 1 || table.cols() < 1)
            table.resize(std::max(1, table.rows()), std::max(1, table.cols()));
        DatabaseFile::Contents contents;
        contents.records = table.rows() - 1;
        contents.fields = table.cols() - 1;
        // The corner is copied out before the table is moved into the contents.
        const std::string corner = table(0, 0);
        contents.grid = std::move(table);
        return prepareDatabaseLoad(std::move(contents), corner);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

Result<DocumentLoad> readTableFileLoad(const QString& path, const TableFile::ReadOptions& options,
                                       bool* valueLabels)
{
    TableFile::ReadResult read;
    try {
        read = TableFile::read(path, options);
    } catch (const std::bad_alloc&) {
        return Failure{QStringLiteral("The file is too large to open."), outOfMemory(path).reason};
    }
    // The stop is checked before the read's own error, so a cancelled read reports a cancel rather
    // than whatever error the interruption left.
    if (options.progress.stopped())
        return Failure::byCancel();
    if (!read.ok())
        return failureOf(path, read.error);
    if (valueLabels)
        *valueLabels = read.valueLabels;
    // A table too large to lay out fails with the same out-of-memory message as a read that ran
    // out.
    std::optional<DocumentLoad> load = prepareTableFileLoad(std::move(*read.table));
    if (!load)
        return Failure{QStringLiteral("The file is too large to open."), outOfMemory(path).reason};
    return std::move(*load);
}

Result<void> saveTableFile(ConsoleDocument& document, const QString& path, const Progress& progress)
{
    if (const std::optional<TableFile::Error> error =
            TableFile::write(document.matrix.table(), path, progress))
        return progress.stopped() ? Failure::byCancel() : failureOf(path, *error);
    document.markSaved();
    return {};
}

} // namespace tabrix
