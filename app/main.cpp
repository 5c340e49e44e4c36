#include "core/App.h"
#include "core/StartProcedure.h"
#include "platform/DriveMap.h"
#include "platform/QtDialogs.h"
#include "platform/QtServices.h"
#include "platform/Settings.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabrix"));

    Settings settings;
    DriveMap drive(settings.driveRoot());
    QtDialogs dialogs;
    QtSession session;
    QtBusyCursor busy;
    SystemClock clock;
    QtLauncher launcher;
    StdRng rng;
    App app(Services{dialogs, drive, settings, session, busy, clock, launcher, rng});

    runStartProcedure(app);
    if (session.ended())
        return 0;
    return QApplication::exec();
}
