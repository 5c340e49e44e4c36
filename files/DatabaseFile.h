#pragma once

#include "base/Progress.h"
#include "base/TextFile.h"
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
    // The console layout, (R + 1) x (F + 1): field j's name at (0, j), record i's identifier at
    // (i, 0), its value of field j at (i, j); the corner empty. Read straight into this layout, so
    // a load holds each cell once.
    TextTable grid;

    const std::string& recordId(int i) const { return grid(i, 0); }
    const std::string& fieldName(int j) const { return grid(0, j); }
};

// The file's bytes for a console grid of Rows x Cols cells (row 0 names, column 0 identifiers).
std::string format(const TextTable& grid);

// Writes beside the target and replaces it only when every item was written; on failure the old
// file is left whole and *error says why. A stop asked for through progress writes nothing.
bool write(const QString& path, const TextTable& grid, QString* error = nullptr,
           const Progress& progress = {});

// Reads exactly R x F values; items after the last value are ignored. Counts that are not whole
// numbers, negative, or more than the text could hold, and too few items, fail with *error set
// and nothing allocated for the counts.
// release, when given, hears now and then how far the reading has come; task hears it too and
// may stop it (nothing then, and task.stopped()).
std::optional<Contents> parse(std::string_view text, std::string* error = nullptr,
                              const TextFile::Progress& release = {}, const Progress& task = {});

// Reads and decodes (UTF-8, else Windows-1252) the file, then parses it. *error names the file
// and the reason.
std::optional<Contents> read(const QString& path, QString* error = nullptr, const Progress& task = {});

} // namespace DatabaseFile

} // namespace tabrix
