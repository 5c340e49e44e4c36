#pragma once

#include "platform/ChildProcess.h"

#include <QString>
#include <QStringList>

namespace tabrix {

// Starts another program without a shell: without waiting, or (run) a helper program inside
// limits, waiting for what it writes.
class Launcher {
public:
    enum class WindowState { Normal, Minimized, Maximized, Hidden };
    virtual ~Launcher() = default;
    // Splits the command line into a program and its arguments; false when it cannot start.
    virtual bool start(const QString& commandLine, WindowState state = WindowState::Normal) = 0;
    virtual tabrix::ChildResult run(const tabrix::ChildRequest& request) = 0;

    // Program first, then its arguments; double quotes group words with blanks.
    static QStringList split(const QString& commandLine);
};

} // namespace tabrix
