/*
 * The recent paths live in settings keys numbered from 1. list reads them in order, and remember
 * rewrites every key so that the new path stands first.
 */
#include "files/RecentFiles.h"

#include "platform/Settings.h"

#include <QFileInfo>

namespace tabrix {

namespace RecentFiles {

namespace {

QString keyOf(int position)
{
    // Position 0 is the key recent/1, and position 7 is recent/8.
    return QStringLiteral("recent/%1").arg(position + 1);
}

} // namespace

QStringList list(const Settings& settings)
{
    QStringList files;
    for (int i = 0; i < kMaxFiles; ++i) {
        const QString path = settings.value(keyOf(i));
        // Empty keys and a path stored twice are skipped, so gaps in the settings close up.
        if (!path.isEmpty() && !files.contains(path))
            files << path;
    }
    return files;
}

void remember(Settings& settings, const QString& path)
{
    // The stored path is absolute, so one file opened under two relative names stays one entry.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = list(settings);
    files.removeAll(absolute);
    files.prepend(absolute);
    for (int i = 0; i < kMaxFiles; ++i) {
        // Keys past the list's end are removed, so no stale entry survives behind a shorter list.
        if (i < files.size())
            settings.setValue(keyOf(i), files[i]);
        else
            settings.remove(keyOf(i));
    }
}

} // namespace RecentFiles

} // namespace tabrix
