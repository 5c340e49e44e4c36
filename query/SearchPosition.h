#pragma once

#include "core/ConsoleState.h"

namespace tabrix {

// Opening the find panel and the end of every Find make the console's current cell the place
// Find Next starts from. A mark the user has set is kept instead: Delete Marked Record and the
// other mark operations must still find the record the user marked, and Find Next then starts
// after it.
void followCurrentCell(ConsoleState& state, int row, int col);

// The row Find Next starts after.
int searchRow(const ConsoleState& state);

} // namespace tabrix
