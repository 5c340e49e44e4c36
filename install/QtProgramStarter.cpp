#include "install/QtProgramStarter.h"

#include <QProcess>

namespace tabrix::installer {

// The desktop gives no way to ask another program to open its first window maximised, so the
// started program chooses its window state itself.
QString QtProgramStarter::start(const StartRequest& request)
{
    QProcess process;
    process.setProgram(request.program);
    process.setArguments(request.arguments);
    process.setWorkingDirectory(request.workingDirectory);
    if (process.startDetached())
        return QString();
    const QString reason = process.errorString();
    return reason.isEmpty() ? QStringLiteral("the program did not start") : reason;
}

} // namespace tabrix::installer
