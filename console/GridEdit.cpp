#include "console/GridEdit.h"

#include <algorithm>

namespace GridEdit {

void moveTo(Matrix& m, int r, int c)
{
    m.setCurrent(std::clamp(r, 0, m.Rows() - 1), std::clamp(c, 0, m.Cols() - 1));
}

void paint(Matrix& m, int r, int c, BgrColor color)
{
    if (m.contains(r, c))
        m.setColor(r, c, color);
}

ColourSnapshot::ColourSnapshot(const Matrix& m) : rows_(m.Rows()), cols_(m.Cols())
{
    colours_.reserve(static_cast<std::size_t>(rows_) * cols_);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c) {
            const BgrColor colour = m.color(r, c);
            painted_ = painted_ || colour != kDefaultColor;
            colours_.push_back(colour);
        }
}

void ColourSnapshot::reapply(Matrix& m) const
{
    // Cells the structure change creates come in unpainted; with nothing painted before, every
    // cell already has the grid's own colour.
    if (!painted_)
        return;
    Matrix::Batch batch(m);
    for (int r = 0; r < m.Rows(); ++r)
        for (int c = 0; c < m.Cols(); ++c) {
            const BgrColor want =
                (r < rows_ && c < cols_) ? colours_[static_cast<std::size_t>(r) * cols_ + c] : kDefaultColor;
            if (m.color(r, c) != want)
                m.setColor(r, c, want);
        }
}

void insertRow(Matrix& m, int before, const std::string& fill)
{
    const ColourSnapshot colours(m);
    Matrix::Batch batch(m);
    m.insertRow(before);
    if (!fill.empty())
        for (int c = 0; c < m.Cols(); ++c)
            m.setCell(before, c, fill);
    colours.reapply(m);
}

void removeRow(Matrix& m, int r)
{
    const ColourSnapshot colours(m);
    Matrix::Batch batch(m);
    m.removeRow(r);
    colours.reapply(m);
}

void insertCol(Matrix& m, int before, const std::string& fill)
{
    const ColourSnapshot colours(m);
    Matrix::Batch batch(m);
    m.insertCol(before);
    if (!fill.empty())
        for (int r = 0; r < m.Rows(); ++r)
            m.setCell(r, before, fill);
    colours.reapply(m);
}

void removeCol(Matrix& m, int c)
{
    const ColourSnapshot colours(m);
    Matrix::Batch batch(m);
    m.removeCol(c);
    colours.reapply(m);
}

void replaceTexts(Matrix& m, TextTable texts)
{
    const ColourSnapshot colours(m);
    Matrix::Batch batch(m);
    m.assign(std::move(texts));
    colours.reapply(m);
}

} // namespace GridEdit
