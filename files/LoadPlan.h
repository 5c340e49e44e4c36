#pragma once

#include "base/NameArray.h"
#include "base/TextTable.h"
#include "core/WorkingState.h"
#include "files/DatabaseFile.h"

#include <optional>
#include <string>

namespace tabrix {

// What each load does to the working state, apart from the windows that ask for it and the
// console that shows it.

// The clipboards outlive the matrix: a load only makes room, it never empties them. The room
// costs nothing until something is copied into it.
void growClipboards(WorkingState& s, int rows, int cols);

// Everything a database text file load keeps, made before any of it replaces what is there, so
// running out of memory on the way leaves the matrix and the working state as they were.
struct LoadedGrid {
    int records = 0;
    int fields = 0;
    // The console grid, (records + 1) x (fields + 1), the corner as the console had it.
    TextTable grid;
    // The as-loaded copy shares the grid's store until either is written.
    TextTable copy;
    NameArray recordIds;
    NameArray fieldNames;
    // The counts for LoadedRows and LoadedFields; while the load is entered, the ones it replaced.
    std::optional<int> loadedRows;
    std::optional<int> loadedFields;
};

// Nothing when memory runs out on the way.
std::optional<LoadedGrid> prepareDatabaseLoad(DatabaseFile::Contents contents, const std::string& corner);

// Puts the load's copy, names and counts into the working state, keeping what was there in l;
// leaveLoadedGrid puts it back. Neither allocates.
void enterLoadedGrid(WorkingState& s, LoadedGrid& l);
void leaveLoadedGrid(WorkingState& s, LoadedGrid& l);

// "ASCII Text File" / "EXCEL-csv": the counts of a parsed table (its column 0 holds the
// identifiers, so one field fewer than its columns), the as-loaded copy one row and column
// larger, and room in the clipboards. The identifiers and names stay as they were.
void enterDelimitedLoad(WorkingState& s, const TextTable& table);

// The Access import: at least 1 x 1, the identifiers from column 0 and the names from row 0 of
// the table ("[...]" where empty), the as-loaded copy and room in the clipboards. Gives the
// console grid: row 0 as the table shows it, the records without their column 0.
TextTable enterAccessLoad(WorkingState& s, const TextTable& source);

} // namespace tabrix
