#pragma once

#include "base/NameArray.h"
#include "base/TextTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tabrix {

// Which way the last matrix came in, so Restore Matrix Data knows how its copy is laid out: the
// database text file and keyboard entry keep the values apart from the identifiers and names,
// the other loads copy whole grids.
enum class LoadKind { None, DatabaseFile, Keyboard, Delimited, Access };

// The mark and the dragged selection: positions on the grid, which an undo puts back with the
// cells.
struct MarkState {
    std::optional<int> MarkRow;
    std::optional<int> MarkCol;
    std::optional<int> MarkLitRow;
    std::optional<int> MarkLitCol;
    std::optional<bool> MarkActive;
    std::optional<bool> MarkLit;
    std::optional<bool> MarkNew;
    std::optional<bool> NoMarkReported;
    bool MarkRequest = false;

    std::optional<int> SelAnchorRow;
    std::optional<int> SelAnchorCol;
    std::optional<int> SelEndRow;
    std::int16_t SelEndCol = 0;
    std::optional<int> SelTop;
    std::optional<int> SelLeft;
    std::optional<int> SelBottom;
    std::int16_t SelRight = 0;
    std::optional<bool> SelShown;
    bool SelHeld = false;

    bool operator==(const MarkState&) const = default;
};

// The variables the console document holds beside its matrix: the mark and selection, the
// internal clipboards, the bookmark, what the last load brought in and the typing flags. They
// outlive the console window, so the clipboards, the bookmark and the load-time copies stay from
// one matrix to the next. A value that may be Empty is a std::optional; an array that is not
// allocated is empty.
struct ConsoleState : MarkState {
    std::optional<int> LoadedRows;
    std::optional<int> LoadedFields;

    // Internal clipboards: entry k of RowClip is column k of a record, entry k of ColumnClip is
    // row k of a field.
    NameArray ColumnClip;
    NameArray RowClip;
    TextTable SelectionClip;

    bool BookmarkTaken = false;
    std::optional<int> BookmarkRows;
    std::optional<int> BookmarkCols;
    TextTable BookmarkCells;

    // What the last load or keyboard entry brought in.
    TextTable LoadedMatrix;
    NameArray RecordIds;
    NameArray FieldNames;
    LoadKind LastLoad = LoadKind::None;

    // The record the record view shows.
    int PresentRow = 0;

    bool NewDatabase = false;
    // Typing: the next key replaces the cell's text; key-code entry; a load is filling the grid.
    bool FreshCell = false;
    bool AnsiKeys = false;
    bool Loading = false;
};

// The value of a console variable as text, for the scenario driver and diagnostics: "Empty" for
// an empty variant, "True"/"False" for flags, digits for numbers, and for arrays their entry
// count. Nothing for an unknown name.
std::optional<std::string> describeState(const ConsoleState& state, std::string_view name);

} // namespace tabrix
