/*
 * Copies a source tree, by default the one built into the program, onto the drive that DriveMap
 * maps, making only what is missing. Every created path and every failure goes into one Result.
 * seed walks the source once and sorts its entries into folders and files. It then makes the
 * folders in sorted order and copies each file whose local path does not exist yet. makeFolder and
 * copyFile report into the same Result and do not throw.
 */
#include "app/DriveSeed.h"

#include "platform/DriveMap.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace tabrix {

namespace DriveSeed {

namespace {

bool makeFolder(const QString& local, Result& result)
{
    // A folder that already exists counts as a success and is not listed in created.
    if (QFileInfo(local).isDir())
        return true;
    if (!QDir().mkpath(local)) {
        result.errors
            << QStringLiteral("%1: the folder cannot be created").arg(QDir::toNativeSeparators(local));
        return false;
    }
    result.created << local;
    return true;
}

void copyFile(const QString& from, const QString& local, Result& result)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        result.errors << QStringLiteral("%1: %2").arg(from, source.errorString());
        return;
    }
    const QByteArray bytes = source.readAll();
    // NewOnly: a file that appeared meanwhile is left alone.
    QFile target(local);
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // The NewOnly open also fails when the target exists. That case is not reported, because
        // the file is left as it was found; any other failure is reported.
        if (!target.exists())
            result.errors << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(local),
                                                          target.errorString());
        return;
    }
    if (target.write(bytes) != bytes.size() || !target.flush()) {
        result.errors << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(local), target.errorString());
        target.close();
        target.remove(); // a half-written text would never be replaced by a later run
        return;
    }
    result.created << local;
}

QString windowsPath(QString relative)
{
    // DriveMap is given the relative path with backslashes, so "texts/a.txt" becomes
    // "texts\a.txt".
    return relative.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

} // namespace

Result seed(const DriveMap& drive, const QString& source)
{
    Result result;
    // When the root cannot be made, its error is already in result and nothing else is tried.
    if (!makeFolder(drive.root(), result))
        return result;

    const QDir base(source);
    QDirIterator it(source, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    QStringList files;
    QStringList folders;
    while (it.hasNext()) {
        it.next();
        const QString relative = base.relativeFilePath(it.filePath());
        (it.fileInfo().isDir() ? folders : files) << relative;
    }
    // Parents before children, so each new folder is found again by its case-blind name.
    folders.sort();
    for (const QString& folder : folders)
        makeFolder(drive.toLocal(windowsPath(folder)), result);
    for (const QString& file : files) {
        if (QFileInfo(file).fileName() == QLatin1String(".keep"))
            continue;
        const QString local = drive.toLocal(windowsPath(file));
        if (QFileInfo::exists(local))
            continue;
        // The file's folder is checked again here. When it cannot be made, the file is skipped
        // rather than copied.
        if (makeFolder(QFileInfo(local).path(), result))
            copyFile(base.filePath(file), local, result);
    }
    return result;
}

} // namespace DriveSeed

} // namespace tabrix
