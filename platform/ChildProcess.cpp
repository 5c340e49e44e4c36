/*
 * Runs a helper program to completion inside fences and finds where such helpers are installed.
 * runChild starts the child with no standard input; on Unix it also sets an address-space ceiling
 * and turns off core dumps in the child. It then polls the child's output against one deadline
 * until it ends, killing it when time or output runs over. Standard error is kept only up to its
 * first 4096 bytes, so a chatty helper cannot grow memory without bound. findHelperProgram looks
 * beside the running program, then on PATH, then in two install folders next to it.
 */
#include "platform/ChildProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

#include <algorithm>

namespace tabrix {

namespace {

// Enough of a helper's standard error to say what went wrong.
constexpr qsizetype kErrorTextLimit = 4096;

void keepErrorText(QProcess& process, QByteArray& errorBytes)
{
    // Everything pending is read each time, so the buffer is drained; only what fits under the
    // limit is kept. With 4000 bytes kept and 500 more arriving, 96 are appended.
    const QByteArray more = process.readAllStandardError();
    if (errorBytes.size() < kErrorTextLimit)
        errorBytes.append(more.left(kErrorTextLimit - errorBytes.size()));
}

bool isExecutableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

ChildResult runChild(const ChildRequest& request)
{
    ChildResult result;
    // The limit is copied into the result so it tells which limit applied, for example with
    // TimedOut.
    result.timeLimitMs = request.timeLimitMs;

    QProcess process;
    process.setProgram(request.program);
    process.setArguments(request.arguments);
    // No input: a helper that reads standard input sees end of file at once instead of waiting.
    process.setStandardInputFile(QProcess::nullDevice());
#ifdef Q_OS_UNIX
    // A negative memory limit is treated like 0, no limit.
    const auto memory = static_cast<rlim_t>(std::max<qint64>(0, request.memoryLimitBytes));
    // Runs in the child between fork and exec: only async-signal-safe calls here.
    process.setChildProcessModifier([memory] {
        if (memory > 0) {
            const rlimit limit{memory, memory};
            // RLIMIT_AS caps the child's address space, so allocations past the ceiling fail.
            setrlimit(RLIMIT_AS, &limit);
        }
        const rlimit noCore{0, 0};
        // Core dumps are turned off, so a crashed helper leaves no core file.
        setrlimit(RLIMIT_CORE, &noCore);
    });
#endif
    // One deadline covers both starting and running; a limit of 0 or less means no deadline.
    const QDeadlineTimer deadline = request.timeLimitMs > 0 ? QDeadlineTimer(request.timeLimitMs)
                                                            : QDeadlineTimer(QDeadlineTimer::Forever);
    process.start(QIODevice::ReadOnly);
    // -1 waits forever; otherwise at least 1 ms is passed, so a nearly spent deadline does not
    // become 0.
    if (!process.waitForStarted(deadline.isForever() ? -1 : std::max(1, int(deadline.remainingTime())))) {
        result.outcome = ChildResult::Outcome::NotStarted;
        result.errorText = process.errorString();
        // Kills and reaps even on failure, so no child is left running if it started after the
        // wait gave up.
        process.kill();
        process.waitForFinished(-1);
        return result;
    }

    QByteArray errorBytes;
    // Kills and reaps the child, keeps the error text read so far and drops standard output, so a
    // killed helper never returns partial output.
    auto stop = [&](ChildResult::Outcome outcome) {
        process.kill();
        process.waitForFinished(-1);
        keepErrorText(process, errorBytes);
        result.outcome = outcome;
        result.errorText = QString::fromLocal8Bit(errorBytes);
        result.output.clear();
        return result;
    };
    // Polls in slices: each wait ends on new data or at the deadline. Without a time limit the
    // slices are at most a second apart.
    while (process.state() != QProcess::NotRunning) {
        if (deadline.hasExpired())
            return stop(ChildResult::Outcome::TimedOut);
        const int wait = deadline.isForever() ? 1000 : std::max(1, int(deadline.remainingTime()));
        process.waitForReadyRead(wait);
        result.output.append(process.readAllStandardOutput());
        keepErrorText(process, errorBytes);
        // Checked after each read, so the child is killed as soon as its buffered output passes
        // the limit.
        if (request.outputLimitBytes > 0 && result.output.size() > request.outputLimitBytes)
            return stop(ChildResult::Outcome::TooMuchOutput);
    }
    // Data still buffered when the process ended is collected and checked against the limit as
    // well.
    result.output.append(process.readAllStandardOutput());
    keepErrorText(process, errorBytes);
    if (request.outputLimitBytes > 0 && result.output.size() > request.outputLimitBytes)
        return stop(ChildResult::Outcome::TooMuchOutput);
    result.errorText = QString::fromLocal8Bit(errorBytes);
    // exitCode stays -1 unless the child ended by itself.
    if (process.exitStatus() == QProcess::CrashExit) {
        result.outcome = ChildResult::Outcome::Crashed;
    } else {
        result.outcome = ChildResult::Outcome::Finished;
        result.exitCode = process.exitCode();
    }
    return result;
}

QString findHelperProgram(const QString& name)
{
#ifdef Q_OS_WIN
    // The .exe suffix is needed to match the file beside the program. The PATH lookup gets the
    // bare name, since findExecutable tries Windows suffixes itself.
    const QString fileName = name + QStringLiteral(".exe");
#else
    const QString fileName = name;
#endif
    // Without a QCoreApplication there is no program folder, and only the PATH search applies.
    const QString ownFolder =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (!ownFolder.isEmpty() && isExecutableFile(ownFolder + QLatin1Char('/') + fileName))
        return ownFolder + QLatin1Char('/') + fileName;
    const QString onPath = QStandardPaths::findExecutable(name);
    if (!onPath.isEmpty())
        return onPath;
    if (!ownFolder.isEmpty())
        for (const char* folder : {"/../libexec/tabrix/", "/../lib/tabrix/"}) {
            // cleanPath folds the ".." steps away, so the returned path has no parent steps.
            const QString candidate = QDir::cleanPath(ownFolder + QLatin1String(folder) + fileName);
            if (isExecutableFile(candidate))
                return candidate;
        }
    return {};
}

} // namespace tabrix
