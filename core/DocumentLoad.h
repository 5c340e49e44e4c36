#pragma once

#include "base/BgrColor.h"
#include "base/NameArray.h"
#include "base/TextTable.h"
#include "core/ConsoleState.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tabrix {

// Why a load did not land: the reason the user is shown beside the load's own message. Every
// load (database text file, delimited text, Access table, keyboard entry) reports this one way.
struct LoadError {
    QString reason;
};

// Where a loaded matrix came from, when a save may go back there (a database table and how it
// stood when loaded). Each source that needs one derives its own; the document only keeps it.
struct LoadOrigin {
    virtual ~LoadOrigin() = default;
};

// Everything a load puts into the console document, prepared in full before any of it replaces
// what is there (read, prepare, commit): a load that runs out of memory on the way leaves the
// document as it was.
struct DocumentLoad {
    LoadKind kind = LoadKind::None;
    // The console grid and its settings.
    TextTable grid;
    std::vector<BgrColor> colors;
    // The fixed row and column; what is not given stays as the console had it.
    std::optional<int> fixedRows;
    std::optional<int> fixedCols;
    int row = 1;
    int col = 1;

    // The hidden name lists: kept as they are, the identifiers of column 0 and names of row 0 of
    // the grid (records and fields of them), or the names given.
    enum class Names { Keep, FromGrid, Given };
    Names names = Names::Keep;
    int records = 0;
    int fields = 0;
    std::vector<std::string> recordNames;
    std::vector<std::string> fieldNames;

    // The console variables the load sets; what is not given stays.
    std::optional<int> loadedRows;
    std::optional<int> loadedFields;
    std::optional<TextTable> loadedMatrix;
    std::optional<NameArray> recordIds;
    std::optional<NameArray> fieldIds;
    // A matrix typed in and saved nowhere counts as changed from the start.
    bool unsaved = false;
    // Room the internal clipboards need (they only grow: a load never empties them).
    int clipRows = 0;
    int clipCols = 0;
    // Kept by the document until the next load; nothing for a source no save goes back to.
    std::shared_ptr<LoadOrigin> origin;
};

} // namespace tabrix
