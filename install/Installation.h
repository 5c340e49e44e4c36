#pragma once

#include "install/ProgramStarter.h"
#include "platform/DriveMap.h"

#include <QString>

namespace tabrix::installer {

// The steps of "I accept": copy the packed distribution from the folder the installer was started
// in to C:\installme.exe, make it executable and start it from the root of drive C. Steps done
// before a failure stay done.
class Installation {
public:
    static inline const QString kSourceName = QStringLiteral("tabrixz.exe");
    static inline const QString kTarget = QStringLiteral("C:\\installme.exe");
    static inline const QString kSwitch = QStringLiteral("-d");

    Installation(QString sourceFolder, const DriveMap& drive, ProgramStarter& starter);

    // An empty text when every step succeeded, otherwise why the installation stopped.
    QString run();

    // The local file that stands for C:\installme.exe.
    QString targetPath() const;

private:
    QString copyToTarget(const QString& source, const QString& target) const;

    QString sourceFolder_;
    const DriveMap& drive_;
    ProgramStarter& starter_;
};

} // namespace tabrix::installer
