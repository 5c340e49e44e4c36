#pragma once

#include "base/Progress.h"
#include "base/Result.h"
#include "base/TextFile.h"
#include "base/TextTable.h"

#include <QString>

#include <cstddef>
#include <string_view>

namespace tabrix {

// The comma-delimited import of the chooser's "ASCII Text File" and "EXCEL-csv" options. Every
// double quote is dropped, a CR is ignored, nothing is trimmed; an LF ends a line and a comma
// ends an item. A line's items are its commas, plus one when text follows its last comma; the
// width is the widest line, and a last line without LF is a row. So a file in the program's own
// export layout (every item followed by a comma) imports cell for cell, and an ordinary
// comma-separated file keeps its last column and last row.
namespace DelimitedImport {

// The cells a grid may take on this machine: half its memory at 40 bytes a cell.
std::size_t cellsThatFit();

struct Settings {
    // A file whose lines times the items of its widest line pass this is refused, naming the
    // line where the grid outgrew it, before anything is allocated for the grid.
    std::size_t maxCells = cellsThatFit();
};

// Rows = lines, Cols = items of the widest line (at least 1 x 1). Row 0 holds the corner and the
// field names, column 0 the record identifiers. A failure's reason names the line that broke a
// rule; a stop asked for through progress gives a cancelled failure.
Result<TextTable> parse(std::string_view text, const Settings& settings = {}, const Progress& progress = {});

// Reads and decodes (UTF-8 with or without a byte-order mark, else Windows-1252) the file, then
// parses it; a failure's reason names the file.
Result<TextTable> read(const QString& path, const Settings& settings = {}, const Progress& progress = {});

} // namespace DelimitedImport

} // namespace tabrix
