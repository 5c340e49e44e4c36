// The pieces other windows build on: the console's data owned by App, the launcher table, the
// shared controls of tool windows, the result grid and the failure boundary.

#include "console/Form1.h"
#include "console/frmBook.h"
#include "core/ConsoleDocument.h"
#include "core/Navigation.h"
#include "files/Loaders.h"
#include "files/frmInput.h"
#include "files/frmSaveFile.h"
#include "help/frmAbout.h"
#include "help/frmHELP.h"
#include "query/frmPresent.h"
#include "query/frmPrint.h"
#include "startup/frmIntro.h"
#include "startup/frmStartup.h"
#include "tests/support/TestApp.h"
#include "tools/ToolLauncher.h"
#include "widgets/FailureBoundary.h"
#include "widgets/InfoTextHolder.h"
#include "widgets/MatrixGrid.h"
#include "widgets/MatrixModel.h"
#include "widgets/ToolWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tabrix {

namespace {

using Call = ScriptedDialogs::Call;

QStringList entries(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

TEST(ConsoleDocument, OutlivesTheConsoleWindowWhichStartsItAfreshWhenItGoes)
{
    TestApp t;
    ConsoleDocument& document = t.app.document();
    EXPECT_FALSE(t.app.forms.isLoaded<Form1>()) << "the document needs no window";
    document.matrix.setCell(1, 1, "kept");
    EXPECT_EQ(t.app.forms.get<Form1>()->matrix().cell(1, 1), "kept");

    // Unloading destroys the window only after the handler; a console loaded again in between
    // starts from an empty grid, and the old window's late destruction leaves the new one's view
    // following the matrix.
    t.app.forms.unload<Form1>();
    Matrix& fresh = t.app.matrix();
    EXPECT_EQ(&fresh, &document.matrix);
    EXPECT_EQ(fresh.cell(1, 1), "");
    EXPECT_EQ(fresh.Rows(), 10);
    Form1* second = t.app.forms.get<Form1>();
    TestApp::settle();
    fresh.setCell(2, 2, "new");
    EXPECT_EQ(second->model()->data(second->model()->indexOf(2, 2)).toString(), "new");
    EXPECT_EQ(fresh.observer(), second->model());
}

TEST(ConsoleDocument, HiddenNameListsAreShownByTheConsolesHiddenControls)
{
    TestApp t;
    ConsoleDocument& data = t.app.document();
    Form1* console = t.app.forms.get<Form1>();
    data.setRecordNames({"10", "20"});
    data.appendChoices({"30"}, {"C"});
    auto* list1 = console->findChild<QListView*>("List1");
    ASSERT_NE(list1, nullptr);
    EXPECT_EQ(list1->model()->rowCount(), 2);
    EXPECT_EQ(entries(console->findChild<QComboBox*>("cboCInput")), QStringList({"10", "20", "30"}));
    EXPECT_EQ(entries(console->findChild<QComboBox*>("cboCDests")), QStringList({"C"}));
    EXPECT_EQ(data.recordChoices().names(), QStringList({"10", "20", "30"}));
}

// A stand-in tool window with the shared controls of the random-sets window.
class FakeTool : public QWidget, public ToolLaunch {
public:
    explicit FakeTool(App& app)
    {
        auto* layout = new QVBoxLayout(this);
        for (const char* name : {"cmdBack", "cmdHome", "cmdPrint", "cmdWhat"}) {
            auto* b = new QPushButton(QString::fromLatin1(name), this);
            b->setObjectName(QString::fromLatin1(name));
            layout->addWidget(b);
        }
        wireToolWindow(app, this, kRow);
    }
    void prepareLaunch() override { ++prepared; }
    void click(const char* name) { findChild<QPushButton*>(QString::fromLatin1(name))->click(); }

    static constexpr SharedControls kRow{"cmdBack",
                                         "cmdHome",
                                         "cmdPrint",
                                         "cmdWhat",
                                         "C:\\VORN\\Text\\Random.txt",
                                         "Random Table Information",
                                         "frmRandomInfo"};
    int prepared = 0;
};

TEST(Forms, MakesOnlyRegisteredWindowsNamedAfterTheirClass)
{
    TestApp t;
    // The holder class serves windows registered under names of their own, never its class name.
    EXPECT_THROW(t.app.forms.get<InfoTextHolder>(), std::logic_error);
    EXPECT_FALSE(t.app.forms.isLoaded("InfoTextHolder"));
    EXPECT_FALSE(t.app.forms.isRegistered("InfoTextHolder"));
    // A window class is registered and loaded under its class name.
    EXPECT_EQ(Forms::nameOf<frmSaveFile>(), "frmSaveFile");
    EXPECT_EQ(t.app.forms.get<frmSaveFile>()->objectName(), "frmSaveFile");
    EXPECT_EQ(t.app.forms.find("frmSaveFile"), t.app.forms.get<frmSaveFile>());
}

TEST(ToolLauncher, OpensTheRegisteredWindowOfAKeyAndNothingElse)
{
    TestApp t;
    t.app.forms.add<FakeTool>("frmRandom");
    EXPECT_FALSE(launchTool(t.app, "save1")); // keys are compared exactly
    EXPECT_FALSE(launchTool(t.app, "Save9")); // no key carries 9
    EXPECT_FALSE(t.app.forms.isLoaded("frmRndPrimes"));
    ASSERT_TRUE(launchTool(t.app, "Save1"));
    auto* tool = static_cast<FakeTool*>(t.app.forms.find("frmRandom"));
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->prepared, 1);
    EXPECT_TRUE(tool->isVisible());
    launchTool(t.app, "Save1");
    EXPECT_EQ(tool->prepared, 2); // the open window prepares itself again
    EXPECT_EQ(toolWindowFor("Save10"), "frmSumStat");
    EXPECT_EQ(toolEntries().size(), 9u);
}

TEST(ToolWindow, ReturnUnloadsTheToolAndShowsTheConsole)
{
    TestApp t;
    t.app.forms.add<FakeTool>("frmRandom");
    t.app.matrix().setCell(1, 1, "stays");
    launchTool(t.app, "Save1");
    static_cast<FakeTool*>(t.app.forms.find("frmRandom"))->click("cmdBack");
    TestApp::settle();
    EXPECT_FALSE(t.app.forms.isLoaded("frmRandom"));
    EXPECT_TRUE(t.app.forms.get<Form1>()->isVisible());
    EXPECT_EQ(t.app.matrix().cell(1, 1), "stays");

    // The title bar's close does the same.
    launchTool(t.app, "Save1");
    t.app.forms.find("frmRandom")->close();
    TestApp::settle();
    EXPECT_FALSE(t.app.forms.isLoaded("frmRandom"));
}

TEST(ToolWindow, HomeGoesToTheChooserWithEveryInputOptionClearedAndKeepsTheConsole)
{
    TestApp t;
    t.dialogs.setDefaultButtons(true); // the chooser reports the missing Access database
    t.app.forms.add<FakeTool>("frmRandom");
    t.app.matrix().setCell(1, 1, "stays");
    QWidget* chooser = t.app.forms.load("frmIntro");
    auto* csv = chooser->findChild<QRadioButton*>("optdBaseIn");
    ASSERT_NE(csv, nullptr);
    csv->blockSignals(true);
    csv->setChecked(true);
    csv->blockSignals(false);
    chooser->hide();

    launchTool(t.app, "Save1");
    static_cast<FakeTool*>(t.app.forms.find("frmRandom"))->click("cmdHome");
    TestApp::settle();
    EXPECT_FALSE(t.app.forms.isLoaded("frmRandom"));
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_FALSE(csv->isChecked());
    EXPECT_EQ(t.app.matrix().cell(1, 1), "stays");
}

TEST(ToolWindow, InformationShowsTheTextFileWithTheRowsTitle)
{
    TestApp t;
    t.app.forms.add<FakeTool>("frmRandom");
    launchTool(t.app, "Save1");
    auto* tool = static_cast<FakeTool*>(t.app.forms.find("frmRandom"));

    t.dialogs.answerButton(Dialogs::Button::OK);
    tool->click("cmdWhat"); // no file yet
    ASSERT_EQ(t.dialogs.calls().size(), 1u);
    EXPECT_EQ(t.dialogs.calls()[0].icon, Dialogs::Icon::Exclamation);
    EXPECT_TRUE(t.dialogs.calls()[0].text.contains("Random.txt"));

    t.writeFile("C:\\VORN\\Text\\Random.txt", "\"Sets of random numbers\",\"<EOF>\",\"not shown\"\r\n");
    t.dialogs.answerButton(Dialogs::Button::OK);
    tool->click("cmdWhat");
    ASSERT_EQ(t.dialogs.calls().size(), 2u);
    const Call& call = t.dialogs.calls()[1];
    EXPECT_EQ(call.text, "Sets of random numbers\r\n<EOF>\r\n");
    EXPECT_EQ(call.title, "Random Table Information");
    EXPECT_EQ(call.icon, Dialogs::Icon::Information);
    EXPECT_EQ(call.buttons, Dialogs::Buttons::OK);
    // The text was collected in the holder's box, a window that is loaded and never shown.
    InfoTextHolder* holder = InfoTextHolder::load(t.app, "frmRandomInfo");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->text()->objectName(), "txtRandom");
    EXPECT_EQ(holder->text()->toPlainText(), "Sets of random numbers\n<EOF>\n");
    EXPECT_FALSE(holder->isVisible());

    tool->click("cmdPrint"); // printing asks nothing and leaves the window as it was
    EXPECT_EQ(t.dialogs.calls().size(), 2u);
    EXPECT_TRUE(tool->isVisible());
}

template <class Window> QWidget* shown(TestApp& t)
{
    Window* window = t.app.forms.get<Window>();
    window->show();
    return window;
}

QWidget* snapshotWindow(TestApp& t)
{
    t.dialogs.answerPrinterSetup(true);
    t.app.navigation().printSnapshot(false);
    return t.app.forms.get<frmPrint>();
}

QWidget* presentation(TestApp& t)
{
    t.app.matrix().setCell(1, 1, "value");
    t.app.document().state.MarkRow = 1;
    t.app.document().state.MarkCol = 1;
    t.app.document().state.MarkActive = true;
    t.app.navigation().presentMarkedRecord();
    return t.app.forms.get<frmPresent>();
}

QWidget* toolWindow(TestApp& t)
{
    launchTool(t.app, "Save1");
    return t.app.forms.find(toolWindowFor("Save1"));
}

// What a way out of a window left behind: each loaded window with whether it shows, whether the
// program ended, and every message asked on the way.
struct Aftermath {
    std::map<QString, bool> windows;
    bool ended = false;
    QStringList messages;
    bool operator==(const Aftermath&) const = default;
};

Aftermath aftermath(TestApp& t)
{
    Aftermath after;
    for (const QString& name : t.app.forms.loadedNames())
        after.windows[name] = t.app.forms.find(name)->isVisible();
    after.ended = t.session.ended();
    for (const Call& call : t.dialogs.calls())
        after.messages << call.title + QStringLiteral(": ") + call.text;
    return after;
}

struct ExitCase {
    const char* window;
    std::function<QWidget*(TestApp&)> open;
    const char* exitControl;
    // Where the exit leads: the window shown afterwards, or nullptr when nothing shows.
    const char* then;
    bool ends = false;
};

// The title bar's close of each window against its own exit control: both must leave the program
// in the same state, and that state is where the exit leads.
TEST(WindowKit, TheTitleBarsCloseDoesWhatTheWindowsExitDoes)
{
    const std::vector<ExitCase> cases = {
        {"frmStartup", shown<frmStartup>, "Command1", nullptr, true},
        {"frmIntro", shown<frmIntro>, "cmdExit", nullptr, true},
        {"Form1", shown<Form1>, "cmdExit", nullptr, true},
        {"frmBook", shown<frmBook>, "cmdReturn", "Form1"},
        {"frmSaveFile", shown<frmSaveFile>, "Command1", "Form1"},
        {"frmInput", shown<frmInput>, "cmdHome", "frmIntro"},
        {"frmPrint", snapshotWindow, "Command1", "Form1"},
        {"frmPresent", presentation, "cmdExit", "Form1"},
        {"frmHELP", shown<frmHELP>, "OKButton", nullptr},
        {"frmAbout", shown<frmAbout>, "cmdOK", "frmStartup"},
        {"frmRandom", toolWindow, "cmdBack", "Form1"},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.window);
        Aftermath byControl;
        Aftermath byTitleBar;
        for (const bool titleBar : {false, true}) {
            TestApp t;
            t.dialogs.setDefaultButtons(true); // the chooser reports the missing Access database
            QWidget* window = c.open(t);
            ASSERT_NE(window, nullptr);
            ASSERT_EQ(window->objectName(), c.window);
            ASSERT_TRUE(window->isVisible());
            if (titleBar) {
                window->close();
            } else {
                auto* control = window->findChild<QAbstractButton*>(QString::fromLatin1(c.exitControl));
                ASSERT_NE(control, nullptr);
                control->click();
            }
            TestApp::settle();
            (titleBar ? byTitleBar : byControl) = aftermath(t);
            EXPECT_EQ(t.session.ended(), c.ends) << (titleBar ? "title bar" : "exit control");
            if (c.then) {
                EXPECT_TRUE(t.app.forms.isLoaded(c.then) && t.app.forms.find(c.then)->isVisible())
                    << (titleBar ? "title bar" : "exit control");
            }
            if (titleBar) {
                EXPECT_FALSE(t.app.forms.isLoaded(c.window) && t.app.forms.find(c.window)->isVisible());
            }
        }
        // Both leave the window loaded, or both unload it. A close always hides it (the bookmark
        // window's Return leaves it open behind the console); everything else is alike.
        EXPECT_EQ(byTitleBar.windows.count(QString::fromLatin1(c.window)),
                  byControl.windows.count(QString::fromLatin1(c.window)));
        byTitleBar.windows.erase(QString::fromLatin1(c.window));
        byControl.windows.erase(QString::fromLatin1(c.window));
        EXPECT_EQ(byTitleBar.windows, byControl.windows);
        EXPECT_EQ(byTitleBar.ended, byControl.ended);
        EXPECT_EQ(byTitleBar.messages, byControl.messages);
    }
}

// A window whose exit the user cancels stays open when its title bar's close is pressed.
TEST(WindowKit, ACancelledExitKeepsTheWindowOpen)
{
    for (const char* name : {"Form1", "frmIntro"}) {
        SCOPED_TRACE(name);
        TestApp t;
        t.dialogs.setDefaultButtons(true);
        t.app.matrix().setCell(1, 1, "edited");
        QWidget* window = t.app.forms.load(QString::fromLatin1(name));
        window->show();
        t.dialogs.answerButton(Dialogs::Button::Cancel); // keep the unsaved matrix
        EXPECT_FALSE(window->close());
        TestApp::settle();
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(t.session.ended());
        // Once the program has ended, a close asks nothing more.
        t.session.endProgram();
        const std::size_t asked = t.dialogs.calls().size();
        EXPECT_TRUE(window->close());
        EXPECT_EQ(t.dialogs.calls().size(), asked);
    }
}

// The centred windows are centred the first time they show; after the user moved one, hiding and
// showing it again leaves it where the user put it.
TEST(WindowKit, AWindowIsCentredOnceAndThenStaysWhereTheUserMovedIt)
{
    for (const char* name : {"frmStartup", "frmSaveFile", "frmHELP", "frmAbout", "Form1"}) {
        SCOPED_TRACE(name);
        TestApp t;
        QWidget* window = t.app.forms.load(QString::fromLatin1(name));
        ASSERT_NE(window, nullptr);
        window->show();
        TestApp::settle();
        const QRect area = window->screen()->availableGeometry();
        const QPoint middle = area.center();
        if (window->frameGeometry().width() <= area.width() &&
            window->frameGeometry().height() <= area.height()) {
            EXPECT_LE((window->frameGeometry().center() - middle).manhattanLength(), 2);
        } else {
            // Larger than the screen: centred as far as the title bar stays on the screen.
            EXPECT_GE(window->frameGeometry().top(), area.top());
            EXPECT_GE(window->frameGeometry().left(), area.left());
        }
        window->move(window->pos() - QPoint(40, 30));
        TestApp::settle();
        const QPoint moved = window->pos();
        EXPECT_GT((window->frameGeometry().center() - middle).manhattanLength(), 40);
        window->hide();
        window->show();
        TestApp::settle();
        EXPECT_EQ(window->pos(), moved);
    }
}

TEST(MatrixGrid, ShowsItsOwnMatrixAndGoesCleanly)
{
    auto grid = std::make_unique<MatrixGrid>("grdSmoothed");
    EXPECT_EQ(grid->view()->objectName(), "grdSmoothed");
    EXPECT_EQ(grid->view()->model(), grid->model());
    grid->matrix().resize(6, 5);
    grid->matrix().setCell(2, 3, "1.5");
    // Fixed row 0 and column 0 are the view's headers.
    EXPECT_EQ(grid->model()->rowCount(), 5);
    EXPECT_EQ(grid->model()->columnCount(), 4);
    EXPECT_EQ(grid->model()->index(1, 2).data().toString(), "1.5");
    grid.reset(); // view and model before the matrix: nothing touches a dead matrix
}

TEST(FailureBoundary, ALogicErrorShowsTheHandlersMessageWithItsReason)
{
    TestApp t;
    const OpMessage failure{" Cannot compute", "Tool Error", OpMessage::Icon::Exclamation,
                            OpMessage::Buttons::OK};
    t.dialogs.answerButton(Dialogs::Button::OK);
    Matrix& m = t.app.matrix();
    const bool ran = runUnderFailureHandler(t.app, failure, [&m] { m.setRow(m.Rows()); });
    EXPECT_FALSE(ran);
    ASSERT_EQ(t.dialogs.calls().size(), 1u);
    const Call& call = t.dialogs.calls()[0];
    EXPECT_EQ(call.text, " Cannot compute");
    EXPECT_EQ(call.title, "Tool Error");
    EXPECT_EQ(call.icon, Dialogs::Icon::Exclamation);
    EXPECT_FALSE(call.details.isEmpty());

    EXPECT_TRUE(runUnderFailureHandler(t.app, failure, [] {}));
    EXPECT_EQ(t.dialogs.calls().size(), 1u);
    // Anything but a logic error is not this handler's to show.
    EXPECT_THROW(runUnderFailureHandler(t.app, failure, [] { throw std::runtime_error("elsewhere"); }),
                 std::runtime_error);
}

TEST(FailureBoundary, ATakeAllRunEndsAtAnyErrorAndKeepsWhatItWrote)
{
    Matrix m(3, 3);
    const std::vector<std::pair<const char*, std::function<void()>>> failures{
        {"out of range",
         [&m] {
             m.setCell(1, 1, "kept");
             m.setRow(9);
         }},
        {"logic error", [] { throw std::invalid_argument("bad"); }},
        {"memory", [] { throw std::bad_alloc(); }},
        {"run failed", [] { throw std::runtime_error("input does not fit"); }},
    };
    for (const auto& [what, run] : failures)
        EXPECT_FALSE(ranThrough(run)) << what;
    EXPECT_EQ(m.cell(1, 1), "kept");
    int runs = 0;
    EXPECT_TRUE(ranThrough([&runs] { ++runs; }));
    EXPECT_EQ(runs, 1);
}

TEST(FailureBoundary, AnEscapedErrorIsReportedWithWhatItWas)
{
    TestApp t;
    t.dialogs.answerButton(Dialogs::Button::OK);
    reportEscapedError(t.dialogs, std::make_exception_ptr(std::runtime_error("disk gone")));
    ASSERT_EQ(t.dialogs.calls().size(), 1u);
    EXPECT_EQ(t.dialogs.calls()[0].icon, Dialogs::Icon::Critical);
    EXPECT_EQ(t.dialogs.calls()[0].details, "disk gone");
}

TEST(FailureBoundary, AFileThatCannotBeLoadedTellsWhyBesideTheFixedMessage)
{
    TestApp t;
    t.dialogs.setDefaultButtons(true);
    t.writeFile("C:\\VORN\\Test\\bad.txt", "\"not a count\"\r\n");
    t.dialogs.answerFile(t.local("C:\\VORN\\Test\\bad.txt"));
    loadDatabaseFile(t.app);
    bool seen = false;
    for (const Call& call : t.dialogs.messages())
        if (call.text == "Input file not prepared for Tabrix") {
            seen = true;
            EXPECT_FALSE(call.details.isEmpty());
        }
    EXPECT_TRUE(seen);
}

} // namespace

} // namespace tabrix
