/*
 * Shows each installer message as a modal box, with no icon and only an OK button, over the active
 * window.
 */
#include "install/QtMessages.h"

#include <QApplication>
#include <QMessageBox>

namespace tabrix::installer {

void QtMessages::message(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace tabrix::installer
