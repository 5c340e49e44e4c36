#include "files/CsvExport.h"

#include "base/ItemWriter.h"
#include "base/TextFile.h"

namespace tabrix {

namespace CsvExport {

std::string format(const TextTable& grid)
{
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
    }
    return writer.take();
}

std::optional<Cell> firstAmbiguousCell(const TextTable& grid)
{
    for (int i = 0; i < grid.rows(); ++i)
        for (int j = 0; j < grid.cols(); ++j)
            if (grid(i, j).find_first_of(",\"\r\n") != std::string::npos)
                return Cell{i, j};
    return std::nullopt;
}

Result<void> write(const QString& path, const TextTable& grid)
{
    return TextFile::writeAtomically(path, format(grid));
}

} // namespace CsvExport

} // namespace tabrix
