#pragma once

#include "base/BgrColor.h"
#include "platform/Dialogs.h"
#include "tools/ToolData.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include <span>
#include <vector>

class QLineEdit;
class QListWidget;

namespace tabrix {

class App;
class Matrix;
class MatrixGrid;

// What the tool windows share beyond the kit's shared controls.

// One row of a window's table of result labels: a figure of the tool's result, by its name, and
// the label that shows it.
template <class Result> struct FigureLabel {
    const char* figure;
    QString Result::*text;
    const char* label;
};

// The label of a row, found by its control name.
QLabel* labelOf(QWidget* window, const char* name);

// Every label of the table shows its figure of the result.
template <class Result>
void showFigures(QWidget* window, std::span<const FigureLabel<Result>> table, const Result& r)
{
    for (const FigureLabel<Result>& row : table)
        labelOf(window, row.label)->setText(r.*row.text);
}

// Every label of the table emptied.
template <class Result> void clearFigures(QWidget* window, std::span<const FigureLabel<Result>> table)
{
    for (const FigureLabel<Result>& row : table)
        labelOf(window, row.label)->clear();
}

// Appends the field names of row 0, columns 1 to the last, to a list, position p standing for
// column p + 1. The matrix's current cell is left at row 0 of the last column.
void appendFieldList(QListWidget* list, Matrix& matrix);

// A result list shows exactly these entries.
void showList(QListWidget* list, const QStringList& entries);

// The matrix columns of the chosen positions of a field list, the first `most` of them.
std::vector<int> chosenColumns(const QListWidget* list, std::size_t most = SIZE_MAX);

// The fields of those columns, as a request takes them.
std::vector<ChosenField> chosenFields(const Matrix& matrix, const std::vector<int>& columns);

// A tool's failure in its message box, with the window's icon; a tool that closes on failure
// then unloads its window and brings back the console.
void showToolFailure(App& app, QWidget* window, const ToolFailure& failure, Dialogs::Icon icon,
                     bool closeWindow = false);

// The grid's row and column counts, as the largest usable number of sets and of entries per set.
void showGridLimits(const Matrix& matrix, QLineEdit* maxSets, QLineEdit* maxNumber);

// A table was written over the matrix: the tool window unloads and the console shows it.
void closeOverConsole(App& app, QWidget* window);

// A result grid whose fixed column is part of its body: row 0 heads every column, column 0
// included ("Time Interval", "DF"), and no row numbers are drawn.
void showFirstColumnInBody(MatrixGrid* grid);
// After a run: columns as wide as their texts, the row headings as wide as theirs.
void fitGrid(MatrixGrid* grid);

// A label painted in a colour, as the ANOVA's F and alpha are.
void setLabelBackground(QLabel* label, BgrColor colour);

} // namespace tabrix
