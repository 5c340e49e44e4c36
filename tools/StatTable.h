#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// A statistical table file of the text folder: items separated by commas or line ends, the
// number of rows R and of columns C, R row labels (numbers), C column labels, then R x C
// numbers row by row.
struct StatTable {
    std::size_t rows = 0;
    std::size_t columns = 0;
    std::vector<double> rowLabels;
    std::vector<std::string> rowLabelTexts;
    std::vector<std::string> columnLabelTexts;
    std::vector<double> values;
    std::vector<std::string> valueTexts;

    // Row and column from 1, as the table's grid shows them.
    double at(std::size_t row, std::size_t column) const { return values[(row - 1) * columns + column - 1]; }
    const std::string& textAt(std::size_t row, std::size_t column) const
    {
        return valueTexts[(row - 1) * columns + column - 1];
    }
};

struct StatTableRead {
    std::optional<StatTable> table;
    QString error; // why the file is not a table, when it is not
};

StatTableRead parseStatTable(std::string_view text);
// Reads the file at a local path.
StatTableRead readStatTable(const QString& path);

} // namespace tabrix
