/*
 * Builds the program in order: settings with their defaults written, the drive mapping, the
 * platform services, then the App and its windows. After that it seeds the drive folder, runs the
 * start procedure and enters Qt's event loop. Every service is a local of main, so each one
 * outlives the App and the event loop.
 */
#include "app/Composition.h"
#include "app/TabrixApplication.h"
#include "core/App.h"
#include "core/DriveSeed.h"
#include "platform/DriveMap.h"
#include "platform/QtDialogs.h"
#include "platform/QtPrinter.h"
#include "platform/QtServices.h"
#include "platform/Settings.h"
#include "platform/SettingsRegistry.h"
#include "startup/StartProcedure.h"

#include <QApplication>
#include <QFileInfo>

using namespace tabrix;

int main(int argc, char** argv)
{
    TabrixApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabrix"));

    Settings settings;
    settings.writeMissingDefaults();
    DriveMap drive(settings.driveRoot());
    QtDialogs dialogs;
    // From here on, errors that escape event handlers are reported through these dialogs. The
    // pointer is cleared after exec returns, while dialogs still exists.
    qtApp.setDialogs(&dialogs);
    QtSession session;
    QtBusyCursor busy;
    SystemClock clock;
    QtLauncher launcher;
    StdRng rng;
    tabrix::SettingsRegistry registry(settings);
    tabrix::QtPrinter printer(settings, dialogs, clock);
    dialogs.setPrinter(&printer.device());
    dialogs.setPdfProposal([&printer] { return printer.proposedReport(); });
    App app(Services{dialogs, drive, settings, session, busy, clock, launcher, rng, registry, printer});
    // The windows and navigation must be registered before the start procedure asks for any
    // window.
    composeProgram(app);

    // A first run (or a tree someone thinned out) gets the shipped folders and texts back.
    const DriveSeed::Result seeded = DriveSeed::seed(drive);
    if (!seeded.ok())
        dialogs.message(QStringLiteral("Tabrix could not prepare its drive C folder %1:\n%2")
                            .arg(drive.root(), seeded.errors.join(QLatin1Char('\n'))),
                        QString(), Dialogs::Icon::Exclamation, Dialogs::Buttons::OK);

    // `tabrix FILE` (as the desktop's "Open With" starts it) opens FILE after the login.
    const QStringList arguments = QApplication::arguments();
    const QString file = arguments.size() > 1 ? QFileInfo(arguments.at(1)).absoluteFilePath() : QString();
    runStartProcedure(app, file);
    // When the start procedure has already ended the session, main returns 0 without entering the
    // event loop.
    if (session.ended())
        return 0;
    const int code = QApplication::exec();
    qtApp.setDialogs(nullptr);
    return code;
}
