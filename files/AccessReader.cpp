/*
 * Reads an Access table by running a separate helper program through the Launcher, with limits on
 * memory, time and output, then decoding the helper's output with TableTransfer. Each way the
 * child can fail becomes a Failure: a missing or unstartable program, a timeout, a crash, too much
 * output, a nonzero exit or output that cannot be decoded.
 */
#include "files/AccessReader.h"

#include "files/TableTransfer.h"
#include "platform/ChildProcess.h"
#include "platform/Launcher.h"

namespace tabrix::AccessReader {

namespace {

Failure fail(const QString& path, const QString& reason)
{
    return Failure{QStringLiteral("The Access table could not be read."),
                   QStringLiteral("%1: %2").arg(path, reason)};
}

} // namespace

Result<TextTable> read(Launcher& launcher, const QString& databasePath, const std::string& tableName,
                       const Limits& limits)
{
    const QString program = findHelperProgram(kProgram);
    if (program.isEmpty())
        return fail(databasePath, QStringLiteral("the program %1 is missing").arg(kProgram));

    ChildRequest request;
    request.program = program;
    request.arguments = {databasePath, QString::fromStdString(tableName)};
    request.memoryLimitBytes = limits.memoryBytes;
    request.timeLimitMs = limits.timeLimitMs;
    request.outputLimitBytes = limits.outputBytes;
    const ChildResult result = launcher.run(request);

    const QString damaged = QStringLiteral("the database is damaged");
    switch (result.outcome) {
    case ChildResult::Outcome::NotStarted:
        return fail(
            databasePath,
            QStringLiteral("the program %1 could not be started (%2)").arg(program, result.errorText));
    case ChildResult::Outcome::TimedOut:
        // The limit is rounded up to whole seconds: 10001 ms reads "11 s" and 10000 ms reads "10
        // s".
        return fail(databasePath,
                    QStringLiteral("took longer than %1 s").arg((result.timeLimitMs + 999) / 1000));
    case ChildResult::Outcome::Crashed:
    // A crash and too much output are both reported as a damaged database.
    case ChildResult::Outcome::TooMuchOutput: return fail(databasePath, damaged);
    case ChildResult::Outcome::Finished: break;
    }
    if (result.exitCode != 0) {
        // The helper names the file and the reason itself when the reader refused the file.
        const QString reason = result.errorText.trimmed();
        // Only exit code 1 with non-blank error text passes the helper's text through, without the
        // path prefix. Any other nonzero exit, or exit 1 with blank text, reads as damage.
        if (result.exitCode == 1 && !reason.isEmpty())
            return Failure{QStringLiteral("The Access table could not be read."), reason};
        return fail(databasePath, damaged);
    }
    // The output bytes are viewed in place, without a copy; decode giving nothing is treated as
    // damage.
    std::optional<TextTable> table = TableTransfer::decode(
        std::string_view(result.output.constData(), static_cast<std::size_t>(result.output.size())));
    if (!table)
        return fail(databasePath, damaged);
    return std::move(*table);
}

} // namespace tabrix::AccessReader
