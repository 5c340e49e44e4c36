#include "query/SearchPosition.h"

namespace tabrix {

void followCurrentCell(WorkingState& state, int row, int col)
{
    if (state.MarkActive.value_or(false))
        return;
    state.MarkRow = row;
    state.MarkCol = col;
}

int searchRow(const WorkingState& state)
{
    return state.MarkRow.value_or(0);
}

} // namespace tabrix
