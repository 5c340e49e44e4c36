#include "platform/QtServices.h"

#include <QApplication>
#include <QCursor>
#include <QProcess>

#include <pwd.h>
#include <unistd.h>

namespace tabrix {

QString QtSession::userName() const
{
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

void QtSession::endProgram()
{
    ended_ = true;
    QApplication::closeAllWindows();
    QApplication::exit(0);
}

void QtBusyCursor::begin()
{
    if (depth_++ == 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtBusyCursor::end()
{
    if (depth_ > 0 && --depth_ == 0)
        QApplication::restoreOverrideCursor();
}

bool QtLauncher::start(const QString& commandLine, WindowState)
{
    QStringList parts = split(commandLine);
    if (parts.isEmpty())
        return false;
    const QString program = parts.takeFirst();
    return QProcess::startDetached(program, parts);
}

// The same starting state at every program start, so a seed given to the random-sets tool
// reproduces its table in a fresh run, as it always has.
StdRng::StdRng() : engine_(20250101) {}

double StdRng::next()
{
    return std::generate_canonical<double, 53>(engine_);
}

} // namespace tabrix
