/*
 * Builds the real services, takes drive C's folder from the settings, and starts the installer in
 * the current folder. The application then runs until the installer reports that it has ended.
 */
#include "install/Installer.h"
#include "install/QtMessages.h"
#include "install/QtProgramStarter.h"
#include "platform/DriveMap.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QDir>

using namespace tabrix;

int main(int argc, char** argv)
{
    using namespace tabrix::installer;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabrix Installer"));
    // Windows are hidden and deleted between steps, so quitting when no window is visible would
    // end the program early. It quits only on ended().
    QApplication::setQuitOnLastWindowClosed(false);

    // Drive C is where Tabrix's own settings file says it is.
    const Settings settings;
    const DriveMap drive(settings.driveRoot());
    QtMessages messages;
    QtProgramStarter starter;
    Installer installer(InstallerServices{drive, messages, starter}, QDir::currentPath());
    // Queued, so quit runs from the event loop after end() and the signal handler that called it
    // have returned.
    QObject::connect(&installer, &Installer::ended, &app, &QApplication::quit, Qt::QueuedConnection);
    installer.start();
    QApplication::exec();
    return 0;
}
