/*
 * Turns a title-bar close into closeRequested while keeping the window open.
 */
#include "install/InstallerWindow.h"

#include <QCloseEvent>

namespace tabrix::installer {

void InstallerWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit closeRequested();
}

} // namespace tabrix::installer
