/*
 * Small helpers shared by the tool windows. They fill a field list from the matrix's row 0 and
 * read the chosen list positions back as matrix columns. They also report failures, close a window
 * back to the console, and adjust result grids and labels. Both appendFieldList and chosenColumns
 * map list position p to column p + 1, so they must work on the same list for the columns to line
 * up.
 */
#include "tools/ToolWindowParts.h"

#include "base/Matrix.h"
#include "core/App.h"
#include "core/MatrixGrid.h"
#include "core/MatrixModel.h"
#include "core/Navigation.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>

namespace tabrix {

QLabel* labelOf(QWidget* window, const char* name)
{
    auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
    // Q_ASSERT_X is compiled out in release builds, so the caller must pass a control name that
    // exists in the window.
    Q_ASSERT_X(label, "labelOf", name);
    return label;
}

void appendFieldList(QListWidget* list, Matrix& matrix)
{
    // Column 0 is skipped. With Cols() of 5, the list gets four names, from columns 1 to 4, at
    // positions 0 to 3.
    matrix.setRow(0);
    for (int c = 1; c < matrix.Cols(); ++c) {
        matrix.setCol(c);
        list->addItem(QString::fromStdString(matrix.Text()));
    }
}

void showList(QListWidget* list, const QStringList& entries)
{
    list->clear();
    list->addItems(entries);
}

std::vector<int> chosenColumns(const QListWidget* list, std::size_t most)
{
    std::vector<int> columns;
    // The scan stops once `most` columns have been found, so later selections are ignored. With
    // most = 4 and positions 0, 2, 5, 6 and 7 selected, the result is columns 1, 3, 6 and 7.
    for (int p = 0; p < list->count() && columns.size() < most; ++p)
        if (list->item(p)->isSelected())
            columns.push_back(p + 1);
    return columns;
}

std::vector<ChosenField> chosenFields(const Matrix& matrix, const std::vector<int>& columns)
{
    std::vector<ChosenField> fields;
    fields.reserve(columns.size());
    // Each field is built from the matrix and one column number, in the order the columns were
    // given.
    for (int c : columns)
        fields.emplace_back(matrix, c);
    return fields;
}

void showToolFailure(App& app, QWidget* window, const ToolFailure& failure, Dialogs::Icon icon,
                     bool closeWindow)
{
    app.services.dialogs.message(failure.failure.message, failure.title, icon, Dialogs::Buttons::OK);
    if (closeWindow)
        closeOverConsole(app, window);
}

void showGridLimits(const Matrix& matrix, QLineEdit* maxSets, QLineEdit* maxNumber)
{
    maxSets->setText(QString::number(matrix.Rows()));
    maxNumber->setText(QString::number(matrix.Cols()));
}

void closeOverConsole(App& app, QWidget* window)
{
    // The window is unloaded by its object name, so that name must match the one it was registered
    // under.
    app.forms.unload(window->objectName());
    app.navigation().showConsole();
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
    // Without auto-fill, the palette's Window colour would not be painted behind the label's text.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, MatrixModel::toQColor(colour));
    label->setPalette(palette);
}

} // namespace tabrix
