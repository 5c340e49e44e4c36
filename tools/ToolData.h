#pragma once

#include "base/BgrColor.h"
#include "base/Matrix.h"
#include "base/Result.h"
#include "tools/DecimalColumn.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tabrix {

// What the analysis tools' logic shares: how a chosen field is read, how a result is graded,
// and how a table of numbers is written over the matrix.

// A field of the matrix as a tool reads it: its name in row 0 and its cells in records 1 to the
// last. It looks at the matrix, so it lives no longer than the request it is part of.
class ChosenField {
public:
    ChosenField(const Matrix& matrix, int column) : matrix_(&matrix), column_(column) {}

    int column() const { return column_; }
    int records() const { return matrix_->Rows() - 1; }
    const std::string& name() const { return matrix_->cell(0, column_); }
    // Record r counts from 1.
    const std::string& text(int r) const { return matrix_->cell(r, column_); }
    const std::string& recordId(int r) const { return matrix_->cell(r, 0); }

private:
    const Matrix* matrix_;
    int column_;
};

// A cell of a chosen field as the analysis tools see it: empty (nothing but blanks), a number,
// or a text that is not a number.
struct CellNumber {
    bool empty = true;
    std::optional<double> value;
    DecimalNumber decimal; // the value as written, when there is one

    static CellNumber blank() { return {}; }
    static CellNumber number(double v) { return {false, v, DecimalNumber::fromDouble(v)}; }
    static CellNumber number(const DecimalNumber& d) { return {false, d.nearest, d}; }
    static CellNumber text() { return {false, std::nullopt, {}}; }
};

// The field's cells as numbers under the user's locale; a cell of blanks only is empty.
std::vector<CellNumber> fieldNumbers(const ChosenField& field);

// The values of a field from record 1 down to its first empty cell.
struct LeadingValues {
    DecimalColumn values;
    // Record (from 1) of the first cell above the gap that is not a number; 0 when all are.
    std::size_t notNumberRecord = 0;
    // A cell below the first empty cell holds something, so values were left out.
    bool valuesBelowGap = false;
};

LeadingValues valuesToFirstEmpty(std::span<const CellNumber> cells);

// How strongly a result differs from chance, for the tools' green/red and cyan cells.
enum class Significance { None, At95, At99 };

// From a probability of chance: at most .01 is At99, at most .05 At95.
Significance significanceOfProbability(double p);

// White when nothing is significant, atNinetyFive (green or red, as the tool has it) at the 95%
// level, cyan at the 99% level.
BgrColor significanceColour(Significance s, BgrColor atNinetyFive);

// A tool's failure as its message box shows it: the message, with the box's title (the icon is
// the window's).
struct ToolFailure {
    Failure failure;
    QString title;

    bool operator==(const ToolFailure&) const = default;
};

// The failure every run of the correlation, ANOVA and cash-flow tools reports when its data
// does not fit; reason says what did not.
ToolFailure checkDataFailure(const QString& reason);

// Empties every cell of the matrix, then writes the numbers row by row from row 0, perRow to a
// row from column 0, as plain digits.
template <class Numbers> void writeTable(Matrix& matrix, const Numbers& numbers, int perRow)
{
    Matrix::Batch batch(matrix);
    matrix.clear();
    for (std::size_t i = 0; i < numbers.size(); ++i)
        matrix.setCell(static_cast<int>(i / static_cast<std::size_t>(perRow)),
                       static_cast<int>(i % static_cast<std::size_t>(perRow)), std::to_string(numbers[i]));
}

} // namespace tabrix
