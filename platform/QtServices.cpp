#include "platform/QtServices.h"

#include <QApplication>
#include <QCursor>
#include <QProcess>

#include <pwd.h>
#include <unistd.h>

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

StdRng::StdRng() : engine_(std::random_device{}()) {}

double StdRng::next()
{
    return std::generate_canonical<double, 53>(engine_);
}
