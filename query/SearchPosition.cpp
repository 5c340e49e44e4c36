/*
 * Copies the current cell into MarkRow and MarkCol unless a mark is active; searchRow gives 0 when
 * no row is stored.
 */
#include "query/SearchPosition.h"

namespace tabrix {

void followCurrentCell(ConsoleState& state, int row, int col)
{
    if (state.MarkActive.value_or(false))
        return;
    state.MarkRow = row;
    state.MarkCol = col;
}

int searchRow(const ConsoleState& state)
{
    return state.MarkRow.value_or(0);
}

} // namespace tabrix
