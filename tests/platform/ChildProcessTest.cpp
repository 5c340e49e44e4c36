#include "platform/ChildProcess.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

using tabrix::ChildRequest;
using tabrix::ChildResult;
using Outcome = ChildResult::Outcome;

const QString kHelper = QStringLiteral(TABRIX_CHILD_HELPER);

TEST(ChildProcess, FencesWhatAHelperMayCost)
{
    struct Case {
        const char* name;
        QStringList arguments;
        Outcome outcome;
        int exitCode; // when it finished
        QByteArray output;
        QString errorText;
    };
    const Case cases[] = {
        {"writes its answer", {"echo", "a b", "c"}, Outcome::Finished, 0, "a b\nc\n", ""},
        {"refuses with a reason", {"refuse"}, Outcome::Finished, 1, "", "the file says no\n"},
        {"allocates without bound", {"allocate"}, Outcome::Crashed, -1, "", ""},
        {"never ends", {"spin"}, Outcome::TimedOut, -1, "", ""},
        {"writes without end", {"flood"}, Outcome::TooMuchOutput, -1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChildRequest request;
        request.program = kHelper;
        request.arguments = c.arguments;
        request.memoryLimitBytes = 64LL << 20;
        request.timeLimitMs = 1500;
        request.outputLimitBytes = 1 << 20;
        QElapsedTimer clock;
        clock.start();
        const ChildResult result = tabrix::runChild(request);
        EXPECT_LT(clock.elapsed(), 10'000);
        EXPECT_EQ(result.outcome, c.outcome);
        if (c.outcome == Outcome::Finished) {
            EXPECT_EQ(result.exitCode, c.exitCode);
        }
        if (c.outcome != Outcome::Crashed) { // a crash may say something on its way out
            EXPECT_EQ(result.output, c.output);
            EXPECT_EQ(result.errorText, c.errorText);
        }
        EXPECT_EQ(result.timeLimitMs, 1500);
    }
}

TEST(ChildProcess, AMissingProgramDoesNotStart)
{
    ChildRequest request;
    request.program = kHelper + QStringLiteral("-missing");
    request.timeLimitMs = 1000;
    const ChildResult result = tabrix::runChild(request);
    EXPECT_EQ(result.outcome, Outcome::NotStarted);
    EXPECT_FALSE(result.errorText.isEmpty());
}

} // namespace
