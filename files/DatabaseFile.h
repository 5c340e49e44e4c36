#pragma once

#include "base/TextTable.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// The program's own file for a whole matrix: the record count R and field count F as bare
// numbers, then the R record identifiers, the F field names and the R x F values record by
// record, each a quoted item on its own line. The corner cell is not stored.
namespace DatabaseFile {

struct Contents {
    int records = 0; // R
    int fields = 0;  // F
    // Entry i is record i (1 .. R); entry 0 is unused and empty, so the size is R + 1.
    std::vector<std::string> recordIds;
    // Entry j is field j (1 .. F); entry 0 is unused and empty, so the size is F + 1.
    std::vector<std::string> fieldNames;
    // R x F: values(i - 1, j - 1) is field j of record i.
    TextTable values;

    // The console layout, (R + 1) x (F + 1): names in row 0, identifiers in column 0, corner empty.
    TextTable toGrid() const;
};

// The file's bytes for a console grid of Rows x Cols cells (row 0 names, column 0 identifiers).
std::string format(const TextTable& grid);

// Writes beside the target and replaces it only when every item was written; on failure the old
// file is left whole and *error says why.
bool write(const QString& path, const TextTable& grid, QString* error = nullptr);

// Reads exactly R x F values; items after the last value are ignored. Counts that are not whole
// numbers, negative, or more than the text could hold, and too few items, fail with *error set
// and nothing allocated for the counts.
std::optional<Contents> parse(std::string_view text, std::string* error = nullptr);

// Reads and decodes (UTF-8, else Windows-1252) the file, then parses it. *error names the file
// and the reason.
std::optional<Contents> read(const QString& path, QString* error = nullptr);

} // namespace DatabaseFile

} // namespace tabrix
