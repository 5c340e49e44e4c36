/*
 * Runs scenario text one command at a time and tallies the results. runText parses the text,
 * builds one ScenarioContext for the whole text and passes each command to runCommand. runCommand
 * looks the command up in the merged action or expectation table, checks how many arguments it
 * has, and runs it under a single-shot watchdog that closes modal windows. Only an expectation
 * that succeeds counts as passed. Each failure prints NAME:LINE: message, and a stop outcome skips
 * the remaining commands. After the loop, answers left in the dialog queues add one more failure.
 */
#include "tests/support/ScenarioRunner.h"

#include "startup/StartProcedure.h"
#include "tests/support/ScenarioContext.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTimer>
#include <QWidget>

namespace tabrix {

namespace {
// Built once, on the first call, from the program's actions plus the console ones.
const ScenarioTable& actions()
{
    static const ScenarioTable table = [] {
        ScenarioTable t = scenarioActions();
        t.merge(scenarioConsoleActions());
        return t;
    }();
    return table;
}

// Built once, on the first call, from the general expectations plus the view ones.
const ScenarioTable& expectations()
{
    static const ScenarioTable table = [] {
        ScenarioTable t = scenarioExpectations();
        t.merge(scenarioViewExpectations());
        return t;
    }();
    return table;
}

// Closes whatever modal window holds a nested event loop, so the stuck command returns.
bool closeModalWindows()
{
    // Rejects every visible QDialog first, then closes the active modal widget, which may be a
    // window that is not a QDialog.
    bool closed = false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (dialog && dialog->isVisible()) {
            dialog->reject();
            closed = true;
        }
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        closed = true;
    }
    return closed;
}

struct Outcome {
    bool expectation = false;
    bool ok = true;
    bool stop = false; // the rest of the file cannot be trusted
    std::string message;
};

// When there is no error, args is assumed to hold at least one word; parseScenario keeps only
// lines with a word or an error.
Outcome runCommand(ScenarioContext& ctx, const ScenarioCommand& cmd, int stuckMs)
{
    Outcome outcome;
    if (!cmd.error.empty()) {
        outcome.ok = false;
        outcome.message = cmd.error;
        return outcome;
    }
    const std::string& word = cmd.args[0].text;
    const ScenarioCommandSpec* spec = nullptr;
    std::size_t first = 1;
    // For "expect inview 3 4" the spec comes from the expectation table under "inview" and first
    // is 2, so the command sees the two arguments "3" and "4".
    if (word == "expect") {
        outcome.expectation = true;
        first = 2;
        const auto it = cmd.args.size() > 1 ? expectations().find(cmd.args[1].text) : expectations().end();
        if (it == expectations().end()) {
            outcome.ok = false;
            outcome.message = cmd.args.size() > 1 ? "unknown expectation " + cmd.args[1].text
                                                  : "expect needs what to check";
            return outcome;
        }
        spec = &it->second;
    } else {
        const auto it = actions().find(word);
        if (it == actions().end()) {
            outcome.ok = false;
            outcome.message = "unknown command " + quoteScenarioText(word);
            return outcome;
        }
        spec = &it->second;
    }
    const ScenarioArgs args(cmd.args, first);
    // The count covers only the words after the command name, so "expect centred" with no form
    // fails with the usage text rather than running.
    if (args.size() < spec->minArgs || args.size() > spec->maxArgs) {
        outcome.ok = false;
        outcome.message = "usage: " + spec->usage;
        return outcome;
    }

    bool stuck = false;
    // The timer can fire only while something runs the event loop inside spec->run, as a window's
    // exec does; closing the window lets that loop return. Once stuck is set, later timeouts
    // cannot clear it.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&stuck] { stuck = closeModalWindows() || stuck; });
    watchdog.start(stuckMs);
    try {
        spec->run(ctx, args);
        // Settling runs after a success or a ScenarioFailure, but not after the errors that stop
        // the file.
        settleScenario();
    } catch (const ScenarioFailure& f) {
        outcome.ok = false;
        outcome.message = f.what();
        settleScenario();
    } catch (const ScriptedDialogs::NoAnswer& e) {
        outcome.ok = false;
        outcome.stop = true;
        outcome.message = e.what();
    } catch (const std::exception& e) {
        // An error no handler caught: the program would have ended here.
        outcome.ok = false;
        outcome.stop = true;
        outcome.message = std::string("uncaught error: ") + e.what();
    }
    watchdog.stop();
    // A stuck window turns even a successful run into a failure and replaces any earlier message;
    // it does not stop the file.
    if (stuck) {
        outcome.ok = false;
        outcome.message = "a window waited in its own event loop (exec); it was closed";
    }
    return outcome;
}
} // namespace

ScenarioRunner::ScenarioRunner(std::ostream& out, StartProcedure start) : out_(out), start_(std::move(start))
{
    // An empty procedure falls back to the program's own start procedure.
    if (!start_)
        start_ = [](App& app) { runStartProcedure(app); };
}

ScenarioResult ScenarioRunner::runFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        out_ << path.toStdString() << ": cannot read: " << f.errorString().toStdString() << '\n';
        // A file that cannot be read counts as one failure with no passes.
        return ScenarioResult{0, 1};
    }
    const QByteArray text = f.readAll();
    return runText(path.toStdString(),
                   std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

ScenarioResult ScenarioRunner::runText(const std::string& name, std::string_view text)
{
    ScenarioResult result;
    const std::vector<ScenarioCommand> commands = parseScenario(text);
    ScenarioContext ctx(out_, name, start_);
    bool stopped = false;
    for (std::size_t i = 0; i < commands.size() && !stopped; ++i) {
        const ScenarioCommand& cmd = commands[i];
        // The context is given each command's line before that command runs.
        ctx.line = cmd.line;
        // Lines that failed to parse are not echoed here; their error is printed as a failure.
        // Quoted words are quoted again so blanks stay visible.
        if (verbose_ && cmd.error.empty()) {
            out_ << name << ':' << cmd.line << ':';
            for (const ScenarioArg& a : cmd.args)
                out_ << ' ' << (a.quoted ? quoteScenarioText(a.text) : a.text);
            out_ << '\n';
        }
        const Outcome outcome = runCommand(ctx, cmd, stuckMs_);
        if (outcome.ok) {
            // A successful action adds nothing to the counts.
            if (outcome.expectation)
                ++result.passed;
            continue;
        }
        ++result.failed;
        out_ << name << ':' << cmd.line << ": " << outcome.message << '\n';
        if (outcome.stop) {
            stopped = true;
            // The skip notice appears only when commands remain after the one that stopped.
            if (i + 1 < commands.size())
                out_ << name << ':' << cmd.line << ": the rest of the file is skipped\n";
        }
    }
    // An answer no dialog took means a dialog the scenario counted on never came.
    if (!stopped && !ctx.env.dialogs.queuesEmpty()) {
        ++result.failed;
        out_ << name << ':' << (commands.empty() ? 0 : commands.back().line)
             << ": a queued answer was never asked for\n";
    }
    return result;
}

} // namespace tabrix
