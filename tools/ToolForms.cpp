/*
 * Helpers for the field-based tool windows. appendFieldList and headChosenFields tie list
 * positions to matrix columns (position p is column p + 1). headChosenFields also heads a square
 * result table with the selected fields. failTool shows a ToolFailure and, when it asks for it,
 * unloads the window and returns to the console. The remaining helpers adjust a result grid's
 * headers and column widths and a label's colour.
 */
#include "tools/ToolForms.h"

#include "base/Matrix.h"
#include "core/App.h"
#include "core/Navigation.h"
#include "widgets/MatrixGrid.h"
#include "widgets/MatrixModel.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableView>

namespace tabrix {

void appendFieldList(QListWidget* list, Matrix& matrix)
{
    // Reading goes through the matrix's current cell, so it is moved and ends on row 0 of the last
    // column.
    matrix.setRow(0);
    for (int c = 1; c < matrix.Cols(); ++c) {
        matrix.setCol(c);
        list->addItem(QString::fromStdString(matrix.Text()));
    }
}

void failTool(App& app, QWidget* window, const ToolFailure& failure)
{
    // The window is unloaded only after the message box is shown.
    app.services.dialogs.message(failure.text, failure.title, failure.icon);
    if (failure.closeWindow) {
        app.forms.unload(window->objectName());
        app.navigation().showConsole();
    }
}

ToolFailure checkDataFailure(bool closeWindow)
{
    return {QStringLiteral("Input error - check data and/or matrix dimensions"),
            QStringLiteral("Input error - correct and continue"), Dialogs::Icon::Critical, closeWindow};
}

void showFirstColumnInBody(MatrixGrid* grid)
{
    grid->matrix().setFixedCols(0);
    grid->view()->verticalHeader()->hide();
}

void fitGrid(MatrixGrid* grid)
{
    MatrixModel* model = grid->model();
    // The row headings' width is kept from before the run until their texts are said to change.
    if (const int rows = model->rowCount(); rows > 0)
        emit model->headerDataChanged(Qt::Vertical, 0, rows - 1);
    grid->view()->resizeColumnsToContents();
}

void setLabelBackground(QLabel* label, BgrColor colour)
{
    // Without auto-fill, a label does not paint its palette's Window colour.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, MatrixModel::toQColor(colour));
    label->setPalette(palette);
}

std::vector<int> headChosenFields(const QListWidget* chosen, const Matrix& console, Matrix& table,
                                  QListWidget* names)
{
    table.clear();
    table.resetColors();
    // Sized to the console first, then grown to k + 1 square as fields are chosen; with no
    // selection it keeps the console's size.
    table.resize(console.Rows(), console.Cols());
    std::vector<int> columns;
    for (int p = 0; p < chosen->count(); ++p) {
        if (!chosen->item(p)->isSelected())
            continue;
        // For example, list items 0 and 2 selected give columns {1, 3} and a 3 by 3 table, names
        // at k = 1 and 2.
        columns.push_back(p + 1);
        const int k = static_cast<int>(columns.size());
        table.resize(k + 1, k + 1);
        const std::string& name = console.cell(0, p + 1);
        table.setCell(0, k, name);
        table.setCell(k, 0, name);
        names->addItem(QString::fromStdString(name));
    }
    return columns;
}

} // namespace tabrix
