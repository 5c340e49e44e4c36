#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tabrix {

// A helper program run to completion inside fences: no shell, a ceiling on its address space, a
// time limit and a cap on what it may write. Used for work on outside files that a library may
// mishandle without bound, so a damaged file costs the helper, not the program.
struct ChildRequest {
    QString program; // a full path
    QStringList arguments;
    qint64 memoryLimitBytes = 0; // address space; 0 for no limit
    int timeLimitMs = 0;         // 0 for no limit
    qint64 outputLimitBytes = 0; // standard output; 0 for no limit
};

struct ChildResult {
    enum class Outcome {
        Finished,      // ended by itself; see exitCode
        NotStarted,    // the program could not be started; see errorText
        Crashed,       // killed by a signal: a fault, or memory refused at its limit
        TimedOut,      // still running at the time limit, and killed
        TooMuchOutput, // wrote more than the output limit, and killed
    };
    Outcome outcome = Outcome::NotStarted;
    int exitCode = -1;
    QByteArray output;   // standard output
    QString errorText;   // standard error (its start), or why it did not start
    int timeLimitMs = 0; // the limit that applied
};

// Runs the request and waits for the child. Blocks the calling thread.
ChildResult runChild(const ChildRequest& request);

// Where a helper program built with Tabrix lives: beside the running program, then on PATH, then
// in ../libexec/tabrix or ../lib/tabrix next to the program's folder. Empty when none is found.
QString findHelperProgram(const QString& name);

} // namespace tabrix
