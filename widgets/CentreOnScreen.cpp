#include "widgets/CentreOnScreen.h"

#include <QScreen>
#include <QWidget>

namespace tabrix {

void centreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

} // namespace tabrix
