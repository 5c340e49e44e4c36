#pragma once

#include "core/App.h"
#include "platform/DriveMap.h"
#include "platform/Settings.h"
#include "platform/SettingsRegistry.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedServices.h"

#include <QTemporaryDir>

namespace tabrix {

// A whole program with scripted services, its settings file and drive C in a fresh temporary
// folder.
class TestApp {
public:
    TestApp();
    ~TestApp();

    // Local path of a Windows path on drive C.
    QString local(const QString& windowsPath) const { return drive.toLocal(windowsPath); }
    // Writes a file on drive C, creating its folders.
    void writeFile(const QString& windowsPath, const QByteArray& bytes);
    QByteArray readFile(const QString& windowsPath) const;
    // Runs posted events, so windows unloaded by a handler are gone.
    static void settle();
    QString binFolder() const { return dir.path() + QStringLiteral("/bin"); }

    QTemporaryDir dir;
    Settings settings;
    DriveMap drive;
    ScriptedDialogs dialogs;
    ScriptedSession session;
    ScriptedBusyCursor busy;
    FixedClock clock;
    RecordingLauncher launcher;
    ScriptedRng rng;
    // Looks for system-information programs only in binFolder() (empty until a test fills it).
    tabrix::SettingsRegistry registry;
    tabrix::RecordingPrinter printer;
    App app;
};

} // namespace tabrix
