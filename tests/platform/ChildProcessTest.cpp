/*
 * Runs the helper program, whose path is set at build time as TABRIX_CHILD_HELPER, through
 * runChild with limits on memory, time and output. The test checks how each way of ending is
 * reported: outcome, exit code, captured output and error text. It also checks that a program that
 * does not exist is reported as never started, with a reason.
 */
#include "platform/ChildProcess.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace tabrix {

namespace {

using tabrix::ChildRequest;
using tabrix::ChildResult;
using Outcome = ChildResult::Outcome;

const QString kHelper = QStringLiteral(TABRIX_CHILD_HELPER);

TEST(ChildProcess, FencesWhatAHelperMayCost)
{
    // Generous time for the cases that end by themselves, so a busy machine does not fail them.
    constexpr int kAmple = 60'000;
    struct Case {
        const char* name;
        QStringList arguments;
        int timeLimitMs;
        Outcome outcome;
        int exitCode; // when it finished
        QByteArray output;
        QString errorText;
    };
    const Case cases[] = {
        {"writes its answer", {"echo", "a b", "c"}, kAmple, Outcome::Finished, 0, "a b\nc\n", ""},
        {"refuses with a reason", {"refuse"}, kAmple, Outcome::Finished, 1, "", "the file says no\n"},
        {"allocates without bound", {"allocate"}, kAmple, Outcome::Crashed, -1, "", ""},
        {"never ends", {"spin"}, 1000, Outcome::TimedOut, -1, "", ""},
        {"writes without end", {"flood"}, kAmple, Outcome::TooMuchOutput, -1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChildRequest request;
        request.program = kHelper;
        request.arguments = c.arguments;
        // The cap is 64 MiB. The allocate mode keeps taking 1 MiB blocks past it and is expected
        // to end as Crashed.
        request.memoryLimitBytes = 64LL << 20;
        request.timeLimitMs = c.timeLimitMs;
        // The cap is 1 MiB. The flood mode writes 4096-byte lines without end until it is stopped
        // as TooMuchOutput.
        request.outputLimitBytes = 1 << 20;
        QElapsedTimer clock;
        clock.start();
        const ChildResult result = tabrix::runChild(request);
        if (c.outcome == Outcome::TimedOut) {
            // With a 1000 ms limit, a timed-out run must take at least 1 s and less than 10 s.
            EXPECT_GE(clock.elapsed(), c.timeLimitMs);
            EXPECT_LT(clock.elapsed(), 10 * c.timeLimitMs);
        }
        EXPECT_EQ(result.outcome, c.outcome);
        if (c.outcome == Outcome::Finished) {
            EXPECT_EQ(result.exitCode, c.exitCode);
        }
        if (c.outcome != Outcome::Crashed) { // a crash may say something on its way out
            EXPECT_EQ(result.output, c.output);
            EXPECT_EQ(result.errorText, c.errorText);
        }
        // The result repeats the time limit it was given.
        EXPECT_EQ(result.timeLimitMs, c.timeLimitMs);
    }
}

TEST(ChildProcess, AMissingProgramDoesNotStart)
{
    ChildRequest request;
    // The "-missing" suffix names a file that does not exist.
    request.program = kHelper + QStringLiteral("-missing");
    request.timeLimitMs = 1000;
    const ChildResult result = tabrix::runChild(request);
    EXPECT_EQ(result.outcome, Outcome::NotStarted);
    EXPECT_FALSE(result.errorText.isEmpty());
}

} // namespace

} // namespace tabrix
