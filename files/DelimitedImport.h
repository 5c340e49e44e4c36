#pragma once

#include "base/Result.h"
#include "base/TextTable.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// The comma-delimited import of the chooser's "ASCII Text File" and "EXCEL-csv" options. Every
// double quote is dropped, a CR is ignored, nothing is trimmed; an LF ends a line and a comma
// ends an item. A line's items are its commas, plus one when text follows its last comma; the
// width is the widest line, and a last line without LF is a row. So a file in the program's own
// export layout (every item followed by a comma) imports cell for cell, and an ordinary
// comma-separated file keeps its last column and last row.
namespace DelimitedImport {

// The limits of a parse.
struct Settings {
    int parseRows = 0; // as many line ends as this, or more, fail
    int parseCols = 0; // a line with as many commas as this, or more, fails
};

// "ASCII Text File": 2000 lines x 50 items.
Settings ascii();
// "EXCEL-csv": 3000 lines x 100 items.
Settings excelCsv();

// Rows = lines, Cols = items of the widest line (at least 1 x 1). Row 0 holds the corner and the
// field names, column 0 the record identifiers. A failure when a limit is passed.
Result<TextTable> parse(std::string_view text, const Settings& settings);

// Reads and decodes (UTF-8, else Windows-1252) the file, then parses it; a failure's reason names
// the file.
Result<TextTable> read(const QString& path, const Settings& settings);

} // namespace DelimitedImport

} // namespace tabrix
