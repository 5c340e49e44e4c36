/*
 * Splits a command line by Qt's own quoting rules.
 */
#include "platform/Launcher.h"

#include <QProcess>

namespace tabrix {

QStringList Launcher::split(const QString& commandLine)
{
    return QProcess::splitCommand(commandLine);
}

} // namespace tabrix
