#pragma once

#include "base/OpResult.h"

namespace tabrix {

class Matrix;
struct ConsoleState;

// The bookmark (a copy of every cell's text) and Restore Matrix Data.
namespace BookmarkOps {

struct BookmarkResult : OpResult {
    // Show the bookmark window with its grid Book filled from ConsoleState::BookmarkCells.
    bool showBookmarkWindow = false;
};

BookmarkResult takeBookmark(Matrix& m, ConsoleState& s);
BookmarkResult showBookmark(Matrix& m, ConsoleState& s);
OpResult restoreBookmark(Matrix& m, ConsoleState& s);

// Puts back the matrix of the last load (nothing while the matrix was created empty) and paints
// the cyan and white stripes on the cells that exist.
OpResult restoreMatrixData(Matrix& m, ConsoleState& s);

} // namespace BookmarkOps

} // namespace tabrix
