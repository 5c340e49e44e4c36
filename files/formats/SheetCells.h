#pragma once

#include "files/formats/TableFile.h"

#include <optional>
#include <string>
#include <vector>

namespace tabrix {

// The non-empty cells of a sheet as a reader meets them, counted against the limits as they
// come, and laid out as a table only once the sheet's size is known to fit.
class SheetCells {
public:
    explicit SheetCells(const TableFile::Limits& limits) : limits_(limits) {}

    // False, with error() set, when the cell passes a limit. Rows and columns count from 0.
    bool add(long long row, long long col, std::string text);
    // The same text in count cells of a row from col on (a repeated cell); checked before any
    // is kept.
    bool addRepeated(long long row, long long col, long long count, const std::string& text);
    // A sheet's own claim of its size, refused when it passes the limits.
    bool claim(long long rows, long long cols);

    // Refuses the sheet as reaching rows x cols; always false.
    bool refuse(long long rows, long long cols);

    const std::optional<TableFile::Error>& error() const { return error_; }
    // The table, at least 1 x 1, or nothing with error() set.
    std::optional<TextTable> take();

private:
    struct Cell {
        int row;
        int col;
        std::string text;
    };
    TableFile::Limits limits_;
    std::vector<Cell> cells_;
    long long rows_ = 1;
    long long cols_ = 1;
    std::size_t textBytes_ = 0;
    std::optional<TableFile::Error> error_;
};

} // namespace tabrix
