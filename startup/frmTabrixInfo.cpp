/*
 * Builds a hidden holder whose one read-only text box, txtInfo1, fills the window's layout; the
 * App is not used.
 */
#include "startup/frmTabrixInfo.h"

#include <QTextEdit>
#include <QVBoxLayout>

namespace tabrix {

frmTabrixInfo::frmTabrixInfo(App&)
{
    setWindowTitle(QStringLiteral("Tabrix Information"));
    txtInfo1 = new QTextEdit(this);
    txtInfo1->setObjectName(QStringLiteral("txtInfo1"));
    txtInfo1->setReadOnly(true);
    (new QVBoxLayout(this))->addWidget(txtInfo1);
}

} // namespace tabrix
