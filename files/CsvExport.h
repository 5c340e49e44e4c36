#pragma once

#include "base/Progress.h"
#include "base/TextTable.h"

#include <QString>

#include <optional>
#include <string>

namespace tabrix {

// The plain-text export: one line per grid row, each a quoted item of the item writer holding
// every cell of the row followed by a comma, CR LF ended.
namespace CsvExport {

struct Cell {
    int row = 0;
    int col = 0;
    bool operator==(const Cell&) const = default;
};

std::string format(const TextTable& grid);

// The first cell, row by row, holding a comma, a double quote or a line end: the format cannot
// tell these from its own separators, so the delimited import would split or change that cell.
std::optional<Cell> firstAmbiguousCell(const TextTable& grid);

// Writes beside the target and replaces it only when every line was written; on failure the old
// file is left whole and *error says why. A stop asked for through progress writes nothing.
bool write(const QString& path, const TextTable& grid, QString* error = nullptr,
           const Progress& progress = {});

} // namespace CsvExport

} // namespace tabrix
