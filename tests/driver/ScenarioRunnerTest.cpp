/*
 * End-to-end tests of ScenarioRunner, which reads a scenario text, runs it against a started app
 * and writes a report. The runner is given a stream and a startup callback: startFake brings up
 * FakeWindow, whose controls each scenario clicks, fills and checks, and runText returns pass and
 * fail counts alongside a report prefixed "file:line:". A second group installs GridRecorder on
 * the console grid to log the raw mouse and key events that clickcell, drag, type and key commands
 * produce. A last test shows that a command stuck in a modal loop is freed after a set timeout.
 */
#include "tests/support/ScenarioRunner.h"
#include "console/Form1.h"
#include "core/App.h"
#include "tests/driver/FakeWindow.h"
#include "widgets/MatrixModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>

#include <gtest/gtest.h>

#include <sstream>

namespace tabrix {

namespace {

// Startup callback the runner calls when a script says start: it adds FakeWindow to the app's
// forms and shows it, so commands can find its controls by name.
void startFake(App& app)
{
    app.forms.add<FakeWindow>();
    app.forms.get<FakeWindow>()->show();
}

// One script with the pass and fail counts it must produce and report fragments that must appear.
struct RunCase {
    const char* name;
    const char* script;
    int passed;
    int failed;
    // Each entry is matched as a substring, so only the key part of a report line has to be given.
    std::vector<std::string> output; // lines or parts of lines the report must hold
};

TEST(ScenarioRunner, CountsAndReportsEachCommand)
{
    // Only expect lines and failing commands are counted. In the first case start, answer and
    // click add nothing, and the five expect lines give 5 passed. In "bad lines" each of the first
    // six lines fails on its own and the run goes on, so only the last line, expect running,
    // passes. When a dialog has no queued answer the rest of the file is skipped, so the two
    // expect running lines count neither way.
    const std::vector<RunCase> cases = {
        {"message answered and checked",
         "start\nanswer button Yes\nclick FakeWindow.cmdAsk\nexpect message \"Sure?\" \"Ask\" question "
         "YesNo\n"
         "expect text FakeWindow.lblAnswer \"Yes\"\nexpect nomessage\nexpect text FakeWindow.cmdAsk \"Ask\"\n"
         "expect text FakeWindow \"Fake Window\"",
         5,
         0,
         {}},
        {"wrong expectations name file, line, wanted and found",
         "start\nanswer button No\nclick FakeWindow.cmdAsk\nexpect text FakeWindow.lblAnswer \"Yes\"\n"
         "expect message \"Sure?\" \"Ask\" critical YesNo\nexpect message \"Sure?\" \"Ask\" question YesNo",
         0,
         3,
         {"t.scn:4: text of FakeWindow.lblAnswer: expected \"Yes\", got \"No\"",
          "t.scn:5: message \"Sure?\" icon: expected \"critical\", got \"question\"",
          "t.scn:6: no further message box was shown"}},
        {"a message nobody checked",
         "start\nanswer button Yes\nclick FakeWindow.cmdAsk\nexpect nomessage",
         0,
         1,
         {"t.scn:4: a message box was not checked: \"Sure?\" \"Ask\""}},
        {"an answer no dialog asked for",
         "start\nanswer button Yes\nanswer input \"x\"\nclick FakeWindow.cmdAsk\nexpect text "
         "FakeWindow.lblAnswer \"Yes\"",
         1,
         1,
         {"t.scn:5: a queued answer was never asked for"}},
        {"a dialog without an answer stops the file at its line",
         "start\nclick FakeWindow.cmdAsk\nexpect running\nexpect running",
         0,
         1,
         {"t.scn:2: no answer queued for the message \"Sure?\"", "t.scn:2: the rest of the file is skipped"}},
        {"bad lines count as failures and the file goes on",
         "frobnicate\nexpect frob\nexpect\nexpect size 1\nanswer button Maybe\ntype \"open\nexpect running",
         1,
         6,
         {"t.scn:1: unknown command \"frobnicate\"", "t.scn:2: unknown expectation frob",
          "t.scn:3: expect needs what to check", "t.scn:4: usage: expect size ROWS COLS",
          "t.scn:5: no button Maybe (OK Cancel Yes No Retry Abort Ignore)",
          "t.scn:6: a quoted text is not closed"}},
        {"input boxes, answered and cancelled",
         "start\nanswer input \"Bo\"\nanswer input-cancel\nclick FakeWindow.cmdName\n"
         "expect text FakeWindow.lblAnswer \"Bo\"\nclick FakeWindow.cmdName\n"
         "expect text FakeWindow.lblAnswer \"(cancelled)\"\nexpect input \"Your name\" \"Name\" \"anon\" "
         "plain\n"
         "expect input \"Your name\" \"Name\" masked\nexpect input \"Your name\" \"Name\"",
         3,
         2,
         {"t.scn:9: input box \"Your name\" typing: expected \"masked\", got \"plain\"",
          "t.scn:10: no further input box was shown"}},
        {"file dialogs get drive-C paths",
         "start\nanswer file C:\\VORN\\x.txt\nclick FakeWindow.cmdOpen\nexpect text FakeWindow.lblAnswer "
         "\"x.txt\"\n"
         "answer file-cancel\nclick FakeWindow.cmdOpen\nexpect text FakeWindow.lblAnswer \"(cancelled)\"\n"
         "expect filedialog open \"Open\" \"*.txt\"\nexpect filedialog save \"Open\"",
         3,
         1,
         {"t.scn:9: file dialog kind: expected \"save\", got \"open\""}},
        {"control arrays, option buttons and check boxes",
         "start\nclick FakeWindow.optPick(2)\nexpect text FakeWindow.lblAnswer \"pick 2\"\n"
         "expect checked FakeWindow.optPick(2)\nexpect unchecked FakeWindow.optPick(0)\nclick "
         "FakeWindow.chkFlag\n"
         "expect checked FakeWindow.chkFlag\nexpect tooltip FakeWindow.chkFlag \"A flag\"\nclick "
         "FakeWindow.optPick(7)",
         5,
         1,
         {"t.scn:9: FakeWindow has no control optPick_7"}},
        {"labels, disabled and hidden controls",
         "start\nclick FakeWindow.lblGo\nexpect text FakeWindow.lblAnswer \"label\"\nclick "
         "FakeWindow.cmdOff\n"
         "click FakeWindow.cmdHidden\nexpect disabled FakeWindow.cmdOff\nexpect hidden FakeWindow.cmdHidden\n"
         "expect enabled FakeWindow.cmdOff",
         3,
         3,
         {"t.scn:4: FakeWindow.cmdOff is disabled", "t.scn:5: FakeWindow.cmdHidden is not visible",
          "t.scn:8: FakeWindow.cmdOff is disabled"}},
        {"text boxes and lists",
         "start\nset FakeWindow.txtName \"Ann Lee\"\nexpect text FakeWindow.lblAnswer \"typed Ann Lee\"\n"
         "expect text FakeWindow.txtName \"Ann Lee\"\nselect FakeWindow.lstItems 1\n"
         "expect text FakeWindow.lblAnswer \"beta\"\nselect FakeWindow.cboPick 1\n"
         "expect text FakeWindow.lblAnswer \"combo 1\"\nexpect list FakeWindow.lstItems "
         "\"alpha|beta|gamma\"\n"
         "expect list FakeWindow.cboPick \"x|y\"\nselect FakeWindow.lstItems 3\nset FakeWindow.lblGo \"x\"",
         6,
         2,
         {"t.scn:11: FakeWindow.lstItems has no entry 3", "t.scn:12: FakeWindow.lblGo is not a text box"}},
        {"multiple selection and matching texts",
         "start\nselect FakeWindow.lstMany 0\nselect FakeWindow.lstMany 2\nselect FakeWindow.lstMany 0\n"
         "expect selected FakeWindow.lstMany \"2\"\nexpect selected FakeWindow.lstMany \"0|2\"\n"
         "expect gridmatch FakeWindow.grdOut 1 0 \"b[0-9]\"\nexpect gridmatch FakeWindow.grdOut 1 0 \"b\"\n"
         "expect gridmatch FakeWindow.grdOut 1 0 \"(\"",
         2,
         3,
         {"t.scn:6: selected entries of FakeWindow.lstMany: expected \"0|2\", got \"2\"",
          "t.scn:8: FakeWindow.grdOut cell (1, 0): expected text matching \"b\", got \"b0\"",
          "t.scn:9: not a regular expression: \"(\""}},
        {"menus, toolbars and grids",
         "start\nmenu FakeWindow.mnuGo\nexpect text FakeWindow.lblAnswer \"menu\"\ntoolbar \"Save\"\n"
         "expect text FakeWindow.lblAnswer \"tool Save\"\ntoolbar \"Print\"\nexpect grid FakeWindow.grdOut 1 "
         "0 \"b0\"\n"
         "expect gridcolor FakeWindow.grdOut 1 0 &HFF\nexpect gridcolor FakeWindow.grdOut 0 0 default\n"
         "expect grid FakeWindow.grdOut 2 0 \"\"\nexpect grid FakeWindow.grdOut x 0 \"a0\"",
         5,
         3,
         {"t.scn:6: no visible toolbar has a button \"Print\"",
          "t.scn:10: FakeWindow.grdOut has no cell (2, 0) (2 x 2)",
          "t.scn:11: the row must be a whole number, not \"x\""}},
        {"closing, ending and the working state",
         "expect unloaded FakeWindow\nstart\nexpect visible FakeWindow\nclose FakeWindow\nexpect unloaded "
         "FakeWindow\n"
         "start\nclick FakeWindow.cmdEnd\nexpect ended\nclick FakeWindow.cmdAsk\nexpect state AnsiKeys "
         "\"False\"\n"
         "expect state Nothing \"1\"\nexpect printed \"x\"",
         5,
         3,
         {"t.scn:9: the program has ended", "t.scn:11: no working-state variable Nothing",
          "t.scn:12: nothing further was printed"}},
        {"files in the scenario folder and on drive C",
         "file C:\\VORN\\Text\\A.txt \"x\\r\\n\"\nexpect file c:\\vorn\\text\\a.TXT \"x\\r\\n\"\n"
         "expect file c:\\vorn\\text\\a.TXT \"x\\n\"\nfile sub/b.txt \"\"\nexpect file sub/b.txt \"\"\n"
         "file ../escape.txt \"\"\nfile D:\\x.txt \"\"\nexpect file missing.txt \"\"",
         2,
         4,
         {"t.scn:3: content of c:\\vorn\\text\\a.TXT: expected \"x\\n\", got \"x\\r\\n\"",
          "t.scn:6: a plain name stays inside the scenario's folder", "t.scn:7: only drive C exists",
          "t.scn:8: cannot read missing.txt"}},
    };
    // Each case gets its own stream and runner, so counts, queued answers and windows never leak
    // from one case into the next.
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out;
        ScenarioRunner runner(out, startFake);
        // The name given here is the prefix of every report line, which is why the expected
        // fragments all start with "t.scn:".
        const ScenarioResult r = runner.runText("t.scn", c.script);
        EXPECT_EQ(r.passed, c.passed) << out.str();
        EXPECT_EQ(r.failed, c.failed) << out.str();
        for (const std::string& part : c.output)
            EXPECT_NE(out.str().find(part), std::string::npos) << "missing: " << part << "\nin:\n"
                                                               << out.str();
    }
}

// cmdModal opens a window with its own event loop, which no answer can close.
TEST(ScenarioRunner, FreesACommandStuckInAModalLoop)
{
    std::ostringstream out;
    ScenarioRunner runner(out, startFake);
    // The timeout sets how long a command may stay inside such a loop before the runner breaks out
    // of it and reports the failure.
    runner.setStuckTimeout(200);
    const ScenarioResult r = runner.runText(
        "t.scn", "start\nclick FakeWindow.cmdModal\nexpect text FakeWindow.lblAnswer \"modal closed\"");
    // One failure for the stuck click and one pass for the next line: once freed, the handler runs
    // to the end and sets the label to "modal closed".
    EXPECT_EQ(r.passed, 1);
    EXPECT_EQ(r.failed, 1);
    EXPECT_NE(out.str().find("t.scn:2: a window waited in its own event loop"), std::string::npos)
        << out.str();
}

// Records what the console grid receives, as cells and keys.
class GridRecorder : public QObject {
public:
    // Parented to the console, so it is destroyed with it. Mouse events arrive at the two
    // viewports, while keys and context menu requests arrive at the grid widget, hence three
    // filters.
    GridRecorder(Form1& console, std::vector<std::string>& log)
        : QObject(&console), console_(console), log_(log)
    {
        console.grid()->viewport()->installEventFilter(this);
        console.grid()->horizontalHeader()->viewport()->installEventFilter(this);
        console.grid()->installEventFilter(this);
    }

    // Turns each event of interest into one log line; the watched object tells cell clicks from
    // header clicks.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QTableView* grid = console_.grid();
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(event);
            const char* kind = event->type() == QEvent::MouseButtonPress     ? "press"
                               : event->type() == QEvent::MouseButtonRelease ? "release"
                               : event->type() == QEvent::MouseMove          ? "move"
                                                                             : "double";
            std::string where;
            if (watched == grid->viewport()) {
                // The view index is mapped through the console model's gridRow/gridCol, so the log
                // shows grid coordinates rather than view positions.
                const QModelIndex i = grid->indexAt(me->position().toPoint());
                where = "cell " + std::to_string(console_.model()->gridRow(i)) + "," +
                        std::to_string(console_.model()->gridCol(i));
            } else {
                where = "header " +
                        std::to_string(grid->horizontalHeader()->logicalIndexAt(me->position().toPoint()));
            }
            // button() names the button that changed on press and release, while buttons() holds
            // those still down, which is all a move carries, so both are checked to mark
            // right-button events.
            const char* button = (me->button() | me->buttons()) & Qt::RightButton ? " right" : "";
            log_.push_back(std::string(kind) + button + " " + where);
            break;
        }
        case QEvent::ContextMenu:
            if (watched != grid) // an ignored request travels on to the grid
                log_.push_back("context menu");
            break;
        case QEvent::KeyPress: {
            auto* ke = static_cast<QKeyEvent*>(event);
            std::string mods;
            if (ke->modifiers() & Qt::ShiftModifier)
                mods += " shift";
            if (ke->modifiers() & Qt::KeypadModifier)
                mods += " keypad";
            // QKeySequence names the key, text() holds the character it types, and the modifiers
            // show whether Shift or the keypad was involved.
            log_.push_back("key " + QKeySequence(ke->key()).toString().toStdString() + " \"" +
                           ke->text().toStdString() + "\"" + mods);
            return true; // the stand-in grid would move its own cursor
        }
        default: break;
        }
        // Returning false passes mouse and context menu events on, so the console still reacts to
        // the clicks being logged.
        return false;
    }

private:
    Form1& console_;
    std::vector<std::string>& log_;
};

TEST(ScenarioRunner, SendsRealMouseAndKeyEventsToTheConsoleGrid)
{
    std::vector<std::string> log;
    std::ostringstream out;
    // This startup uses the real console instead of FakeWindow: the callback sizes and shows it,
    // then attaches the recorder, so every event the script sends is logged.
    ScenarioRunner runner(out, [&log](App& app) {
        Form1* console = app.forms.get<Form1>();
        console->resize(800, 600);
        console->show();
        new GridRecorder(*console, log);
    });
    const ScenarioResult r =
        // Arming the mark comes last: a click after it places the mark, which unfixes row 0.
        runner.runText("grid.scn", "start\nclickcell 2 3\nclickcell 0 2\ndrag 1 1 3 3\n"
                                   "type \"aB.%\xC3\xA9\"\nkey Enter\nkey Keypad7\nkey F2\nkey Shift+Tab\n"
                                   "clickcell 4 2 double\nclickcell 1 1 right\n"
                                   "clickcell 10 1\nkey Nope\n");
    // The script has no expect lines, so nothing can pass; the only failures are the out-of-range
    // cell and the unknown key name.
    EXPECT_EQ(r.passed, 0);
    EXPECT_EQ(r.failed, 2) << out.str();
    EXPECT_NE(out.str().find("grid.scn:12: cell (10, 1) is outside the 10 x 10 grid"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("grid.scn:13: no key named Nope"), std::string::npos) << out.str();
    // Each uppercase letter and the % are preceded by a separate Shift key press. Enter arrives as
    // Return typing a carriage return, and Keypad7 as 7 with the keypad modifier. A drag presses,
    // moves through each diagonal cell and releases. A double click sends press, release, double
    // and release. A right click puts the context menu request between press and release.
    const std::vector<std::string> expected = {"press cell 2,3",
                                               "release cell 2,3", // clickcell 2 3
                                               "press header 1",
                                               "release header 1", // row 0 is a header
                                               "press cell 1,1",
                                               "move cell 2,2",
                                               "move cell 3,3",
                                               "release cell 3,3", // drag
                                               "key A \"a\"",
                                               "key Shift \"\" shift",
                                               "key B \"B\" shift",
                                               "key . \".\"",
                                               "key Shift \"\" shift",
                                               "key % \"%\" shift",
                                               "key \xC3\x89 \"\xC3\xA9\"",
                                               "key Return \"\r\"",
                                               "key 7 \"7\" keypad",
                                               "key F2 \"\"",
                                               "key Shift \"\" shift",
                                               "key Tab \"\t\" shift",
                                               "press cell 4,2",
                                               "release cell 4,2",
                                               "double cell 4,2",
                                               "release cell 4,2", // double
                                               "press right cell 1,1",
                                               "context menu",
                                               "release right cell 1,1"}; // right
    EXPECT_EQ(log, expected);
}

} // namespace

} // namespace tabrix
