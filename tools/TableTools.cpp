/*
 * Small helpers shared by the tools that write tables: the grid's size shown in two boxes, a fixed
 * input-error message, and closing a tool window back to the console.
 */
#include "tools/TableTools.h"

#include "core/App.h"
#include "core/Navigation.h"
#include "platform/Dialogs.h"

#include <QLineEdit>
#include <QWidget>

namespace tabrix {

void showGridLimits(const Matrix& matrix, QLineEdit* maxSets, QLineEdit* maxNumber)
{
    maxSets->setText(QString::number(matrix.Rows()));
    maxNumber->setText(QString::number(matrix.Cols()));
}

void reportInputError(Dialogs& dialogs)
{
    dialogs.message(QStringLiteral("Input error detected - Correct and Continue"),
                    QStringLiteral("INPUT ERROR"), Dialogs::Icon::Exclamation, Dialogs::Buttons::OK);
}

void closeOverConsole(App& app, QWidget* window)
{
    // The form is unloaded by the window's object name before the console is shown.
    app.forms.unload(window->objectName());
    app.navigation().showConsole();
}

} // namespace tabrix
