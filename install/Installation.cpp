#include "install/Installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <unistd.h>
#endif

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
    // What stands at the target is replaced, never followed: a link planted there could lead to
    // any file outside drive C, which would be overwritten, made executable and started.
    const QFileInfo existing(target);
    if (existing.isSymLink())
        return QStringLiteral("%1 is a link, not a file, and is left alone").arg(where);
    if (existing.isDir())
        return QStringLiteral("%1 is a folder and cannot be replaced").arg(where);
    if (existing.exists() && !existing.isFile())
        return QStringLiteral("%1 is not a regular file and is left alone").arg(where);

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 cannot be read: %2").arg(source, in.errorString());

    // Written beside the target and renamed over it at the end, so a failed copy leaves an
    // older C:\installme.exe as it was. The rename replaces whatever name is there by this file;
    // it does not write through a link.
    QTemporaryFile out(target + QStringLiteral(".XXXXXX"));
    if (!out.open())
        return QStringLiteral("%1 cannot be written: %2").arg(where, out.errorString());
    constexpr qint64 chunk = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray bytes = in.read(chunk);
        if (bytes.isEmpty() && in.error() != QFileDevice::NoError)
            return QStringLiteral("%1 cannot be read: %2").arg(source, in.errorString());
        if (out.write(bytes) != bytes.size())
            return QStringLiteral("%1 cannot be written: %2").arg(where, out.errorString());
    }
    if (!out.flush())
        return QStringLiteral("%1 cannot be written: %2").arg(where, out.errorString());
#if defined(Q_OS_UNIX)
    // On the file written, not on a name that could be swapped for a link meanwhile.
    if (::fchmod(out.handle(), 0755) != 0 || ::fsync(out.handle()) != 0)
        return QStringLiteral("%1 cannot be made executable: %2")
            .arg(where, QString::fromLocal8Bit(std::strerror(errno)));
#endif
    std::error_code failed;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(out.fileName()).toStdString()),
                            std::filesystem::path(QFile::encodeName(target).toStdString()), failed);
    if (failed)
        return QStringLiteral("%1 cannot be replaced: %2")
            .arg(where, QString::fromLocal8Bit(failed.message()));
    out.setAutoRemove(false);
    return QString();
}

} // namespace tabrix::installer
