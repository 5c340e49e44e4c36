#pragma once

#include <QString>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace tabrix {

class App;

struct ScenarioResult {
    int passed = 0;
    int failed = 0;
};

// Runs scenario files against the real windows, each file in a fresh program with scripted
// services and its own temporary settings file and drive C. Failures are written to out as
// FILE:LINE: message; every expectation counts once, a failing action or bad line counts as
// a failure.
class ScenarioRunner {
public:
    using StartProcedure = std::function<void(App&)>;

    // start is what the "start" command runs: the program's start procedure unless a test
    // gives its own.
    explicit ScenarioRunner(std::ostream& out, StartProcedure start = {});

    // Prints every command as it runs.
    void setVerbose(bool on) { verbose_ = on; }

    // How long one command may run before a window's own modal loop is taken to hold it.
    void setStuckTimeout(int ms) { stuckMs_ = ms; }

    ScenarioResult runFile(const QString& path);
    ScenarioResult runText(const std::string& name, std::string_view text);

private:
    std::ostream& out_;
    StartProcedure start_;
    bool verbose_ = false;
    int stuckMs_ = 10000;
};

} // namespace tabrix
