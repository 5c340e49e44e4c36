#pragma once

#include "tests/support/ScenarioParser.h"
#include "tests/support/TestApp.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

class QAction;
class QObject;
class QWidget;

namespace tabrix {

class ConsoleDocument;
class Form1;

// A failing action or expectation: the runner reports the message at the command's line.
struct ScenarioFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The words of one command after its name (after "expect NAME" for an expectation).
class ScenarioArgs {
public:
    ScenarioArgs(const std::vector<ScenarioArg>& all, std::size_t first) : all_(all), first_(first) {}

    std::size_t size() const { return all_.size() - first_; }
    const ScenarioArg& at(std::size_t i) const { return all_.at(first_ + i); }
    const std::string& text(std::size_t i) const { return at(i).text; }
    QString qtext(std::size_t i) const { return QString::fromUtf8(text(i)); }
    // A whole number, or a failure naming what was expected.
    int integer(std::size_t i, const char* what) const;

private:
    const std::vector<ScenarioArg>& all_;
    std::size_t first_;
};

// Everything one scenario file runs against: a whole program with scripted services and its own
// temporary settings file and drive C, plus the position of each "expect" in the dialog record.
struct ScenarioContext {
    ScenarioContext(std::ostream& out, std::string file, std::function<void(App&)> start);
    ~ScenarioContext();
    ScenarioContext(const ScenarioContext&) = delete;
    ScenarioContext& operator=(const ScenarioContext&) = delete;

    TestApp env;
    std::ostream& out;
    std::string file;
    int line = 0;
    std::function<void(App&)> start;

    // How far the expectations have read the record of dialogs and launches.
    std::size_t messagesChecked = 0;
    std::size_t inputsChecked = 0;
    std::size_t fileDialogsChecked = 0;
    std::size_t choicesChecked = 0;
    std::size_t launchesChecked = 0;
    std::size_t printerSetupsChecked = 0;
    std::size_t printedChecked = 0;

    // What the console's document held at each point of its history ("record"), by the number
    // of steps that can be taken back from there, for "expect recorded" after Undo and Redo.
    std::map<std::size_t, std::vector<std::string>> recorded;

    // The standard folders as they were before this scenario pointed them at its own.
    QByteArray savedConfigHome;
    QByteArray savedDataHome;

    // The loaded window of that class name, or a failure.
    QWidget* form(const QString& name) const;
    // FORM.CONTROL, with CONTROL(N) for the element N of a control array (objectName CONTROL_N).
    QObject* control(const std::string& target) const;
    QWidget* widget(const std::string& target) const;
    // A control the user can reach: shown and enabled; actions also need a running program.
    QWidget* usableWidget(const std::string& target) const;
    void requireRunning() const;
    // The console window with its grid, loaded (and visible when the user acts on it).
    Form1& console(bool mustBeVisible) const;
    // A Windows path on drive C, or a plain relative name in the scenario's own folder.
    QString localPath(const std::string& path) const;
};

// Splits FORM.CONTROL; CONTROL(N) becomes CONTROL_N. A failure when the word is not of that form.
struct ControlName {
    QString form;
    QString control;
};
ControlName splitControlName(const std::string& target);

using ScenarioHandler = std::function<void(ScenarioContext&, const ScenarioArgs&)>;
struct ScenarioCommandSpec {
    std::string usage;
    std::size_t minArgs;
    std::size_t maxArgs;
    ScenarioHandler run;
};
using ScenarioTable = std::map<std::string, ScenarioCommandSpec>;

// The actions (by their first word) and the expectations (by the word after "expect").
ScenarioTable scenarioActions();
ScenarioTable scenarioConsoleActions();
ScenarioTable scenarioExpectations();
ScenarioTable scenarioViewExpectations();

// The console document as lines of text: its size and fixed settings, the mark, and every cell
// with its colour. The current cell is left out: taking a step back puts it where that step
// found it, which need not be where it was when the state was recorded.
std::vector<std::string> documentLines(const ConsoleDocument& document);

// Runs posted events (queued signals, windows deleted later) until none are left.
void settleScenario();

// Text shown to a user for a caption with & mnemonics.
QString withoutMnemonic(const QString& caption);
// A colour as the program writes it: &HFF, or "default" for the grid's own colour.
std::string bgrText(unsigned long long color);

} // namespace tabrix
