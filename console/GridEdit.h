#pragma once

#include "core/Matrix.h"
#include "core/TextTable.h"

#include <string>
#include <vector>

// Helpers shared by the console operations.
namespace GridEdit {

// Moves the current cell to (r, c), or as near as the grid allows.
void moveTo(Matrix& m, int r, int c);

// Paints cell (r, c) when it exists.
void paint(Matrix& m, int r, int c, BgrColor color);

// The colours of every cell, so that a structure change can leave them by position: the mark
// and the selection are positions, and their paint must stay on them while texts shift.
class ColourSnapshot {
public:
    explicit ColourSnapshot(const Matrix& m);
    // Gives every cell its colour from before, by position; new cells get the grid's own colour.
    void reapply(Matrix& m) const;

private:
    int rows_ = 0;
    int cols_ = 0;
    bool painted_ = false;
    std::vector<BgrColor> colours_;
};

// Structure changes that move texts only.
void insertRow(Matrix& m, int before, const std::string& fill);
void removeRow(Matrix& m, int r);
void insertCol(Matrix& m, int before, const std::string& fill);
void removeCol(Matrix& m, int c);
// Replaces every text (and the size) at once.
void replaceTexts(Matrix& m, TextTable texts);

} // namespace GridEdit
