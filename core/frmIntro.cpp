#include "core/frmIntro.h"

#include <QRadioButton>

frmIntro::frmIntro(App& app) : app_(app) { setWindowTitle(QStringLiteral("Tabrix Input Format")); }

void frmIntro::clearOptions(const QStringList& names)
{
    for (const QString& name : names)
        if (auto* option = findChild<QRadioButton*>(name)) {
            const bool exclusive = option->autoExclusive();
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(exclusive);
        }
}
