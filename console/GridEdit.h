#pragma once

#include "base/Matrix.h"
#include "base/TextTable.h"

#include <string>
#include <vector>

namespace tabrix {

// Helpers shared by the console operations.
namespace GridEdit {

// Moves the current cell to (r, c), or as near as the grid allows.
void moveTo(Matrix& m, int r, int c);

// Paints cell (r, c) when it exists.
void paint(Matrix& m, int r, int c, BgrColor color);

// The painted cells, so that a structure change can leave colours by position: the mark and the
// selection are positions, and their paint must stay on them while texts shift.
class ColourSnapshot {
public:
    explicit ColourSnapshot(const Matrix& m);
    // After a change that moved the cell at (r, c) to moved(r, c) (or dropped it), gives every
    // painted cell its colour back by position and unpaints the places the paint moved to.
    template <class Moved> void reapply(Matrix& m, Moved moved) const
    {
        if (painted_.empty())
            return;
        Matrix::Batch batch(m);
        for (const Painted& p : painted_) {
            const auto [r, c] = moved(p.row, p.col);
            if (m.contains(r, c))
                m.setColor(r, c, kDefaultColor);
        }
        for (const Painted& p : painted_)
            if (m.contains(p.row, p.col))
                m.setColor(p.row, p.col, p.colour);
    }

private:
    struct Painted {
        int row, col;
        BgrColor colour;
    };
    std::vector<Painted> painted_;
};

// Structure changes that move texts only.
void insertRow(Matrix& m, int before, const std::string& fill);
void removeRow(Matrix& m, int r);
void insertCol(Matrix& m, int before, const std::string& fill);
void removeCol(Matrix& m, int c);
// Replaces every text (and the size) at once.
void replaceTexts(Matrix& m, TextTable texts);

} // namespace GridEdit

} // namespace tabrix
