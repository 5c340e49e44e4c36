/*
 * Writes each grid row as one item whose text is the row's cells, each followed by a comma, so
 * cells "a" and "b" become "a,b,". The whole text is built in memory by formatRows.
 * TextFile::writeMade receives formatRows as its producer, together with the caller's progress.
 */
#include "files/CsvExport.h"

#include "base/ItemWriter.h"
#include "base/TextFile.h"

namespace tabrix {

namespace {

constexpr int kRowsPerReport = 4096;

// The file's bytes, or nothing when progress asked to stop.
std::optional<std::string> formatRows(const TextTable& grid, const Progress& progress)
{
    // The reservation counts each cell plus its comma and adds four bytes per row; it only sizes
    // the buffer.
    std::size_t bytes = 0;
    for (int i = 0; i < grid.rows(); ++i)
        for (int j = 0; j < grid.cols(); ++j)
            bytes += grid(i, j).size() + 1;
    ItemWriter writer;
    writer.reserve(bytes + static_cast<std::size_t>(grid.rows()) * 4 + 16);
    std::string line;
    for (int i = 0; i < grid.rows(); ++i) {
        line.clear();
        for (int j = 0; j < grid.cols(); ++j) {
            line.append(grid(i, j));
            line.push_back(',');
        }
        writer.writeText(line);
        // Progress is offered every 4096 rows: a 10000-row grid reports at 4096 and 8192 only. A
        // false answer abandons the text.
        if ((i + 1) % kRowsPerReport == 0 &&
            !progress.report(static_cast<std::uint64_t>(i + 1), static_cast<std::uint64_t>(grid.rows())))
            return std::nullopt;
    }
    return writer.take();
}

} // namespace

namespace CsvExport {

std::string format(const TextTable& grid)
{
    // The result is dereferenced directly, so this relies on a default Progress never asking to
    // stop.
    return *formatRows(grid, {});
}

std::optional<Cell> firstAmbiguousCell(const TextTable& grid)
{
    // The scan goes row by row, so the cell found is the top-most one, and within that row the
    // left-most.
    for (int i = 0; i < grid.rows(); ++i)
        for (int j = 0; j < grid.cols(); ++j)
            if (grid(i, j).find_first_of(",\"\r\n") != std::string::npos)
                return Cell{i, j};
    return std::nullopt;
}

bool write(const QString& path, const TextTable& grid, QString* error, const Progress& progress)
{
    return TextFile::writeMade(
        path, [&](const Progress& part) { return formatRows(grid, part); }, error, progress);
}

} // namespace CsvExport

} // namespace tabrix
