#include "tools/TableTools.h"

#include "base/Matrix.h"
#include "platform/Dialogs.h"

#include <QLineEdit>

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

} // namespace tabrix
