/*
 * Declares the Qt and standard-library versions of the session, busy-cursor, clock, launcher and
 * random-number services.
 */
#pragma once

#include "platform/BusyCursor.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/Rng.h"
#include "platform/Session.h"

#include <random>

namespace tabrix {

class QtSession : public Session {
public:
    QString userName() const override;
    void endProgram() override;
    bool ended() const override { return ended_; }

private:
    // Set by endProgram and never cleared.
    bool ended_ = false;
};

class QtBusyCursor : public BusyCursor {
public:
    void begin() override;
    void end() override;
    bool busy() const override { return depth_ > 0; }

private:
    // Counts begin calls not yet matched by end. The wait cursor is set when the count goes from 0
    // to 1 and restored when it goes from 1 to 0.
    int depth_ = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class QtLauncher : public Launcher {
public:
    bool start(const QString& commandLine, WindowState state) override;
    tabrix::ChildResult run(const tabrix::ChildRequest& request) override
    {
        return tabrix::runChild(request);
    }
};

class StdRng : public Rng {
public:
    StdRng();
    double next() override;
    void reseed(unsigned long long seed) override { engine_.seed(seed); }

private:
    // reseed restarts this engine's sequence, so the same seed gives the same values.
    std::mt19937_64 engine_;
};

} // namespace tabrix
