#include "platform/Launcher.h"

#include <QProcess>

QStringList Launcher::split(const QString& commandLine)
{
    return QProcess::splitCommand(commandLine);
}
