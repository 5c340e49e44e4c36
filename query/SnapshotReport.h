#pragma once

#include "base/Matrix.h"
#include "base/TextTable.h"
#include "platform/Printer.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace tabrix {

// The snapshot: the console's cells with one empty row and one empty column more, so the last
// page pair and the last field line of the report come out empty.
TextTable snapshotCells(const TextTable& console);

// Cyan stripes on every other record of the last load's extent (rows 1, 3, 5 ... below
// loadedRows, fields 1 .. loadedFields-1), painted only where the snapshot has cells.
void paintStripes(Matrix& snapshot, std::optional<int> loadedRows, std::optional<int> loadedFields);

// The first row whose identifier is exactly the given text, letter case included.
std::optional<int> findRecordRow(const TextTable& snapshot, const QString& id);

// The fixed-format date and time of printed output and the presentation window.
QString printedDate(const QDateTime& when); // 01-15-2026
QString printedTime(const QDateTime& when); // 10:30:00

struct ReportStep {
    enum class Kind { Line, NewPage };
    Kind kind = Kind::Line;
    PrintLine line;
};

// The side-by-side record report for snapshot rows fromRow .. toRow: an empty line and a new page,
// the title line, then per pair of records a rule of underscores, the heading and one line per
// field. Rows past the snapshot print empty values; a name or value too long for its column
// prints without padding.
std::vector<ReportStep> snapshotReport(const TextTable& snapshot, int fromRow, int toRow,
                                       const QString& title, const QDateTime& when);

// Sends the steps to the printer and ends the document.
void printReport(Printer& printer, const std::vector<ReportStep>& steps);

} // namespace tabrix
