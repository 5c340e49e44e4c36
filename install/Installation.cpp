#include "install/Installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tabrix::installer {

Installation::Installation(QString sourceFolder, const DriveMap& drive, ProgramStarter& starter)
    : sourceFolder_(std::move(sourceFolder)), drive_(drive), starter_(starter)
{
}

QString Installation::targetPath() const
{
    return drive_.toLocal(kTarget);
}

QString Installation::run()
{
    // The bundle may come from a Windows medium in capitals: look the name up as Windows would.
    const QString source = DriveMap(sourceFolder_).toLocal(kSourceName);
    if (!QFileInfo(source).isFile())
        return QStringLiteral("there is no %1 in %2")
            .arg(kSourceName, QDir::toNativeSeparators(sourceFolder_));

    const QString root = drive_.root();
    if (!QDir().mkpath(root))
        return QStringLiteral("the folder of drive C, %1, cannot be created").arg(root);

    const QString target = targetPath();
    if (const QString failure = copyToTarget(source, target); !failure.isEmpty())
        return failure;

    StartRequest request;
    request.program = target;
    request.arguments = QStringList{kSwitch};
    request.workingDirectory = root;
    request.maximized = true;
    request.commandLine = kTarget + QLatin1Char(' ') + kSwitch;
    if (const QString failure = starter_.start(request); !failure.isEmpty())
        return QStringLiteral("%1 could not be started: %2").arg(request.commandLine, failure);
    return QString();
}

QString Installation::copyToTarget(const QString& source, const QString& target) const
{
    const QString where = QStringLiteral("%1 (%2)").arg(kTarget, target);
    if (QFileInfo(target).isDir())
        return QStringLiteral("%1 is a folder and cannot be replaced").arg(where);

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 cannot be read: %2").arg(source, in.errorString());

    // Written beside the target and renamed over it at the end, so a failed copy leaves an
    // older C:\installme.exe as it was.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return QStringLiteral("%1 cannot be written: %2").arg(where, out.errorString());
    constexpr qint64 chunk = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray bytes = in.read(chunk);
        if (bytes.isEmpty() && in.error() != QFileDevice::NoError) {
            out.cancelWriting();
            return QStringLiteral("%1 cannot be read: %2").arg(source, in.errorString());
        }
        if (out.write(bytes) != bytes.size()) {
            const QString reason = out.errorString();
            out.cancelWriting();
            return QStringLiteral("%1 cannot be written: %2").arg(where, reason);
        }
    }
    if (!out.commit())
        return QStringLiteral("%1 cannot be replaced: %2").arg(where, out.errorString());

    const auto executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                            QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                            QFileDevice::ExeOther;
    if (!QFile::setPermissions(target, executable))
        return QStringLiteral("%1 cannot be made executable").arg(where);
    return QString();
}

} // namespace tabrix::installer
