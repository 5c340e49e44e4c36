/*
 * Reads a resource file as UTF-8 text; a missing or unreadable resource gives an empty string.
 */
#include "install/RichText.h"

#include <QFile>

namespace tabrix::installer {

QString richText(const QString& resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace tabrix::installer
