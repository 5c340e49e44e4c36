/*
 * Maps Windows paths onto the local folder that stands for drive C. Each component's case is
 * corrected to match an entry that already exists, walking down from the root.
 */
#include "platform/DriveMap.h"

#include <QDir>
#include <QFileInfo>

namespace tabrix {

DriveMap::DriveMap(QString root) : root_(QDir::cleanPath(std::move(root))) {}

QString DriveMap::toLocal(const QString& windowsPath) const
{
    // Leading and trailing blanks are dropped, and both kinds of slash are accepted.
    QString path = windowsPath.trimmed();
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // Any drive letter is dropped: "d:/Data" becomes "\Data".
    if (path.size() >= 2 && path[1] == QLatin1Char(':'))
        path = path.mid(2); // every drive letter is the one drive the program knows
    // Empty parts are skipped, so doubled and leading separators vanish and every path is taken
    // from the root.
    const QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);

    QString local = root_;
    bool exists = QFileInfo(local).isDir();
    for (const QString& part : parts) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            // ".." never climbs above the root; at the root it is ignored.
            if (local != root_)
                local = QFileInfo(local).path();
            exists = QFileInfo(local).isDir();
            continue;
        }
        QString name = part;
        // Case is looked up only while every folder so far exists; after a missing one, the
        // remaining parts are used as written.
        if (exists) {
            const QDir dir(local);
            // An exact match is kept; otherwise the first entry equal without regard to case is
            // used, so "readme.TXT" finds an existing "README.txt".
            if (!dir.exists(part)) {
                const QStringList entries =
                    dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                for (const QString& entry : entries) {
                    if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                        name = entry;
                        break;
                    }
                }
            }
        }
        local += QLatin1Char('/') + name;
        exists = exists && QFileInfo(local).isDir();
    }
    return local;
}

} // namespace tabrix
