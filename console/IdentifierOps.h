#pragma once

#include "base/OpResult.h"

#include <array>
#include <string_view>

namespace tabrix {

class Matrix;
struct ConsoleState;

// Record identifiers, the mark half of Edit by Record, the header part of the grid appearance
// list and the shell-out texts.
namespace IdentifierOps {

// AutoID Records: ask ConsoleMessages::autoIdQuestion(), then call this with the answer.
// On Yes record r gets the identifier "10 x r"; in both cases current cell (1, 1).
OpResult autoIdRecords(Matrix& m, bool accepted);

// Edit by Record: the current cell becomes the mark and the record to present.
void editByRecord(const Matrix& m, ConsoleState& s);

// The appearance list lstGrid, in its order.
inline constexpr std::array<std::string_view, 10> kAppearanceItems = {
    "Fixed Columns ON", "Fixed Rows ON", "Fixed Columns OFF", "Fixed Rows OFF",   "Font",
    "Grid Color Fixed", "No Grid Lines", "Grid Lines Flat",   "Grid Lines Inset", "Grid Lines Raised"};
// Items 0 to 3 fix or unfix the header row or column and paint the then current cell white.
// Returns false for the other items, which the window applies to the view itself.
bool applyHeaderItem(Matrix& m, int item);

inline constexpr std::string_view kShellPrompt = "Enter the exact name of the application to activate";
inline constexpr std::string_view kShellTitle = "VBA";

} // namespace IdentifierOps

} // namespace tabrix
