#pragma once

#include "base/TextTable.h"

#include <string>
#include <vector>

namespace tabrix {

// Stepping through the records of a matrix of rowCount rows (row 0 the field names). Next wraps
// from the last record to the first; Previous stops at the first.
int presentNext(int presentRow, int rowCount);
int presentPrevious(int presentRow);
inline int presentFirst(int rowCount)
{
    return presentNext(0, rowCount);
}
inline int presentLast(int rowCount)
{
    return presentPrevious(rowCount);
}

struct PresentLine {
    std::string name;
    std::string value;
};

// One line per field 1 .. cols-1: its name and the value of the given row (empty outside the
// matrix, which may have shrunk since the row was chosen).
std::vector<PresentLine> presentLines(const TextTable& table, int row);

} // namespace tabrix
