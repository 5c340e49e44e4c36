#pragma once

#include "base/OpResult.h"

namespace tabrix {

class Matrix;
struct ConsoleState;

// The mark: the cell that record and field operations refer to.
namespace MarkOps {

// A mark is usable while it is active and its cell still lies inside the grid (the matrix may
// have shrunk since it was set).
bool hasMark(const Matrix& m, const ConsoleState& s);

// The shared mark check: NoMarkReported := false, then, without a usable mark, NoMarkReported :=
// true and " Mark has not been set" is added to `out`. Returns true when a mark is usable.
bool checkMark(const Matrix& m, ConsoleState& s, OpResult& out);

// Set Mark: the current cell becomes the mark and is painted red; current cell (1, 1).
OpResult setMark(Matrix& m, ConsoleState& s);
// Show Mark: moves to the mark and paints it red, or "Mark is not active" when MarkRow is 0.
OpResult showMark(Matrix& m, ConsoleState& s);
// Remove Mark: clears the mark, unpaints it, unfixes the headers; current cell (0, 0).
OpResult removeMark(Matrix& m, ConsoleState& s);

// Record, field and clipboard operations work on a copy of the mark (MarkLitRow, MarkLitCol).
void copyMarkToLit(ConsoleState& s);

// Right-button press on the grid or window, or a double-click on the grid.
void armMark(ConsoleState& s);
// A click on cell (row, col) of the grid: sets the selection anchor unless a selection is shown,
// places the mark when armed (or when a mark is active but not yet placed by click), and leaves
// (row, col) current. Returns whether the mark was placed.
bool gridClicked(Matrix& m, ConsoleState& s, int row, int col);
// Placing the mark by click on the current cell: unpaints the previous mark cell, paints the new
// one green (red when MarkNew) and unfixes the header row and column.
void placeMarkByClick(Matrix& m, ConsoleState& s);

} // namespace MarkOps

} // namespace tabrix
