/*
 * Builds a read-only, plain-text box named Text1 in a vertical layout; the App is not used.
 */
#include "startup/frmDisclaimer.h"

#include <QTextEdit>
#include <QVBoxLayout>

namespace tabrix {

frmDisclaimer::frmDisclaimer(App&)
{
    setWindowTitle(QStringLiteral("Tabrix Disclaimer"));
    Text1 = new QTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setAcceptRichText(false);
    (new QVBoxLayout(this))->addWidget(Text1);
}

} // namespace tabrix
