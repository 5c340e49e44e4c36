#include "widgets/CentreOnScreen.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tabrix {

void centreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(area.center());
    // A window larger than the screen goes no further up or left than the screen's corner: its
    // title bar and menu stay within the user's reach.
    window.move(std::max(frame.left(), area.left()), std::max(frame.top(), area.top()));
}

} // namespace tabrix
