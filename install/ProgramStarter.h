#pragma once

#include <QString>
#include <QStringList>

namespace tabrix::installer {

// What to start: the program's local file, its arguments, the folder it starts in, and the
// command line as the user knows it (Windows names) for messages.
struct StartRequest {
    QString program;
    QStringList arguments;
    QString workingDirectory;
    bool maximized = false;
    QString commandLine;
};

// Starts another program without a shell and without waiting for it.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // An empty text when the program started, otherwise why it did not.
    virtual QString start(const StartRequest& request) = 0;
};

} // namespace tabrix::installer
