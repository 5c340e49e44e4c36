/*
 * Provides test doubles for the platform services the program is given. The session records that
 * an end was asked for, and the busy cursor counts nested begin and end calls. The clock returns a
 * fixed time that a test may overwrite. The launcher records what it starts and runs helpers for
 * real, with limits a test can tighten. The generator returns queued values first, then a
 * repeatable sequence from a seed.
 */
#pragma once

#include "platform/BusyCursor.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/Rng.h"
#include "platform/Session.h"

#include <QDateTime>

#include <deque>
#include <optional>
#include <vector>

namespace tabrix {

class ScriptedSession : public Session {
public:
    QString user = QStringLiteral("tester");
    QString userName() const override { return user; }
    void endProgram() override { ended_ = true; }
    bool ended() const override { return ended_; }

private:
    bool ended_ = false;
};

class ScriptedBusyCursor : public BusyCursor {
public:
    void begin() override { ++depth_; }
    // An end without a matching begin is ignored, so the depth never goes below zero.
    void end() override
    {
        if (depth_ > 0)
            --depth_;
    }
    bool busy() const override { return depth_ > 0; }

private:
    int depth_ = 0;
};

class FixedClock : public Clock {
public:
    QDateTime time = QDateTime(QDate(2026, 1, 15), QTime(10, 30, 0));
    QDateTime now() const override { return time; }
};

class RecordingLauncher : public Launcher {
public:
    struct Start {
        QString commandLine;
        WindowState state;
    };
    bool canStart = true;
    std::vector<Start> started;
    bool start(const QString& commandLine, WindowState state) override
    {
        // A launch that is refused, or a command line that splits into nothing, returns false and
        // is not recorded.
        if (!canStart || split(commandLine).isEmpty())
            return false;
        started.push_back({commandLine, state});
        return true;
    }
    // Helpers really run, so tests see what the program would; a test may tighten the limits.
    std::optional<qint64> memoryLimitBytes;
    std::optional<int> timeLimitMs;
    tabrix::ChildResult run(const tabrix::ChildRequest& request) override
    {
        // Only the limits a test has set replace the request's own; the others pass through
        // unchanged.
        tabrix::ChildRequest limited = request;
        if (memoryLimitBytes)
            limited.memoryLimitBytes = *memoryLimitBytes;
        if (timeLimitMs)
            limited.timeLimitMs = *timeLimitMs;
        return tabrix::runChild(limited);
    }
};

// Plays back queued values, then a fixed sequence.
class ScriptedRng : public Rng {
public:
    std::deque<double> queued;
    double next() override
    {
        // Queued values are returned as given, without any range check.
        if (!queued.empty()) {
            const double v = queued.front();
            queued.pop_front();
            return v;
        }
        // The multiply and add wrap modulo 2^64. Taking the top 53 bits and dividing by 2^53 gives
        // a value in [0, 1).
        state_ = (state_ * 6364136223846793005ULL + 1442695040888963407ULL);
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53);
    }
    // Reseeding changes only the generated sequence; values already queued still come first.
    void reseed(unsigned long long seed) override { state_ = seed; }

private:
    unsigned long long state_ = 12345;
};

} // namespace tabrix
