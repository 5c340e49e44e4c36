/*
 * Edits the matrix's structure and texts while colours stay on positions rather than travelling
 * with the texts. Each structure change first takes a ColourSnapshot, then makes its change inside
 * a Matrix::Batch. It then calls reapply with a mapping from each old position to where that
 * cell's text went.
 */
#include "console/GridEdit.h"

#include <algorithm>

namespace tabrix {

namespace GridEdit {

// Each coordinate is clamped on its own: on a 5-row, 3-column grid, moveTo(9, -2) lands on (4, 0).
void moveTo(Matrix& m, int r, int c)
{
    m.setCurrent(std::clamp(r, 0, m.Rows() - 1), std::clamp(c, 0, m.Cols() - 1));
}

void paint(Matrix& m, int r, int c, BgrColor color)
{
    if (m.contains(r, c))
        m.setColor(r, c, color);
}

ColourSnapshot::ColourSnapshot(const Matrix& m)
{
    // With no paint reported, the snapshot stays empty and reapply returns at once.
    if (!m.painted())
        return;
    for (int r = 0; r < m.Rows(); ++r)
        for (int c = 0; c < m.Cols(); ++c)
            if (const BgrColor colour = m.color(r, c); colour != kDefaultColor)
                painted_.push_back({r, c, colour});
}

namespace {
struct Cell {
    int row, col;
};
} // namespace

void insertRow(Matrix& m, int before, const std::string& fill)
{
    const ColourSnapshot colours(m);
    Matrix::Batch batch(m);
    m.insertRow(before);
    if (!fill.empty())
        for (int c = 0; c < m.Cols(); ++c)
            m.setCell(before, c, fill);
    // Inserting before row 2 moves old row 2 to row 3. Reapply clears row 3's paint, then repaints
    // row 2, so the colour keeps its place.
    colours.reapply(m, [before](int r, int c) { return Cell{r >= before ? r + 1 : r, c}; });
}

void removeRow(Matrix& m, int r)
{
    const ColourSnapshot colours(m);
    Matrix::Batch batch(m);
    m.removeRow(r);
    colours.reapply(m, [r](int row, int col) {
        // The removed row maps to -1, outside the grid, so nothing is cleared for it.
        return Cell{row > r ? row - 1 : (row == r ? -1 : row), col};
    });
}

void insertCol(Matrix& m, int before, const std::string& fill)
{
    const ColourSnapshot colours(m);
    Matrix::Batch batch(m);
    m.insertCol(before);
    if (!fill.empty())
        for (int r = 0; r < m.Rows(); ++r)
            m.setCell(r, before, fill);
    colours.reapply(m, [before](int r, int c) { return Cell{r, c >= before ? c + 1 : c}; });
}

void removeCol(Matrix& m, int c)
{
    const ColourSnapshot colours(m);
    Matrix::Batch batch(m);
    m.removeCol(c);
    colours.reapply(m, [c](int row, int col) {
        return Cell{row, col > c ? col - 1 : (col == c ? -1 : col)};
    });
}

void replaceTexts(Matrix& m, TextTable texts)
{
    const ColourSnapshot colours(m);
    Matrix::Batch batch(m);
    m.assign(std::move(texts)); // every cell unpainted
    // Every cell maps to (-1, -1) because assign leaves nothing painted. Only snapshot positions
    // that still fit the new size get their colour back.
    colours.reapply(m, [](int, int) { return Cell{-1, -1}; });
}

} // namespace GridEdit

} // namespace tabrix
