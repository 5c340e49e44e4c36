/*
 * Unchecks a button even inside an exclusive group by briefly lifting its auto-exclusivity, then
 * restoring it.
 */
#include "widgets/OptionButton.h"

#include <QAbstractButton>

namespace tabrix {

void clearOptionButton(QAbstractButton* option)
{
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
}

} // namespace tabrix
