/*
 * Test helpers that convert a Matrix to and from lines of '|'-separated cells. gridOf parses the
 * lines into a TextTable sized by the line count and the first line's width, then assigns it into
 * a Matrix. linesOf joins each row back into a line.
 */
#pragma once

#include "base/Matrix.h"
#include "console/ConsoleMessages.h"
#include "core/ConsoleState.h"

#include <sstream>
#include <string>
#include <vector>

namespace tabrix {

// Small matrices written as lines of cells separated by '|'.
inline Matrix gridOf(const std::vector<std::string>& lines)
{
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : lines) {
        std::vector<std::string> cells;
        std::string cell;
        std::istringstream in(line);
        while (std::getline(in, cell, '|'))
            cells.push_back(cell);
        // std::getline yields no empty field after a trailing '|', so it is added here: "a|" gives
        // {"a", ""}.
        if (!line.empty() && line.back() == '|')
            cells.emplace_back();
        rows.push_back(cells);
    }
    TextTable table(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
    for (int r = 0; r < table.rows(); ++r)
        for (int c = 0; c < table.cols(); ++c)
            table(r, c) = rows[r].at(c);
    Matrix m;
    m.assign(table);
    return m;
}

inline std::vector<std::string> linesOf(const Matrix& m)
{
    std::vector<std::string> lines;
    for (int r = 0; r < m.Rows(); ++r) {
        std::string line;
        for (int c = 0; c < m.Cols(); ++c)
            line += (c ? "|" : "") + m.cell(r, c);
        lines.push_back(line);
    }
    return lines;
}

inline void setMark(ConsoleState& s, int row, int col)
{
    s.MarkRow = row;
    s.MarkCol = col;
    s.MarkActive = true;
}

// Three records A, B, C of two fields F1, F2.
inline Matrix sampleMatrix()
{
    return gridOf({"|F1|F2", "A|a1|a2", "B|b1|b2", "C|c1|c2"});
}

} // namespace tabrix
