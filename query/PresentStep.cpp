#include "query/PresentStep.h"

namespace tabrix {

int presentNext(int presentRow, int rowCount)
{
    const int next = presentRow + 1;
    // Past the last record (also when the matrix shrank below the shown row) comes the first.
    return next >= rowCount ? 1 : next;
}

int presentPrevious(int presentRow)
{
    const int previous = presentRow - 1;
    return previous <= 0 ? 1 : previous;
}

std::vector<PresentLine> presentLines(const TextTable& table, int row)
{
    std::vector<PresentLine> lines;
    for (int c = 1; c < table.cols(); ++c)
        lines.push_back({table.valueOr(0, c), table.valueOr(row, c)});
    return lines;
}

} // namespace tabrix
