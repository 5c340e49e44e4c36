#pragma once

#include "base/BgrColor.h"
#include "platform/Dialogs.h"

#include <QString>

#include <stdexcept>
#include <vector>

class QLabel;
class QListWidget;
class QWidget;

namespace tabrix {

class App;
class Matrix;
class MatrixGrid;

// What the field-based tool windows share beyond the kit's shared controls.

// Appends the field names of row 0, columns 1 to the last, to a list, position p standing for
// column p + 1. The matrix's current cell is left at row 0 of the last column.
void appendFieldList(QListWidget* list, Matrix& matrix);

// The fields chosen in a multiple-selection field list head a square result table: the k-th
// chosen field's name goes to row 0 and column 0 at k and is appended to names. The table is
// emptied first. Gives the chosen fields' matrix columns.
std::vector<int> headChosenFields(const QListWidget* chosen, const Matrix& console, Matrix& table,
                                  QListWidget* names);

// Thrown inside a tool run where the design's run jumps to its failure handler; the handler
// catches it together with every other error of the run.
struct RunFailed : std::runtime_error {
    RunFailed() : std::runtime_error("the tool's input does not fit its run") {}
};

// A tool run's one failure handler: its message, then, for a tool that closes on failure, the
// window unloads and the console comes back.
struct ToolFailure {
    QString text;
    QString title;
    Dialogs::Icon icon = Dialogs::Icon::Critical;
    bool closeWindow = false;
};
void failTool(App& app, QWidget* window, const ToolFailure& failure);

// The message every run of the correlation, ANOVA and cash-flow tools shows when it fails.
ToolFailure checkDataFailure(bool closeWindow);

// A result grid whose fixed column is part of its body: row 0 heads every column, column 0
// included ("Time Interval", "DF"), and no row numbers are drawn.
void showFirstColumnInBody(MatrixGrid* grid);
// After a run: columns as wide as their texts, the row headings as wide as theirs.
void fitGrid(MatrixGrid* grid);

// A label painted in a colour, as the ANOVA's F and alpha are.
void setLabelBackground(QLabel* label, BgrColor colour);

} // namespace tabrix
