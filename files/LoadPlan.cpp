#include "files/LoadPlan.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

namespace tabrix {

void growClipboards(WorkingState& s, int rows, int cols)
{
    if (s.ColumnClip.size() < static_cast<std::size_t>(rows))
        s.ColumnClip.resize(static_cast<std::size_t>(rows));
    if (s.RowClip.size() < static_cast<std::size_t>(cols))
        s.RowClip.resize(static_cast<std::size_t>(cols));
}

std::optional<LoadedGrid> prepareDatabaseLoad(DatabaseFile::Contents contents, const std::string& corner)
{
    try {
        LoadedGrid l;
        l.records = contents.records;
        l.fields = contents.fields;
        l.grid = std::move(contents.grid);
        l.grid(0, 0) = corner; // the corner is not part of the file
        // The identifiers and names as the grid holds them (entry 0 is the corner, which nothing
        // reads), and the values at (1 .. records, 1 .. fields) as in the grid: all three share
        // the grid's store. Restore takes the names from RecordIds and FieldNames.
        l.recordIds = NameArray::down(l.grid, static_cast<std::size_t>(l.records) + 2);
        l.fieldNames = NameArray::across(l.grid, static_cast<std::size_t>(l.fields) + 2);
        l.copy = l.grid;
        l.copy.resize(l.records + 2, l.fields + 2);
        l.loadedRows = l.records;
        l.loadedFields = l.fields;
        return l;
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    return std::nullopt;
}

namespace {

void swapLoadedGrid(WorkingState& s, LoadedGrid& l)
{
    std::swap(s.RecordIds, l.recordIds);
    std::swap(s.FieldNames, l.fieldNames);
    std::swap(s.LoadedMatrix, l.copy);
    std::swap(s.LoadedRows, l.loadedRows);
    std::swap(s.LoadedFields, l.loadedFields);
}

} // namespace

void enterLoadedGrid(WorkingState& s, LoadedGrid& l)
{
    swapLoadedGrid(s, l);
}

void leaveLoadedGrid(WorkingState& s, LoadedGrid& l)
{
    swapLoadedGrid(s, l);
}

void enterDelimitedLoad(WorkingState& s, const TextTable& table)
{
    const int rows = table.rows();
    const int cols = table.cols();
    s.LoadedRows = rows;
    s.LoadedFields = cols - 1;
    s.LoadedMatrix = table;
    s.LoadedMatrix.resize(rows + 1, cols + 1);
    growClipboards(s, rows + 1, cols + 1);
}

TextTable enterAccessLoad(WorkingState& s, const TextTable& source)
{
    const int R = std::max(1, source.rows());
    const int C = std::max(1, source.cols());
    s.LoadedRows = R;
    s.LoadedFields = C;

    auto named = [](const std::string& text) { return text.empty() ? std::string("[...]") : text; };
    s.RecordIds.assign(static_cast<std::size_t>(R) + 2, std::string());
    s.FieldNames.assign(static_cast<std::size_t>(C) + 2, std::string());
    s.WorkCount = R - 1;
    for (int i = 0; i < R; ++i)
        s.RecordIds[static_cast<std::size_t>(i)] = named(source.valueOr(i, 0));
    s.WorkCount = C - 1;
    for (int j = 0; j < C; ++j)
        s.FieldNames[static_cast<std::size_t>(j)] = named(source.valueOr(0, j));

    // Row 0 as the source shows it; the records without their column 0.
    TextTable grid(R, C);
    for (int j = 0; j < C; ++j)
        grid(0, j) = source.valueOr(0, j);
    for (int i = 1; i < R; ++i)
        for (int j = 1; j < C; ++j)
            grid(i, j) = source.valueOr(i, j);
    s.LoadedMatrix = grid;
    s.LoadedMatrix.resize(R + 2, C + 2);
    growClipboards(s, R + 1, C + 1);
    return grid;
}

} // namespace tabrix
